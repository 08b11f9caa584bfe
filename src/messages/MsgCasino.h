// The dice table (type 1113, sent and received): bets, rounds, dice and
// results of the table the hero sits at.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgCasino : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1113;
    static constexpr WORD MSG_SIZE = 28;
    static constexpr unsigned ENTRY_AT = 22;
    static constexpr unsigned ENTRY_SIZE = 4;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: the table, the action and one entry (value, slot, amount 1).
    BOOL Create(OBJID idTable, int nAction, int nSlot, int nValue);
    void Process(void* pInfo) override;
};

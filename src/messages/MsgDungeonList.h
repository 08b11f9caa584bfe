// The mission stages and one mission's type record (type 2222, sent and
// received): action 1 the list, action 2 the details of a mission.
#pragma once

#include "network/NetMsg.h"

class CMsgDungeonList : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2222;
    static constexpr WORD MSG_SIZE = 76;
    static constexpr unsigned ENTRY_AT = 12;
    static constexpr unsigned ENTRY_SIZE = 12;

    CMsgDungeonList();
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The action and the mission; the packet is not cleared (senders use a fresh object).
    BOOL Create(int nAction, DWORD idMission);
    void Process(void* pInfo) override;
};

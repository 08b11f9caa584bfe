// The hero's combination skills (type 1118, sent and received): each received
// message (actions 0 and 1) adds one skill to the hero's list; the request
// (action 5) uses one on a target role and cell.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

enum {
    MAGICSETACT_ADD = 0,
    MAGICSETACT_ADD2 = 1,
    MAGICSETACT_USE = 5,
};

class CMsgMagicSet : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1118;
    enum { MSG_SIZE = 32 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The request: the user at 4, the action at 8, the skill at 12, the
    // target at 16, the cell at 20 and 22 (all as given: the caller
    // scrambles them first), the clock at 24 and its check value at 28.
    // FALSE, nothing written, for user 0.
    BOOL Create(WORD usAction, OBJID idUser, OBJID idTarget, WORD nPosX, WORD nPosY, DWORD idSkill);
    // Scrambles the four request values in place with the sender's id as key.
    static void ScrambleFields(DWORD dwKey, DWORD& idSkill, DWORD& idTarget, WORD& nPosX, WORD& nPosY);
    // Actions 0 and 1 add a combination skill to the hero; others do nothing.
    void Process(void* pInfo) override;
};

// Walk with speed rate/interval (type 3005, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgWalkEx : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 3005;
    enum { MSG_SIZE = 20 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // One step of a role: the clock at 4, the role at 8, its cell at 12 and
    // 14, the direction byte (receivers take it modulo 8) and the move mode.
    // FALSE for a role id of 0.
    BOOL Create(OBJID idRole, WORD usPosX, WORD usPosY, BYTE ucDir, BYTE ucMode);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

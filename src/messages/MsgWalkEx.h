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
    // The hero's own id only confirms its cell; another role takes the step
    // (mode 20 and above a run, 10 a path move, else a walk) and leaves the
    // scene when the cell is out of the hero's view; an unknown id is asked
    // for, the same id at most once per 100 ms.
    void Process(void* pInfo) override;
};

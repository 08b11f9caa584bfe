// Variable-length hero movement data (type 3007, sent).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgWalkData3007 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 3007;
    // Steps that fit a packet.
    enum { MAX_STEPS = 1001 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // A whole path: the role, its start cell, the step count, the mode and one
    // direction byte per step; the size counts three zero bytes past the
    // steps. FALSE (nothing written) for a count that does not fit a packet.
    BOOL Create(OBJID idUser, WORD usPosX, WORD usPosY, WORD usStepCount, BYTE ucMode, const BYTE* pSteps);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

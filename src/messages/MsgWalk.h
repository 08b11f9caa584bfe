// Walk step of a role in view (type 1005, received).
#pragma once

#include "network/NetMsg.h"

class CMsgWalk : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1005;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Role id at 4, direction at 8 (low 3 bits), mode at 9: a walk below mode
    // 20, else a run; then roles out of the hero's view leave. An unknown id
    // is asked for every time.
    void Process(void* pInfo) override;
};

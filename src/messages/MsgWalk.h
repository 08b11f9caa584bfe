// Walk step of a role in view (type 1005, received).
#pragma once

#include "network/NetMsg.h"

class CMsgWalk : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1005;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

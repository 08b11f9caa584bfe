// Variable-length hero movement data (type 3007, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgWalkData3007 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 3007;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Trade between two players (type 1056, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgTrade : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1056;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

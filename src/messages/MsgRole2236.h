// Small role update (type 2236, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgRole2236 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2236;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

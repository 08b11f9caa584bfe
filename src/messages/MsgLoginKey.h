// Login key exchange (type 1075, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgLoginKey : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1075;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

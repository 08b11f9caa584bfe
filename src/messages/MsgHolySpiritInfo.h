// Holy spirit info (type 2233, received).
#pragma once

#include "network/NetMsg.h"

class CMsgHolySpiritInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2233;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

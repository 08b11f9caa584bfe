// Summoned creature appears (type 1116, received).
#pragma once

#include "network/NetMsg.h"

class CMsgBestionInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1116;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

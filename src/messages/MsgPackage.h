// Package / warehouse item lists (type 1102, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgPackage : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1102;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

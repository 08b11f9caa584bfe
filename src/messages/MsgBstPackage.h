// Creature package items (type 1117, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgBstPackage : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1117;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Gem effect on a role (type 1146, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgGemEffect : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1146;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

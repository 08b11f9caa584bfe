// String action: a data word, an action and packed strings (type 1015, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgStringAction : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1015;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

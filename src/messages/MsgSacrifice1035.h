// Claim/sacrifice feature of a small hero member (type 1035, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgSacrifice1035 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1035;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

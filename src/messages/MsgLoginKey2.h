// Second login key message (type 1083, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgLoginKey2 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1083;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

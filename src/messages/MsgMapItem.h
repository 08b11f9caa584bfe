// Ground items appear/disappear/pick up (type 1101, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgMapItem : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1101;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Interface text record (type 1053, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgUIText : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1053;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The number at 4 and an empty string pack.
    BOOL Create(int nNumber);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Task dialog lines (type 2032, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgTaskDialog : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2032;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

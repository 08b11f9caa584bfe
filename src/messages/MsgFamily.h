// Family actions and gains (type 2051, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgFamily : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2051;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Family/rank list data (type 1143, received).
#pragma once

#include "network/NetMsg.h"

class CMsgFamily1143 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1143;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

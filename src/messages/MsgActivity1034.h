// Activity progress counts (type 1034, received).
#pragma once

#include "network/NetMsg.h"

class CMsgActivity1034 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1034;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Small role/hero update (type 2516, received).
#pragma once

#include "network/NetMsg.h"

class CMsg2516 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2516;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

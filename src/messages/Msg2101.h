// Small message handled by its own helper (type 2101, received).
#pragma once

#include "network/NetMsg.h"

class CMsg2101 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2101;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

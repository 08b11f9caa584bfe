// Item data for the hero item handling (type 2045, received).
#pragma once

#include "network/NetMsg.h"

class CMsgItem2045 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2045;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

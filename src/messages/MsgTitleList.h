// Title records for the titles table (type 1133, received).
#pragma once

#include "network/NetMsg.h"

class CMsgTitleList : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1133;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// String records handed to the hero (type 1128, received).
#pragma once

#include "network/NetMsg.h"

class CMsgHeroList1128 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1128;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

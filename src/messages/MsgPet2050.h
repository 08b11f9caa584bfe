// Pet data for a pet of the hero (type 2050, received).
#pragma once

#include "network/NetMsg.h"

class CMsgPet2050 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2050;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

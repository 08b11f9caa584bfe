// Creature attributes (type 2037, received).
#pragma once

#include "network/NetMsg.h"

class CMsgBestionAttrib : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2037;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

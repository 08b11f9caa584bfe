// Pet skill use/effect (type 1115, received).
#pragma once

#include "network/NetMsg.h"

class CMsgPetMagic : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1115;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

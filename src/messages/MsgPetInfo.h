// Pet info (type 2035, received).
#pragma once

#include "network/NetMsg.h"

class CMsgPetInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2035;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

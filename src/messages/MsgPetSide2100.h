// Pet-side manager request/answer (type 2100, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgPetSide2100 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2100;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

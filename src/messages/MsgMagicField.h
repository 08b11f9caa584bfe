// Magic field region effects (type 2063, received).
#pragma once

#include "network/NetMsg.h"

class CMsgMagicField : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2063;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

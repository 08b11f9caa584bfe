// Game time of day sync (type 2065, received).
#pragma once

#include "network/NetMsg.h"

class CMsgLunarTime : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2065;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Screen events (type 1110, received).
#pragma once

#include "network/NetMsg.h"

class CMsgScreenEvent : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1110;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Full item record (type 1008, received).
#pragma once

#include "network/NetMsg.h"

class CMsgItemInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1008;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

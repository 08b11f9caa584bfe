// Walk with speed rate/interval (type 3005, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgWalkEx : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 3005;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Hero task update, 16 bytes (type 2031, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgHeroTask2031 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2031;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Challenge info (type 1144, received).
#pragma once

#include "network/NetMsg.h"

class CMsgChallengeInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1144;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

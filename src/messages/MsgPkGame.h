// PK game scoreboard events (type 1031, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgPkGame : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1031;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Player-keyed record map updates (type 2200, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgPlayerRecord : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2200;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

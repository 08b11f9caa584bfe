// Castle feature actions (type 1032, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgCastle : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1032;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Casino feature events (type 1113, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgCasino : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1113;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Item actions ITEMACT_* (type 1009, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgItem : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1009;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

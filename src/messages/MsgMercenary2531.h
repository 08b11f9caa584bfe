// Mercenary task helper message (type 2531, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgMercenary2531 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2531;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

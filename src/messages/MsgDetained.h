// Detained items / reward claims (type 1142, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgDetained : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1142;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

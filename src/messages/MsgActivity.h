// Timed activity status (type 1033, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgActivity : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1033;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

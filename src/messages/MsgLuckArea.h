// Luck area (type 2260, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgLuckArea : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2260;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Seeds rand() from a message field and fills a 16-byte table (type 1059, received).
#pragma once

#include "network/NetMsg.h"

class CMsgRandomSeed : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1059;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

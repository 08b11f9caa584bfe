// Hero request, 32 bytes (type 1119, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgHeroRequest1119 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1119;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

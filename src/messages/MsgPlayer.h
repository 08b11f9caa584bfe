// Another player or monster enters view (type 1014, received).
#pragma once

#include "network/NetMsg.h"

class CMsgPlayer : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1014;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

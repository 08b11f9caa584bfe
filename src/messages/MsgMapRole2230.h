// Role/map update (type 2230, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgMapRole2230 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2230;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// The hero's own data at login (type 1006, received).
#pragma once

#include "network/NetMsg.h"

class CMsgUserInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1006;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Battle-power related values (type 2061, received).
#pragma once

#include "network/NetMsg.h"

class CMsgBattlePower : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2061;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

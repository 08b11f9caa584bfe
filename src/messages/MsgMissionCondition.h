// Mission/dungeon condition (type 2224, received).
#pragma once

#include "network/NetMsg.h"

class CMsgMissionCondition : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2224;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

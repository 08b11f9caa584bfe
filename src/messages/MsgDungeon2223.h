// Instance-dungeon data (type 2223, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgDungeon2223 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2223;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

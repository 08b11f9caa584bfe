// Instance-dungeon data (type 2225, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgDungeon2225 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2225;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

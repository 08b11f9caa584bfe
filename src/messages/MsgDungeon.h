// Instance-dungeon mission data (type 2220, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgDungeon : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2220;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

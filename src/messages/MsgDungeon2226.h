// Instance-dungeon data (type 2226, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgDungeon2226 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2226;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Dungeon invitation (type 2530, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgDungeonInvite2530 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2530;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

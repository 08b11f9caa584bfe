// Instance-dungeon request, 5 bytes (type 2227, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgDungeon2227 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2227;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

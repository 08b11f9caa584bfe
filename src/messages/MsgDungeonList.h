// Instance-dungeon list (type 2222, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgDungeonList : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2222;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

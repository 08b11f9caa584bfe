// The instance mission's state (type 2229, received).
#pragma once

#include "network/NetMsg.h"

// Receives the mission state as one byte at 4 and applies it to the mission manager.
class CMsgDungeon2229 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2229;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

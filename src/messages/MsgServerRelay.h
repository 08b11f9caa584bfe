// Hand-over to a game server (type 1055, received).
#pragma once

#include "network/NetMsg.h"

class CMsgServerRelay : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1055;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

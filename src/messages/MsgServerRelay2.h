// Second form of the game-server hand-over (type 1057, received).
#pragma once

#include "network/NetMsg.h"

class CMsgServerRelay2 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1057;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

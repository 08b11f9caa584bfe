// Sent after a game-server hand-over (type 1100, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgConnectInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1100;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

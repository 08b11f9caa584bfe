// UI bridge call (type 2062, received).
#pragma once

#include "network/NetMsg.h"

class CMsgUIOpen2062 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2062;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Sets, removes or purges the bridge's keyed values by the mode, then
    // posts 1638.
    void Process(void* pInfo) override;
};

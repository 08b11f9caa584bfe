// Cooling failure (type 2519, received, 12 bytes): the server refused an
// item use and restarts one of the hero's two cooling timers.
#pragma once

#include "network/NetMsg.h"

class CMsgCoolingFail : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2519;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

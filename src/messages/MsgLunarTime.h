// Game calendar and time of day from the server (type 2065, received).
#pragma once

#include "network/NetMsg.h"

enum { VTIME_LOGIN = 1, VTIME_UPDATE = 2, VTIME_SUNRISE = 3, VTIME_SUNSET = 4 };

class CMsgLunarTime : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2065;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// Weather of the map (type 1016, received).
#pragma once

#include "network/NetMsg.h"

class CMsgWeather : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1016;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Reserved message (type 1091): the factory knows the type; the client
// neither builds nor handles it.
#pragma once

#include "network/NetMsg.h"

class CMsgReserved1091 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1091;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

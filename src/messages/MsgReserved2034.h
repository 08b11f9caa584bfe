// Reserved message (type 2034): the factory knows the type; the client
// neither builds nor handles it.
#pragma once

#include "network/NetMsg.h"

class CMsgReserved2034 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2034;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Reserved message (type 1051): the factory knows the type; the client
// neither builds nor handles it.
#pragma once

#include "network/NetMsg.h"

class CMsgReserved1051 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1051;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

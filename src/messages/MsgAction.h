// General action message, 28 bytes, action codes 9528 to 9928 (type 1010, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgAction : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1010;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

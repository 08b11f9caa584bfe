// Confirm box request (type 2235, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgConfirm2235 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2235;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Keyed integer data for the keyed data table (type 1044, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgKeyData : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1044;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

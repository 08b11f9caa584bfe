// Contact person list (type 1036, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgContactPerson : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1036;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

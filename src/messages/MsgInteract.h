// Interaction between roles (type 1022, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgInteract : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1022;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Role action answer (type 2241, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgRoleAction2241 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2241;

    // The common check alone: any type the factory hands it passes.
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CNetMsg::Create(pBuf, usLen); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

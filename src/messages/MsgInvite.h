// Invitations with confirm boxes (type 2231, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgInvite : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2231;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

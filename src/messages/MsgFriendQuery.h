// Friend query by name and its answer (type 2250, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgFriendQuery : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2250;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

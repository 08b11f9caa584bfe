// Team member list entries (type 1026, received).
#pragma once

#include "network/NetMsg.h"

class CMsgTeamMember : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1026;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

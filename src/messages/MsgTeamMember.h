// Team member records (type 1026, received): 68-byte records from offset 8
// that fill the hero's team or the team board.
#pragma once

#include "network/NetMsg.h"

class CMsgTeamMember : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1026;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// One team member's or the team's details (type 1122, received).
#pragma once

#include "network/NetMsg.h"

class CMsgTeamMemberInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1122;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

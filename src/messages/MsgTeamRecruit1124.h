// Invitations, the hero's own new team and the team board's texts (type
// 1124, received).
#pragma once

#include "network/NetMsg.h"

class CMsgTeamRecruit1124 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1124;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

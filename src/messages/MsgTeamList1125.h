// The team members' map cells (type 1125, received): 8-byte records from 8.
#pragma once

#include "network/NetMsg.h"

class CMsgTeamList1125 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1125;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// Family records and alliance lists (type 2053, received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgFamily2053 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2053;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// Role data (type 2232, received).
#pragma once

#include "network/NetMsg.h"

class CMsgRoleEquip2232 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2232;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Role status/attribute changes with status icons and battle power (type 1127, received).
#pragma once

#include "network/NetMsg.h"

class CMsgRoleStatus : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1127;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

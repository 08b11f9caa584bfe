// Role status with status icons (type 2517, received).
#pragma once

#include "network/NetMsg.h"

class CMsgRoleStatus2517 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2517;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

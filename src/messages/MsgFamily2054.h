// The hero's 52-byte family record (type 2054, received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgFamily2054 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2054;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

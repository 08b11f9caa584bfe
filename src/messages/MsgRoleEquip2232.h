// Changed companion-spirit attributes of a role (type 2232, received):
// (type, 64-bit value) entries.
#pragma once

#include "network/NetMsg.h"

class CMsgRoleEquip2232 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2232;
    static constexpr unsigned ENTRY_AT = 12;
    static constexpr unsigned ENTRY_SIZE = 12;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

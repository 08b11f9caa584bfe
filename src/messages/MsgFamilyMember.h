// One equipment item of the player the family rank window shows (type 1048, received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgFamilyMember : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1048;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// The records the server keeps per role (type 2200, sent and received), 36 bytes.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgPlayerRecord : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2200;
    static constexpr WORD MSG_SIZE = 36;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: the action, the role, the record's role and the values at 24, 28 and 32.
    BOOL Create(int nAction, OBJID idRole, OBJID idKey, DWORD dwValue3, DWORD dwValue4, DWORD dwValue5);
    void Process(void* pInfo) override;
};

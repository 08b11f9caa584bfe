// Friend requests/answers of the second friend list (type 2059, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgFriend2059 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2059;
    enum { MSG_SIZE = 40 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The action at 4 and the role at 8.
    BOOL Create(WORD usAction, OBJID idRole);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

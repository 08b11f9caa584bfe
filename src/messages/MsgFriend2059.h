// The second friend list (type 2059, sent and received, 40 bytes).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

enum {
    FRIEND2_APPLY = 1,
    FRIEND2_ADD = 2,
    FRIEND2_AGREE = 3,
    FRIEND2_BREAK = 4,
    FRIEND2_LIST = 5,
    FRIEND2_QUERY = 6,
    FRIEND2_ONLINE = 7,
    FRIEND2_OFFLINE = 8,
    FRIEND2_REMOVE = 9,
};

class CMsgFriend2059 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2059;
    enum { MSG_SIZE = 40 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The action at 4 and the role at 8.
    BOOL Create(WORD usAction, OBJID idRole);
    void Process(void* pInfo) override;
};

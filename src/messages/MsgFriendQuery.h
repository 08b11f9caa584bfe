// The relation record list searched by name (type 2250, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

enum {
    FRIENDQUERY_ADD = 1,
    FRIENDQUERY_DEL = 2,
    FRIENDQUERY_LIST = 3,
    FRIENDQUERY_INFO = 4,
    FRIENDQUERY_ONLINE = 5,
    FRIENDQUERY_OFFLINE = 6,
    FRIENDQUERY_UPDATE = 7,
    FRIENDQUERY_SPEND = 8,
};

class CMsgFriendQuery : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2250;
    enum { MSG_SIZE = 84 };
    // A name goes with its terminator from 12 on.
    enum { MAX_NAME = 71 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // By name (at most 71 bytes) or by id; FALSE for a null or longer name
    // and for id 0.
    BOOL Create(BYTE ucAction, const char* pszName);
    BOOL Create(BYTE ucAction, OBJID idRole);
    void Process(void* pInfo) override;
};

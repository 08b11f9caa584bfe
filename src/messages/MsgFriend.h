// The friend list and the mentor and partner relations (type 1019, sent and
// received, 40 bytes).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

enum {
    _FRIEND_APPLY = 10,
    _FRIEND_ACCEPT = 11,
    _FRIEND_ONLINE = 12,
    _FRIEND_OFFLINE = 13,
    _FRIEND_BREAK = 14,
    _FRIEND_GETINFO = 15,
    _FRIEND_RELATION_ONLINE = 16,
    _FRIEND_RELATION_OFFLINE = 17,
    _FRIEND_RELATION_BREAK = 18,
    _FRIEND_RELATION_ADD = 19,
    _FRIEND_AGREE = 21,
    _FRIEND_GETINFO_TEAM = 22,
};

class CMsgFriend : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1019;
    enum { MSG_SIZE = 40 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Action, role, online byte and name; a null name is logged and sent empty.
    BOOL Create(BYTE ucAction, OBJID idFriend, BYTE ucOnline, const char* pszName);
    void Process(void* pInfo) override;
};

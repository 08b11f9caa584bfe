// Trade between two players (type 1056, sent and received): the request,
// the window's opening, the offers, the agreement and the end.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgTrade : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1056;
    enum { MSG_SIZE = 12 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The data at 4 (a role id, an item id or an amount) and the action at 8.
    BOOL Create(DWORD dwData, WORD usAction);
    void Process(void* pInfo) override;
};

// One status change of a role with its duration and values (type 1127,
// received): the hero's statuses only grow and keep their timers, values and
// slots; another role takes the whole set.
#pragma once

#include "network/NetMsg.h"

class CMsgRoleStatus : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1127;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

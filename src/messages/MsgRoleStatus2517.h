// Timed statuses of a role in view (type 2517, received): records of a mask,
// a duration and a value, read within the message, at most 42.
#pragma once

#include "network/NetMsg.h"

class CMsgRoleStatus2517 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2517;
    enum { RECORD_OFFSET = 12, RECORD_SIZE = 24, MAX_RECORDS = 42 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

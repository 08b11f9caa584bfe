// Activity progress counts (type 1034, received): kind 1 the corps war's,
// kind 2 the tutor members'.
#pragma once

#include "network/NetMsg.h"

class CMsgActivity1034 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1034;
    static constexpr unsigned ENTRY_AT = 8;
    static constexpr unsigned ENTRY_SIZE = 8;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

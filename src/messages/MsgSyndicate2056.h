// Per-player syndicate values by kind (type 2056, received).
#pragma once

#include "network/NetMsg.h"

class CMsgSyndicate2056 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2056;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

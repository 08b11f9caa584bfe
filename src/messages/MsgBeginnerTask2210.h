// Done marks of the hero's tasks (type 2210, received).
#pragma once

#include "network/NetMsg.h"

class CMsgBeginnerTask2210 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2210;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

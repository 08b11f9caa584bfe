// The hero's own syndicate values (type 1106, received).
#pragma once

#include "network/NetMsg.h"

class CMsgSyndicateInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1106;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

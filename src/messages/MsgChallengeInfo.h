// A challenger (type 1144, received): its preview role and the record the
// family-rank window shows.
#pragma once

#include "network/NetMsg.h"

class CMsgChallengeInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1144;
    static constexpr unsigned EXTRA_AT = 90;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// Nobility rank list query (type 2060, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgNobilityRank : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2060;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

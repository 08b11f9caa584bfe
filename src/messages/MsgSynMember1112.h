// Syndicate member record update of a player (type 1112, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgSynMember1112 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1112;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

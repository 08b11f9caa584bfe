// Kill-count / monster face records (type 1028, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgMonsterFace : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1028;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

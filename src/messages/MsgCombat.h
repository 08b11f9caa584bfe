// Combat begin/halt and victory/loss letters (type 1030, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgCombat : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1030;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

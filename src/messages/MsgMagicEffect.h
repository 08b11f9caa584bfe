// Skill effect result on targets (type 1105, received).
#pragma once

#include "network/NetMsg.h"

class CMsgMagicEffect : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1105;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

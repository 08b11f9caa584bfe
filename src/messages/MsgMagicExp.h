// Skill / weapon-skill / life-skill experience changes (type 1104, received).
#pragma once

#include "network/NetMsg.h"

class CMsgMagicExp : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1104;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Kinds 0 weapon skill, 1 magic, 2 training or life skill; others nothing.
    void Process(void* pInfo) override;
};

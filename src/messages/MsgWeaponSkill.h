// One weapon-skill record (type 1025, received).
#pragma once

#include "network/NetMsg.h"

class CMsgWeaponSkill : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1025;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The hero's weapon skill of the type takes level and experience.
    void Process(void* pInfo) override;
};

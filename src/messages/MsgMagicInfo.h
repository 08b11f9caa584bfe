// Skill learned/updated for the hero or a pet (type 1103, received).
#pragma once

#include "network/NetMsg.h"

class CMsgMagicInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1103;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The hero learns or levels the magic; a creature of the hero takes it.
    void Process(void* pInfo) override;
};

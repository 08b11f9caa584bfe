// Pet skill use/effect (type 1115, received).
#pragma once

#include "network/NetMsg.h"

class CMsgPetMagic : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1115;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Kinds 100 to 102 start and end a player's intone; kind 1 makes the
    // owner and the listed creatures cast, kind 2 only the owner.
    void Process(void* pInfo) override;
};

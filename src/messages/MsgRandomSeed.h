// Login key seed (type 1059, received): the seed at 4 from which the login
// code's 16-byte key table is built.
#pragma once

#include "network/NetMsg.h"

class CMsgRandomSeed : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1059;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // srand(seed), the low 8 bits of 16 rand() values as the key table, then
    // command 2001 with 0.
    void Process(void* pInfo) override;
};

// Battle-power tables from the server (type 2061, received): action 1 the
// hero's ranking, action 2 another player's details. An action byte at 4,
// four values at 12, 16, 20 and 24 and a string pack at 28.
#pragma once

#include "network/NetMsg.h"

class CMsgBattlePower : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2061;
    static constexpr unsigned VALUES_AT = 12;
    static constexpr unsigned PACK_AT = 28;
    enum { ACTION_RANKING = 1, ACTION_OTHER = 2 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// Hand-over to a game server (type 1055, received): account id, login key
// (the error code when the id is 0), port, server number and the address.
#pragma once

#include "network/NetMsg.h"

class CMsgServerRelay : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1055;
    enum { ADDR_SIZE = 32 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The hand-over, or the refusal by its code.
    void Process(void* pInfo) override;
};

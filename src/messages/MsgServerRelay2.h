// Hand-over with two routes (type 1057, received): the fields of 1055, then
// the second route's port at 52 and address at 56.
#pragma once

#include "network/NetMsg.h"

class CMsgServerRelay2 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1057;
    enum { ADDR_SIZE = 32 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The route selector picks the route; the hand-over or the refusal.
    void Process(void* pInfo) override;
};

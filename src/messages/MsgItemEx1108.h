// Booth items, nearby or remote, and the look of another player's
// equipment (type 1108, received).
#pragma once

#include "network/NetMsg.h"

class CMsgItemEx1108 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1108;
    enum { STRING_PACK_OFFSET = 77 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

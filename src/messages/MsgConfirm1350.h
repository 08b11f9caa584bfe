// Opens a confirm box (type 1350, received).
#pragma once

#include "network/NetMsg.h"

class CMsgConfirm1350 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1350;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Ends the game showing the message's text.
    void Process(void* pInfo) override;
};

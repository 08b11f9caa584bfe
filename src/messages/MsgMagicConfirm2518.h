// Confirm-box commands for magic data (type 2518, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgMagicConfirm2518 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2518;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

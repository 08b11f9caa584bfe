// Castle feature actions (type 1032, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgCastle : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1032;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Action at 4, then the string pack with the text (none for a null text).
    BOOL Create(int nAction, const char* szText);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

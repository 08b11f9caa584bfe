// Family actions and gains (type 2051, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgFamily : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2051;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // A request: the action, two data words and an empty string pack.
    BOOL Create(WORD usAction, DWORD dwData1, DWORD dwData2);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

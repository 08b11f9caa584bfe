// Quiz contest events (type 1021, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgQuiz : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1021;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

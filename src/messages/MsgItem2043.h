// Item request/answer of the hero item handling (type 2043, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgItem2043 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2043;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

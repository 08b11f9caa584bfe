// The beginner-task report (type 2242, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgBeginnerTask : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2242;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

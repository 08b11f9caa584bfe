// Task records (type 2039, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgTaskList2039 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2039;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

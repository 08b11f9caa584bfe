// Family territory / task data (type 2520, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgFamilyTask2520 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2520;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

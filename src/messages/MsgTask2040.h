// The hero's task title list (type 2040, received).
#pragma once

#include "network/NetMsg.h"

class CMsgTask2040 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2040;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// Game-server login (type 1052, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgConnect : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1052;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

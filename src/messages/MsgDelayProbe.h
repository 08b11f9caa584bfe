// Server delay probe request, 20 bytes (type 2514, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgDelayProbe : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2514;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

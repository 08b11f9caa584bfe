// Server delay report (type 2514, 20 bytes, sent): three measured values at
// 4, 8 and 12; offset 16 is 0.
#pragma once

#include "network/NetMsg.h"

class CMsgDelayProbe : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2514;
    enum { MSG_SIZE = 20 };

    BOOL Create(DWORD dwFirst, DWORD dwSecond, DWORD dwThird);
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Hero data records (type 1130, received).
#pragma once

#include "network/NetMsg.h"

class CMsgHeroData1130 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1130;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

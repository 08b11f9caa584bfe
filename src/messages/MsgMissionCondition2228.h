// Second mission-condition message (type 2228, received).
#pragma once

#include "network/NetMsg.h"

class CMsgMissionCondition2228 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2228;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

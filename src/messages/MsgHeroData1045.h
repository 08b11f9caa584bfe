// Item-related records of a hero member helper (type 1045, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgHeroData1045 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1045;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

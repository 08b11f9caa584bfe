// The broadcast lists 1 and 2 (type 1130, received): pages of lines.
#pragma once

#include "network/NetMsg.h"

class CMsgHeroData1130 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1130;
    static constexpr unsigned RECORD_AT = 16;
    static constexpr unsigned RECORD_SIZE = 120;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

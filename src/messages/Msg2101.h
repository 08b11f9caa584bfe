// Another player's summoned creature shown beside its owner (type 2101, received).
#pragma once

#include "network/NetMsg.h"

class CMsg2101 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2101;
    static constexpr unsigned NAME_AT = 32;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

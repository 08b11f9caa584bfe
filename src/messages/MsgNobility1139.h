// The castle-land records of the nobility (type 1139, received).
#pragma once

#include "network/NetMsg.h"

class CMsgNobility1139 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1139;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

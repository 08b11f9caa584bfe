// Castle data by kind (type 1140, received).
#pragma once

#include "network/NetMsg.h"

class CMsgCastle1140 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1140;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

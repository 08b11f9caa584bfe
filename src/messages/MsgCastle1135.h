// The castle data (type 1135, received); answers with castle action 2.
#pragma once

#include "network/NetMsg.h"

class CMsgCastle1135 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1135;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

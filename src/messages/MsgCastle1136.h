// The 22 castle values (type 1136, received); answers with castle action 3.
#pragma once

#include "network/NetMsg.h"

class CMsgCastle1136 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1136;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

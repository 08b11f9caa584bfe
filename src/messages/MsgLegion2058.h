// A legion record for the corps manager (type 2058, received).
#pragma once

#include "network/NetMsg.h"

class CMsgLegion2058 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2058;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

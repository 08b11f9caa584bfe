// Attribute updates of a role (type 1017, received).
#pragma once

#include "network/NetMsg.h"

class CMsgUserAttrib : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1017;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

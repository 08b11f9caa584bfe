// Shows a named 3D effect or text on a role or on the screen (type 1020, received).
#pragma once

#include "network/NetMsg.h"

class CMsgShowEffect : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1020;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

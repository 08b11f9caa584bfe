// Shows a named 3D effect or text on a role or on the screen (type 1020, received).
#pragma once

#include "network/NetMsg.h"

class CMsgShowEffect : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1020;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The effect of the code on the role or the hero, then the text line of
    // the code's template formatted with the server's strings.
    void Process(void* pInfo) override;
};

// The twenty attribute words of a creature item (type 1126, received).
#pragma once

#include "network/NetMsg.h"

class CMsgItemAttrib : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1126;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// Account login variant (type 1093, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgAccountLogin1093 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1093;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

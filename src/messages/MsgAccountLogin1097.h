// Account login variant with a 64-byte record (type 1097, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgAccountLogin1097 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1097;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

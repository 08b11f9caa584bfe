// Tutor manager records with strings (type 2042, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgTutor2042 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2042;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

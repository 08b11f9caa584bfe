// Tutor manager request/answer (type 2041, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgTutor2041 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2041;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

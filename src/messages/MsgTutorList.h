// Tutor list (type 2038, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgTutorList : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2038;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Friend requests/answers (type 2059, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgFriend2059 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2059;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// Friend list actions (type 1019, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgFriend : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1019;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

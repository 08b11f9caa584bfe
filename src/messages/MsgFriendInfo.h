// The details of one friend or relation (type 2033, received).
#pragma once

#include "network/NetMsg.h"

class CMsgFriendInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2033;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

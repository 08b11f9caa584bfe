// The details of one contact (type 1037, received).
#pragma once

#include "network/NetMsg.h"

class CMsgContactInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1037;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

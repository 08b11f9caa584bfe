// The hero's own data at world entry (type 1006, received): a fixed part of
// 196 bytes and a string pack of the hero's, the mate's and a third name.
#pragma once

#include "network/NetMsg.h"

class CMsgUserInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1006;
    enum { FIXED_SIZE = 196 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// Account login, plain form (type 1093, 288 bytes, sent): account at 4,
// password block at 132, server key at 260 (16), number at 276, data at 280,
// has-number flag at 284.
#pragma once

#include "network/NetMsg.h"

class CMsgAccountLogin1093 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1093;
    enum { MSG_SIZE = 288 };

    // FALSE for a null account or one over 128 characters, a null block, a
    // null server key or one of 16 characters or more.
    BOOL Create(const char* szAccount, const BYTE* pBlock, const char* szServerIp, WORD usHasNumber, DWORD dwNumber,
                DWORD dwData);
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

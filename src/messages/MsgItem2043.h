// The auction exchange (type 2043, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgItem2043 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2043;
    enum { MSG_SIZE = 24, STRING_PACK_OFFSET = 20 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // First value at 4, second at 8, action at 12 (and the third value at 16).
    BOOL Create(DWORD dwFirst, DWORD dwSecond, DWORD dwAction);
    BOOL Create(DWORD dwFirst, DWORD dwSecond, DWORD dwThird, DWORD dwAction);
    // The requests: both values not 0; actions 0 and 1 post 2002 instead
    // while the account protection lock is on. FALSE when nothing was sent.
    static BOOL SendRequest(DWORD dwFirst, DWORD dwSecond, DWORD dwThird, DWORD dwAction);
    void Process(void* pInfo) override;
};

// Data-array actions (type 2036, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgDataArray : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2036;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Action byte at 4, word count at 5, then the 32-bit words. FALSE for a
    // negative count, a null array with words, or more words than fit.
    BOOL Create(int nAction, int nCount, const DWORD* pData);
    BOOL Create(int nAction);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

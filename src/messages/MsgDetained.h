// Detained items (type 1142, sent and received): a 20-byte head (136 bytes
// when sent) and, in list answers, records of 116 bytes.
#pragma once

#include "network/NetMsg.h"

class CMsgDetained : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1142;
    enum { MSG_SIZE = 136, HEAD_SIZE = 20, RECORD_SIZE = 116 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    BOOL Create(short sAction, DWORD dwSecond);
    BOOL Create(short sAction, DWORD dwThird, DWORD dwSecond);
    // Action 5, the redemption answer of the two flags.
    BOOL CreateAnswer(BOOL bFirst, BOOL bSecond);
    void Process(void* pInfo) override;
};

// The character offered at account selection (type 1053, 28 bytes, sent and
// received): u32 id at 4, u16 level at 8, u16 profession at 10 and the name
// in the 16 bytes from 12.
#pragma once

#include "network/NetMsg.h"

class CMsgUIText : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1053;
    static constexpr unsigned MSG_SIZE = 28;
    static constexpr unsigned TEXT_SIZE = 16;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The three numbers and the text (at most 15 bytes; none for null).
    BOOL Create(DWORD dwData, WORD usData1, WORD usData2, const char* pszText);
    // The bridge keeps the character, then command 1933 shows it.
    void Process(void* pInfo) override;
};

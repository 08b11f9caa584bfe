// The luck-area requests and answers (type 2518, sent and received): the
// code at 4, values at 8, 12, 16, 20 and 24, a string pack from 28.
#pragma once

#include "network/NetMsg.h"

class CMsgMagicConfirm2518 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2518;
    enum { PACK_OFFSET = 28, SIZE_BEFORE_PACK = 31 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The code, value-12 and a text as the pack's first string (none for null).
    BOOL Create(BYTE ucType, DWORD dwValue12, const char* pszText);
    BOOL Create(BYTE ucType, DWORD dwValue12, DWORD dwValue16, DWORD dwValue8, DWORD dwValue20, DWORD dwValue24);
    void Process(void* pInfo) override;
};

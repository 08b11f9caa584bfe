// Family/rank list data (type 1143, received).
#pragma once

#include "network/NetMsg.h"

class CMsgFamily1143 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1143;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    enum { RECORD_OFFSET = 8, RECORD_SIZE = 28, MAX_RECORDS = 36 };
    // Hands each record inside the packet to the family rank table, then
    // posts 3403 with the page; nothing for a count of 0 or below.
    void Process(void* pInfo) override;
};

// The mission team record (type 2226, sent and received): three values, the
// first name and a string pack of the other members' names.
#pragma once

#include "network/NetMsg.h"

class CMsgDungeon2226 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2226;
    static constexpr WORD SENT_SIZE = 44;
    static constexpr unsigned PACK_AT = 40;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: the first value at 12, the second at 8, the third at 4.
    BOOL Create(DWORD dwData1, DWORD dwData2, DWORD dwData3);
    void Process(void* pInfo) override;
};

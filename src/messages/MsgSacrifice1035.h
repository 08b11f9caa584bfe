// The claim-and-sacrifice feature of the corps war (type 1035, sent and
// received), 20 bytes: the side list of other players, results and two values.
#pragma once

#include "network/NetMsg.h"

class CMsgSacrifice1035 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1035;
    static constexpr WORD MSG_SIZE = 20;
    static constexpr unsigned ENTRY_AT = 8;
    static constexpr unsigned ENTRY_SIZE = 12;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: the action, an amount of 1 and the values at 8 and 12.
    BOOL Create(int nAction, DWORD dwValue8 = 0, DWORD dwValue12 = 0);
    void Process(void* pInfo) override;
};

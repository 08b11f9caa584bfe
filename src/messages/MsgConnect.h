// Game-server login (type 1052, 40 bytes, sent and received): account id,
// a data word (login key, "res.dat" number or, in a refusal, the error code),
// two more words, a byte and a 16-byte text at 21.
#pragma once

#include "network/NetMsg.h"

class CMsgConnect : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1052;
    enum { MSG_SIZE = 40, INFO_SIZE = 16 };

    // FALSE for a null text or one longer than 15 characters.
    BOOL Create(DWORD idAccount, DWORD dwData, const char* szInfo, DWORD dwData2 = 0, DWORD dwData3 = 0,
                BYTE ucData = 0);
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The game server's answer: accepted, it sends the "res.dat" number;
    // refused, the error text goes to the login answers and _STATUS_EXIT.
    void Process(void* pInfo) override;
};

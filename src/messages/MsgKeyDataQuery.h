// Keyed data query, 12 bytes (type 1046, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgKeyDataQuery : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1046;
    enum { MSG_SIZE = 12 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The account id and the character to play.
    BOOL Create(DWORD idAccount, DWORD idRole);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

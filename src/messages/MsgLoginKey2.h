// Bind check (type 1083, 256 bytes, both directions): which account wants to
// log in from which machine to which account server; the answer says whether
// the account is bound and which code of its code file the server wants.
#pragma once

#include "network/NetMsg.h"

class CMsgLoginKey2 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1083;
    enum { MSG_SIZE = 256, ACCOUNT_SIZE = 128, MACHINE_ID_SIZE = 40, SERVER_IP_SIZE = 32 };
    enum { OFFSET_RESULT = 248, OFFSET_DATA = 252 };

    // Padded copies of account (at most 128 characters), machine id and the
    // account server's host (fewer than 16 characters), and its port. FALSE
    // for a null text or a longer one.
    BOOL Create(const char* szAccount, const char* szMachineId, const char* szServerIp, DWORD dwServerPort);
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Result 0: login callback (13, data); 7: (14, 159003), then as any other
    // result: (99, 4, 0) and login step 3.
    void Process(void* pInfo) override;
};

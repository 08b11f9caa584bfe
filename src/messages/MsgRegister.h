// Character registration (type 1001, 140 bytes, sent only; not made by the
// factory): two tags, two names, the machine id, account id, look and the
// creation page's values.
#pragma once

#include "network/NetMsg.h"

class CMsgRegister : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1001;
    enum { MSG_SIZE = 140, NAME_SIZE = 16, MACHINE_ID_SIZE = 41 };

    // FALSE when any of the four texts is null or 16 characters or longer.
    // The machine id is the client's own.
    BOOL Create(const char* szTag, const char* szName, const char* szName2, const char* szTag2, DWORD dwLook,
                DWORD dwData120, WORD usData124, DWORD idAccount, BYTE ucData126, BYTE ucData127, BYTE ucData128,
                DWORD dwData132, BYTE ucData136);
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Logs "Invalid msg CMsgRegister in client.".
    void Process(void* pInfo) override;
};

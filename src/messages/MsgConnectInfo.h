// The machine of the account that leaves the account server (type 1100,
// 52 bytes, sent): account id at 4, machine id text at 8 (41 bytes).
#pragma once

#include "network/NetMsg.h"

class CMsgConnectInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1100;
    enum { MSG_SIZE = 52, MACHINE_ID_SIZE = 41 };

    // Size, type and id first; FALSE for a null text (the packet is then not sent).
    BOOL Create(DWORD idAccount, const char* szMachineId);
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

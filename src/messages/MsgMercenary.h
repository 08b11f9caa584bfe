// Mercenary task information (type 2049, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgMercenary : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2049;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Action at 4, role id at 8, value at 12.
    BOOL Create(int nAction, DWORD idRole, DWORD dwValue);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

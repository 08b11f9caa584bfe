// Role/map update (type 2230, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgMapRole2230 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2230;
    enum { MSG_SIZE = 20 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The hero's request: its id at 4, the action byte at 8 and two values.
    BOOL Create(BYTE ucAction, DWORD dwData, DWORD dwData2);
    void Process(void* pInfo) override;
};

// The tutor announcements and their query (type 2041, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgTutor2041 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2041;
    enum { MSG_SIZE = 48 };
    // Action 1 writes 1 at 4; action 0 writes the value at 8.
    BOOL Create(WORD usAction, DWORD dwValue);

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

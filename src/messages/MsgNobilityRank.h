// The nobility rank list (type 2060, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgNobilityRank : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2060;
    enum { MSG_SIZE = 58 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The action and the page at 6.
    BOOL Create(WORD usAction, DWORD dwPage);
    void Process(void* pInfo) override;
};

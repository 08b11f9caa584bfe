// A page of the server's broadcast queue (type 1128, received): the page,
// a flag (0 replaces the hero's page, 1 appends and ends the page) and the
// records of 152 bytes.
#pragma once

#include "network/NetMsg.h"

class CMsgHeroList1128 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1128;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    enum { RECORD_OFFSET = 12, RECORD_SIZE = 152 };
    void Process(void* pInfo) override;
};

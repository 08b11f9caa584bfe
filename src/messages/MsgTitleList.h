// The hero's purchase-request list (type 1133, received): the list is
// refilled from the message's entries and the request dialogs refresh.
#pragma once

#include "network/NetMsg.h"

class CMsgTitleList : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1133;
    enum { AMOUNT_AT = 16, ENTRIES_AT = 24, ENTRY_SIZE = 28 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

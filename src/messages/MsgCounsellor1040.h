// Records of the creatures the hero appointed as counsellors (type 1040):
// sent with one record to ask for a change, received as lists and updates.
#pragma once

#include "network/NetMsg.h"

class CMsgCounsellor1040 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1040;
    enum { RECORD_SIZE = 44, SENT_SIZE = 56 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The action at 8, amount 1 at 10 and the 44-byte wire record at 12 (its
    // name kept inside its 16 bytes); size 56. FALSE for a null record.
    BOOL Create(int nAction, const void* pRecord);
    void Process(void* pInfo) override;
};

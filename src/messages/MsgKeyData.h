// The account's character lists for the keyed data table (type 1044, sent
// and received). Built: 56 bytes, u16 action at 4, u32 count 0 at 8, u32
// value at 12. Received: u32 count at 8, then records of 44 bytes from 12.
#pragma once

#include "network/NetMsg.h"

class CMsgKeyData : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1044;
    static constexpr unsigned MSG_SIZE = 56;
    static constexpr unsigned RECORD_OFFSET = 12;
    static constexpr unsigned RECORD_SIZE = 44;
    static constexpr unsigned MAX_RECORDS = 23;
    enum {
        ACTION_LIST = 1,     // both lists; the deleted flag picks the list
        ACTION_VALUE = 2,    // one record: the table value
        ACTION_ADD = 3,      // more of the first list, nothing posted
        ACTION_DELETED = 4,  // characters deleted: to the deleted list
        ACTION_RESTORE = 5,  // asked for, and answered with the restored characters
    };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    BOOL Create(WORD usAction, DWORD dwData);
    void Process(void* pInfo) override;
};

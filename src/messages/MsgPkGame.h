// The PK contest (type 1031, sent and received): 36 bytes with a 16-bit
// action at 4, two 16-bit values at 6 and 8, a count at 10 and score
// entries of 24 bytes from 12 (a score, then a 16-byte name at 8); actions 5
// and 6 read the bytes from 20 as a name or a pair of values.
#pragma once

#include "network/NetMsg.h"

class CMsgPkGame : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1031;
    static constexpr WORD MSG_SIZE = 36;
    enum : WORD { ACTION_TIME = 1, ACTION_LEAVE_AREA = 2, ACTION_START = 3, ACTION_RANKS = 4, ACTION_NOTICE = 5,
                  ACTION_RESULT = 6, ACTION_END = 7 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The request of an action, the rest zero.
    BOOL Create(WORD usAction);
    void Process(void* pInfo) override;
};

// Kill-count / monster face records (type 1028, sent and received). Kinds
// travel as 1,000,000,000 + kind.
#pragma once

#include "network/NetMsg.h"

class CMsgMonsterFace : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1028;
    static constexpr WORD SEND_SIZE = 27;
    // Received: one kind's count, a page of counts, the info values, the
    // team's kills.
    enum : BYTE { ACTION_ONE = 0, ACTION_PAGE = 1, ACTION_INFO = 4, ACTION_TEAM_KILLS = 7 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // 27 bytes: the hero's id at 4, the action at 8, a 16-bit value at 10 and
    // two 32-bit values at 12 and 16.
    BOOL Create(BYTE ucAction, WORD usValue, DWORD dwValue12, DWORD dwValue16);
    // The action at 8, the pair count at 9, the page at 10 and (kind, value)
    // pairs of 8 bytes from 12.
    void Process(void* pInfo) override;
};

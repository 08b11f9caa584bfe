// Mission invitations (type 2225, sent and received): a kind, a value and
// 32-byte records.
#pragma once

#include "network/NetMsg.h"

class CMsgDungeon2225 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2225;
    static constexpr WORD SENT_SIZE = 48;
    static constexpr unsigned RECORD_AT = 16;
    static constexpr unsigned RECORD_SIZE = 32;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: the action at 4 and the value at 8.
    BOOL Create(int nAction, DWORD dwData);
    void Process(void* pInfo) override;
};

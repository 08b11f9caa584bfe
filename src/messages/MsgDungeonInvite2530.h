// Dungeon invitations (type 2530, sent and received), 48 bytes.
#pragma once

#include "network/NetMsg.h"

class CMsgDungeonInvite2530 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2530;
    static constexpr WORD MSG_SIZE = 48;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared; the action and the values at 8 and 12.
    BOOL Create(int nAction, DWORD dwValue0, DWORD dwValue1);
    void Process(void* pInfo) override;
};

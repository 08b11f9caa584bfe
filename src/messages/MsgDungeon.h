// Instance mission data (type 2220, sent and received): an action byte, five
// values and a string pack of the action's texts.
#pragma once

#include <vector>

#include "network/NetMsg.h"

class CMsgDungeon : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2220;
    static constexpr WORD FIXED_SIZE = 32;  // a message without strings
    static constexpr unsigned PACK_AT = 28;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Action 113: one "%d" text per number.
    BOOL Create(const std::vector<int>& vecNumber);
    // Action 105 with the value at 20.
    BOOL Create(DWORD dwValue);
    // Action 106 with the first value at 8 and the second at 16.
    BOOL Create(DWORD dwValue1, DWORD dwValue2);
    void Process(void* pInfo) override;
};

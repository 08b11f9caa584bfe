// The family task board (type 2520, sent and received), 144 bytes when built:
// board entries, notices and the hero's level progress.
#pragma once

#include <string>

#include "network/NetMsg.h"

// The hero's level with its progress in thousandths ("12.345"), or text
// 290301 at the last level of the table.
std::string HeroLevelProgressText();

class CMsgFamilyTask2520 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2520;
    static constexpr WORD MSG_SIZE = 144;
    static constexpr unsigned PACK_AT = 76;
    static constexpr unsigned RECORD_AT = 76;
    static constexpr unsigned RECORD_SIZE = 68;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: the action at 4, the id at 8 and the second number at 12.
    BOOL Create(int nAction, DWORD id, DWORD dwSecond = 0);
    void Process(void* pInfo) override;
};

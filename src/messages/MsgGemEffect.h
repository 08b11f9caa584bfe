// The hero's task list and a few task notices (type 1146, sent and received):
// records of the hero's task table, at most 19 a message.
#pragma once

#include "network/NetMsg.h"

class CMsgGemEffect : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1146;
    enum { MSG_SIZE = 68, RECORD_OFFSET = 16, RECORD_SIZE = 52, MAX_RECORDS = 19 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // 68 bytes: the type at 4, the hero at 8, the task at 16; always TRUE.
    BOOL Create(WORD usType, DWORD idTask, DWORD idHero);
    // Types 0 to 7; records read only for a count above 0 and within the size.
    void Process(void* pInfo) override;
};

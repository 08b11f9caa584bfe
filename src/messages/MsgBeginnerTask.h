// The beginner-task report (type 2242, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgBeginnerTask : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2242;
    static constexpr WORD MSG_SIZE = 16;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // 0 for a task id of 0 (the packet stays as it was); otherwise the packet
    // is cleared and filled: action at 4, task id at 8, value at 12.
    BOOL Create(DWORD idTask, DWORD dwValue, int nAction);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};

// The task-giver message, 16 bytes (type 2031, sent and received): the
// hero talks to a character (action 0), the character leaves (2, 3), or a
// preview or a task window is shown (5).
#pragma once

#include "messages/MsgBuild.h"
#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgHeroTask2031 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2031;
    enum { MSG_SIZE = 16 };
    enum { ACTION_TALK = 0, ACTION_LEAVE = 2, ACTION_LEAVE2 = 3, ACTION_PREVIEW = 5 };
    // The sub-code of action 5 that opens the task window.
    enum { SUBCODE_TASK_WINDOW = 9 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Every field, size 16; always TRUE.
    BOOL Create(WORD usAction, OBJID idNpc, DWORD dwData, WORD usSubCode);
    void Process(void* pInfo) override;
};

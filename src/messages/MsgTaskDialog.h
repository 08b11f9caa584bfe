// Task dialog lines (type 2032): received line by line into the hero's task
// dialog, sent as the hero's answer.
#pragma once

#include "network/NetMsg.h"

enum {
    TASKDLG_TEXT = 1,
    TASKDLG_LINK = 2,
    TASKDLG_EDIT = 3,
    TASKDLG_FACE = 4,
    TASKDLG_LISTLINK = 5,
    TASKDLG_EDIT_FOCUS = 6,
    TASKDLG_EDIT_TEXT = 7,
    TASKDLG_SHOW = 100,
    TASKDLG_ANSWER = 101,
    TASKDLG_LINE8 = 200,
    TASKDLG_SHOW_ALT = 201,
};

struct TaskDialogLine;

class CMsgTaskDialog : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2032;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared, then the option, the action, the u32 at 4 and the text (when
    // given); size 15 + the pack.
    BOOL Create(int nIndex, const char* pszText, DWORD dwData, int nAction);
    void Process(void* pInfo) override;

    // The line kind of a received action (0 for codes without one).
    static DWORD LineKindOf(int nAction);
    // A line of the message; null when it cannot be allocated (logged with
    // the source's name).
    static TaskDialogLine* BuildLine(const CNetMsg& msg, const char* pszSource);
};

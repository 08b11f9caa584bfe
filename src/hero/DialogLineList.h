// The hero's lists of server-sent dialog lines: the task dialog's and the
// script dialog's. A line's first word is its kind; kind 8 lines form a
// group of their own.
#pragma once

#include <deque>

#include "platform/core/Types.h"

// One line as the dialog messages build it (276 bytes).
struct TaskDialogLine {
    DWORD dwKind;
    DWORD dwLineData;
    DWORD dwIndex;
    char szText[256];
    DWORD dwData1;
    DWORD dwData2;
};

class CDialogLineList {
public:
    CDialogLineList() = default;
    ~CDialogLineList() { ClearLines(-1); }
    CDialogLineList(const CDialogLineList&) = delete;
    CDialogLineList& operator=(const CDialogLineList&) = delete;

    // Takes the line; with a reset pending, the lines of its group go first.
    // A null line adds nothing.
    void AddLine(TaskDialogLine* pLine);
    // -1 every line, 8 the kind-8 lines, any other value the others.
    void ClearLines(int nGroup);
    // Null outside 0 to count - 1.
    const TaskDialogLine* GetLine(int nIndex) const;
    int GetLineAmount() const { return static_cast<int>(m_deqLine.size()); }
    void SetResetPending() { m_bResetPending = TRUE; }
    BOOL IsResetPending() const { return m_bResetPending; }

private:
    std::deque<TaskDialogLine*> m_deqLine;
    BOOL m_bResetPending = FALSE;
};

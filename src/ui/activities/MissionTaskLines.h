// The controls the mission record (731) and the mission assessment (723)
// share under the same ids: the start and end times, the main and side tabs,
// six task lines (text, value, score) and the task and contribution bars
// with their count and percent texts. Each window inherits it beside its
// dialog base and fills the controls its own way.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"

class CDataExchange;
class CJxDialog;

class CMissionTaskLines {
public:
    enum {
        LINES = 6,
        IDC_START = 3410,
        IDC_END = 3411,
        IDC_TAB_MAIN = 3412,
        IDC_TAB_SIDE = 3413,
        IDC_DESC0 = 3429,
        IDC_VALUE0 = 3435,
        IDC_SCORE0 = 2418,
        IDC_TASK_BAR = 1523,
        IDC_TASK_TEXT = 3416,
        IDC_TASK_PERCENT = 3449,
        IDC_CONTRIB_BAR = 1524,
        IDC_CONTRIB_TEXT = 3417,
        IDC_CONTRIB_PERCENT = 3451,
    };
    // Tab 1 the main tasks, 2 the side tasks.
    enum { TAB_MAIN = 1, TAB_SIDE = 2 };

protected:
    CMissionTaskLines() = default;
    ~CMissionTaskLines() = default;

    // Ties the controls to their template ids.
    void BindTaskLines(CDataExchange* pDX);
    // Registers the controls with the dialog (times, tabs, bars and their
    // texts, then the lines) and sets both bars to 0..100.
    void AddTaskLines(CJxDialog& dlg);
    // Checks the tab's box and clears the other.
    void CheckTab(int nTab);
    // Empties the six lines' texts.
    void ClearTaskLines();

    CKvStatic m_staStart, m_staEnd;
    CKvCheck m_chkMain, m_chkSide;
    CKvStatic m_staDesc[LINES], m_staValue[LINES], m_staScore[LINES];
    CKvProgress m_prgTask, m_prgContrib;
    CKvStatic m_staTaskText, m_staTaskPercent, m_staContribText, m_staContribPercent;
};

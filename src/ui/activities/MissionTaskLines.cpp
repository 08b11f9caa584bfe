/*
 * Binds, fills and resets a block of mission controls on behalf of whichever dialog is passed in,
 * since the class is not a dialog itself. BindTaskLines belongs to the data exchange and
 * AddTaskLines comes after it, once the members are tied to real controls; CheckTab and
 * ClearTaskLines then serve each change of content.
 */
#include "ui/activities/MissionTaskLines.h"

#include <initializer_list>

#include "gui/KvDialog.h"

void CMissionTaskLines::BindTaskLines(CDataExchange* pDX) {
    if (!pDX || !pDX->m_pDlgWnd) return;
    CJxDialog& dlg = *pDX->m_pDlgWnd;
    dlg.DDX_Control(pDX, IDC_START, m_staStart);
    dlg.DDX_Control(pDX, IDC_END, m_staEnd);
    dlg.DDX_Control(pDX, IDC_TAB_MAIN, m_chkMain);
    dlg.DDX_Control(pDX, IDC_TAB_SIDE, m_chkSide);
    for (int i = 0; i < LINES; ++i) {
        dlg.DDX_Control(pDX, IDC_DESC0 + i, m_staDesc[i]);
        dlg.DDX_Control(pDX, IDC_VALUE0 + i, m_staValue[i]);
        dlg.DDX_Control(pDX, IDC_SCORE0 + i, m_staScore[i]);
    }
    dlg.DDX_Control(pDX, IDC_TASK_BAR, m_prgTask);
    dlg.DDX_Control(pDX, IDC_TASK_TEXT, m_staTaskText);
    dlg.DDX_Control(pDX, IDC_TASK_PERCENT, m_staTaskPercent);
    dlg.DDX_Control(pDX, IDC_CONTRIB_BAR, m_prgContrib);
    dlg.DDX_Control(pDX, IDC_CONTRIB_TEXT, m_staContribText);
    dlg.DDX_Control(pDX, IDC_CONTRIB_PERCENT, m_staContribPercent);
}

void CMissionTaskLines::AddTaskLines(CJxDialog& dlg) {
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staStart, &m_staEnd, &m_chkMain, &m_chkSide, &m_prgTask,
                                                       &m_prgContrib, &m_staTaskText, &m_staTaskPercent,
                                                       &m_staContribText, &m_staContribPercent})
        dlg.AddCtrl(p, 1);
    for (int i = 0; i < LINES; ++i)
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staDesc[i], &m_staValue[i], &m_staScore[i]})
            dlg.AddCtrl(p, 1);
    m_prgTask.ResetValue(0, 100);
    m_prgContrib.ResetValue(0, 100);
    // The tab of the lines shown stays drawn pressed.
    m_chkMain.SetAdjustStatus(TRUE);
    m_chkSide.SetAdjustStatus(TRUE);
}

// Any number other than the two tab values leaves both boxes unchecked.
void CMissionTaskLines::CheckTab(int nTab) {
    m_chkMain.SetCheck(nTab == TAB_MAIN);
    m_chkSide.SetCheck(nTab == TAB_SIDE);
}

void CMissionTaskLines::ClearTaskLines() {
    for (int i = 0; i < LINES; ++i) {
        m_staDesc[i].SetWindowTextA("");
        m_staValue[i].SetWindowTextA("");
        m_staScore[i].SetWindowTextA("");
    }
}

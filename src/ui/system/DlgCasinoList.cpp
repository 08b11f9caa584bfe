/*
 * Shows the casino players as text lines inside a frame that the dialog draws itself. Being shown
 * triggers Refresh, which rebuilds the list from the hero's casino data; the lines are copies, so
 * later changes to that data appear only after another Refresh. Show draws the frame pieces first
 * and leaves the controls to the base class, so the list lies on top.
 */
#include "ui/system/DlgCasinoList.h"

#include <cstdio>

#include "hero/Hero.h"
#include "platform/data/GameDataSet.h"
#include "shell/MyShellDlg.h"

void CDlgCasinoList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_lstLines);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgCasinoList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

void CDlgCasinoList::PreSetParam() {
    CKvDialog::PreSetParam();
    m_lstLines.PreSetParam(1, nullptr, nullptr, 0, 1, nullptr);
}

BOOL CDlgCasinoList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_lstLines, TRUE);
    AddCtrl(&m_btnClose, TRUE);
    AddCtrl(&m_btnHelp, TRUE);
    return TRUE;
}

LRESULT CDlgCasinoList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class handles the message first. Refresh does nothing for an invisible window, so
    // it relies on the window already counting as visible at this point.
    const LRESULT lResult = CKvDialog::WindowProc(message, wParam, lParam);
    if (message == WM_SHOWWINDOW && wParam) Refresh();
    return lResult;
}

void CDlgCasinoList::Refresh() {
    if (!IsWindowVisible()) return;
    // The old lines are removed first; otherwise each showing would add the players again.
    m_lstLines.ResetContent();
    const CHeroCasino& casino = g_objHero.GetCasino();
    for (int i = 0; i < casino.GetPlayerAmount(); ++i) {
        const CHeroCasino::CPlayer* pEntry = casino.GetPlayerAt(i);
        if (!pEntry) continue;
        char szLine[32] = "";
        // Only the first value of the entry is shown. The buffer holds 31 characters and a longer
        // line is cut: a 15-character name, two blanks and 1000000 take 24.
        std::snprintf(szLine, sizeof szLine, "%s  %d", pEntry->strName.c_str(), pEntry->nValue[0]);
        m_lstLines.AddString(szLine);
    }
}

// The frame: its top, its middle stretched and its foot under the lines.
BOOL CDlgCasinoList::Show() {
    if (!IsWindowVisible()) return FALSE;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pFrame = pData ? pData->GetDataAni(g_szControlAni, "ItemInfoS1", 1, 30000) : nullptr;
    int nWidth = 0, nHeight = 0;
    // The size of frame 1 only tests that the picture is usable; the numbers are overwritten by
    // those of frame 2 below.
    if (pFrame && pFrame->GetSize(1, nWidth, nHeight)) {
        RECT rc{};
        GetWindowRect(&rc);
        pFrame->Show(0, rc.left, rc.top, 0, 0);
        if (pFrame->GetSize(2, nWidth, nHeight))
            pFrame->ShowEx(2, rc.left, rc.top + TOP_HEIGHT, nullptr, nWidth, MIDDLE_HEIGHT, 0, 0);
        // Frame 1 is the foot, 60 + 260 = 320 pixels below the top. It is drawn there even when
        // the middle has no size and is skipped.
        pFrame->Show(1, rc.left, rc.top + TOP_HEIGHT + MIDDLE_HEIGHT, 0, 0);
    }
    return CKvDialog::Show();
}

/*
 * Asks a timed question and posts the answer as a command. ShowWithParam stores the seconds and
 * shows the window, Show rebuilds the text from them while it is visible, and either answer hides
 * it again.
 */
#include "ui/system/DlgOkCancelHelp.h"

#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/MessageBox.h"

namespace {
constexpr DWORD kOkCancelHelpLines[] = {141123, 141124, 141125};
constexpr DWORD kOkCancelHelpTime = 141126;
}  // namespace

void CDlgOkCancelHelp::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_TEXT, m_staText);
}

void CDlgOkCancelHelp::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgOkCancelHelp::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgOkCancelHelp::OnBtnCancel);
}

BOOL CDlgOkCancelHelp::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pBtn : {&m_btnOk, &m_btnCancel, &m_btnHelp}) AddCtrl(pBtn, TRUE);
    AddCtrl(&m_staText, FALSE);
    return TRUE;
}

void CDlgOkCancelHelp::ShowWithParam(DWORD dwSeconds) {
    m_dwSeconds = dwSeconds;
    ShowWindow(SW_SHOW);
}

void CDlgOkCancelHelp::OnBtnOk() {
    // Only this path touches the hero; cancelling leaves the toggle state as it was.
    g_objHero.SetToggleState(1);
    ShowWindow(SW_HIDE);
    PostCmd(CMD_ANSWER, ANSWER_OK);
}

void CDlgOkCancelHelp::OnBtnCancel() {
    ShowWindow(SW_HIDE);
    PostCmd(CMD_ANSWER, ANSWER_CANCEL);
}

LRESULT CDlgOkCancelHelp::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Enter and Esc arrive as IDOK and IDCANCEL, which differ from the button ids 1143 and 1102.
    // Enter is swallowed without an answer, while Esc counts as cancel.
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        if (wParam == IDCANCEL) OnBtnCancel();
        return TRUE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgOkCancelHelp::Show() {
    // Nothing here counts the seconds down; the time told changes when ShowWithParam stores
    // another value.
    if (IsWindowVisible()) {
        std::string strText;
        for (DWORD idText : kOkCancelHelpLines) strText += GameText(idText);
        char szTime[256] = "";
        // 125 seconds give 2 and 5; hours are not split off, so 3600 gives 60 and 0.
        FormatGameText(szTime, sizeof szTime, GameText(kOkCancelHelpTime),
                       {static_cast<unsigned>(m_dwSeconds / 60), static_cast<unsigned>(m_dwSeconds % 60)});
        strText += szTime;
        m_staText.SetWindowTextA(strText.c_str());
    }
    return CKvDialog::Show();
}

/*
 * Shows four lines of game text, set once at initialisation, and hides on OK, modify or Esc. Of
 * these only modify posts a command, which it does before hiding.
 */
#include "ui/system/DlgOkModifyHelp.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/ui/MessageBox.h"

namespace {
// One text for each line control, in the same order; a shorter list would leave ids of 0 at its
// end.
constexpr DWORD kModifyNoticeLines[CDlgOkModifyHelp::LINE_COUNT] = {141254, 141255, 141256, 141257};
}  // namespace

void CDlgOkModifyHelp::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_MODIFY, m_btnModify);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    // The template must number its line controls without a gap, 2274 to 2277.
    for (int i = 0; i < LINE_COUNT; ++i) DDX_Control(pDX, IDC_LINE_FIRST + i, m_staLine[i]);
}

void CDlgOkModifyHelp::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_MODIFY, &CDlgOkModifyHelp::OnBtnModify);
}

BOOL CDlgOkModifyHelp::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pBtn : {&m_btnOk, &m_btnModify, &m_btnHelp}) AddCtrl(pBtn, TRUE);
    for (int i = 0; i < LINE_COUNT; ++i) {
        AddCtrl(&m_staLine[i], FALSE);
        m_staLine[i].SetWindowTextA(GameText(kModifyNoticeLines[i]));
    }
    return TRUE;
}

void CDlgOkModifyHelp::OnBtnModify() {
    PostCmd(CMD_NOTICE, NOTICE_MODIFY);
    ShowWindow(SW_HIDE);
}

LRESULT CDlgOkModifyHelp::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Both keys are consumed here, so the base class does not act on them.
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        if (wParam == IDCANCEL) ShowWindow(SW_HIDE);
        return TRUE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

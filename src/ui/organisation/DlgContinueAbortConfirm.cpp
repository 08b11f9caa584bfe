/*
 * Runs one confirmation window in two forms and the button that opens it in the abort form. The
 * button stores the mode with SetMode and calls ShowForm; the show message then makes WindowProc
 * fill the texts by that mode. Hiding the window sets the mode back to the continue form, so the
 * abort mode lasts for one showing only.
 */
#include "ui/organisation/DlgContinueAbortConfirm.h"

#include "base/GameTextFormat.h"
#include "platform/ui/Messages.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr DWORD kCmdAbortTutorialTask = 4144;
constexpr DWORD kTextAbortQuestion = 310240;
constexpr DWORD kTextContinueState1 = 310241;
constexpr DWORD kTextContinueState2 = 310242;

}  // namespace

void CDlgContinueAbortConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTINUE_TEXT, m_staContinue);
    DDX_Control(pDX, IDC_ABORT_TEXT, m_staAbort);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgContinueAbortConfirm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgContinueAbortConfirm::OnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgContinueAbortConfirm::OnCancel);
}

BOOL CDlgContinueAbortConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staContinue);
    AddCtrl(&m_staAbort);
    AddCtrl(&m_btnOk);
    AddCtrl(&m_btnCancel);
    FillTexts();
    return TRUE;
}

void CDlgContinueAbortConfirm::FillTexts() {
    // Both texts are shown first because the previous form may have hidden one of them.
    m_staContinue.ShowWindow(SW_SHOW);
    m_staAbort.ShowWindow(SW_SHOW);
    m_staAbort.SetWindowTextA(GameText(kTextAbortQuestion));
    if (m_nAbort) {
        m_staContinue.ShowWindow(SW_HIDE);
        return;
    }
    // The continue form reads the task flag afresh, replacing the state that SetMode stored.
    m_nState = static_cast<int>(GetBeginnerTaskManager().GetTaskFlag());
    m_staAbort.ShowWindow(SW_HIDE);
    // Any other state keeps the template's text.
    if (m_nState == 1) m_staContinue.SetWindowTextA(GameText(kTextContinueState1));
    if (m_nState == 2) m_staContinue.SetWindowTextA(GameText(kTextContinueState2));
}

void CDlgContinueAbortConfirm::OnOk() {
    // The mode must be read before the window hides, since hiding resets it to 0 in WindowProc and
    // the command would not be posted.
    if (m_nAbort) PostCmd(kCmdAbortTutorialTask, 0);
    ShowWindow(SW_HIDE);
}

void CDlgContinueAbortConfirm::ShowForm() {
    // A window already on screen gets no new show message, so its texts are filled directly.
    if (IsWindowVisible())
        FillTexts();
    else
        ShowWindow(SW_SHOW);
}

LRESULT CDlgContinueAbortConfirm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // The next showing is the continue form unless the abort button sets it again.
        if (wParam)
            FillTexts();
        else
            SetMode(0, 0);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgAbort::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ABORT, m_btnAbort);
}

void CDlgAbort::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ABORT, &CDlgAbort::OnAbort);
}

BOOL CDlgAbort::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnAbort);
    return TRUE;
}

void CDlgAbort::OnAbort() {
    CDlgContinueAbortConfirm& dlgConfirm = GetDlgContinueAbortConfirm();
    // The mode goes in before ShowForm, because FillTexts picks the form by it.
    dlgConfirm.SetMode(1, static_cast<int>(GetBeginnerTaskManager().GetTaskFlag()));
    dlgConfirm.ShowForm();
}

/*
 * Takes one short line from the player and hands it to the prompt queue. Submitting hides the
 * window, and every hide empties the field through WindowProc, so no text carries over to the next
 * opening.
 */
#include "ui/system/DlgSubmitForm.h"

#include "items/PromptQueue.h"

void CDlgSubmitForm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_edtText);
    DDX_Control(pDX, IDC_SUBMIT, m_btnSubmit);
    DDX_Control(pDX, IDC_X, m_btnX);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CAPTION, m_staCaption);
}

void CDlgSubmitForm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_SUBMIT, &CDlgSubmitForm::OnSubmit);
    PushMsgMap(WM_COMMAND, IDC_X, [this] { ShowWindow(SW_HIDE); });
}

void CDlgSubmitForm::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtText.PreSetParam(0, 0, 0xFFFFFF);
}

BOOL CDlgSubmitForm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_edtText, TRUE);
    AddCtrl(&m_btnSubmit, TRUE);
    AddCtrl(&m_btnX, TRUE);
    AddCtrl(&m_btnHelp, TRUE);
    AddCtrl(&m_staCaption, FALSE);
    m_edtText.SetLimitText(TEXT_LIMIT);
    return TRUE;
}

LRESULT CDlgSubmitForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // Clearing on hide covers both the close button and a finished submit, so neither has to
        // do it.
        if (!wParam) m_edtText.SetWindowTextA("");
        else if (GetGuiMgr()) m_edtText.SetFocus();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgSubmitForm::OnSubmit() {
    char szText[256] = "";
    m_edtText.GetWindowText(szText, sizeof szText);
    // An empty line sends nothing and leaves the form open for typing.
    if (!szText[0]) return;
    GetPromptQueue()->SubmitText(szText);
    ShowWindow(SW_HIDE);
}

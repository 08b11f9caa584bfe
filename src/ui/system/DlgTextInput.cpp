/*
 * Reads a line from the player and passes it to the booth as a shout. OnBtnOk stores the line
 * before sending it, and WindowProc puts it back into the field when the window is next shown, so
 * a shout can be repeated or edited.
 */
#include "ui/system/DlgTextInput.h"

#include "base/GameTextFormat.h"
#include "items/BoothBusiness.h"
#include "platform/ui/MessageBox.h"

namespace {
constexpr DWORD kTextInputTitle = 61064;
}  // namespace

void CDlgTextInput::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CLOSE2, m_btnClose2);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_TEXT, m_edtText);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
}

void CDlgTextInput::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtText.PreSetParam(TRUE, 0, 0xFFFFFF);
}

void CDlgTextInput::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgTextInput::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgTextInput::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pBtn : {&m_btnOk, &m_btnClose, &m_btnClose2, &m_btnHelp}) AddCtrl(pBtn, TRUE);
    AddCtrl(&m_edtText, TRUE);
    AddCtrl(&m_staTitle, FALSE);
    m_staTitle.SetWindowTextA(GameText(kTextInputTitle));
    m_edtText.SetLimitText(TEXT_LIMIT);
    return TRUE;
}

LRESULT CDlgTextInput::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        if (GetGuiMgr()) m_edtText.SetFocus();
        // Before the first shout there is nothing to restore, and the field keeps what it holds.
        if (!m_strLastText.empty()) {
            m_edtText.SetWindowTextA(m_strLastText.c_str());
            // An empty selection at the end places the caret after the restored text.
            m_edtText.SetSel(static_cast<int>(m_strLastText.size()), static_cast<int>(m_strLastText.size()));
        }
    } else if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        // These are the standard dialog ids, which Enter and Escape produce. Cancel hides the
        // window, while IDOK is swallowed and shouts nothing; the visible OK button has its own
        // id, IDC_OK, and reaches OnBtnOk through the message map.
        if (wParam == IDCANCEL) ShowWindow(SW_HIDE);
        return TRUE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgTextInput::OnBtnOk() {
    const std::string strText = m_edtText.GetText();
    if (strText.empty()) return;
    m_strLastText = strText;
    // The line is already remembered here, so it comes back next time even when there is no booth
    // to shout it.
    if (CBoothBusiness* pBooth = GetBoothBusiness()) pBooth->Hawk(strText.c_str());
    ShowWindow(SW_HIDE);
}

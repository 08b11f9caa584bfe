/*
 * Turns a mouse press on one of ten digit buttons into a message to the owner window. The press is
 * caught in PreTranslateMessage, so the digits have no WM_COMMAND entries of their own; only the
 * close button does.
 */
#include "ui/creatures/DlgHatchNumPad.h"

#include "base/PostCmd.h"
#include "gui/KvImage.h"
#include "platform/ui/Messages.h"

void CDlgHatchNumPad::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int d = 0; d < DIGITS; ++d) DDX_Control(pDX, IDC_DIGIT0 + d, m_btnDigit[d]);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    for (int d = 0; d < DIGITS; ++d) m_pDigitBtn[d] = &m_btnDigit[d];
}

void CDlgHatchNumPad::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgHatchNumPad::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton& btn : m_btnDigit) AddCtrl(&btn, 1);
    AddCtrl(&m_btnClose, 1);
    return TRUE;
}

BOOL CDlgHatchNumPad::Show() {
    CKvDialog::Show();
    return TRUE;
}

BOOL CDlgHatchNumPad::PreTranslateMessage(MSG* pMsg) {
    // A pad built without an owner reports to its parent window instead.
    CJxBaseWindow* pOwner = m_pOwner ? m_pOwner : GetParentWnd();
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && pOwner)
        for (int d = 0; d < DIGITS; ++d)
            if (m_pDigitBtn[d] && m_pDigitBtn[d]->IsWindowVisible() && IsCursorInWindow(m_pDigitBtn[d])) {
                // The array index is the digit itself: control 2029 + 7 posts 7.
                pOwner->PostMessageA(WM_MY_MESSAGE, CMD_DIGIT, d);
                break;
            }
    return CKvDialog::PreTranslateMessage(pMsg);
}

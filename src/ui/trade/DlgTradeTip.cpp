/*
 * Shows a short text with a deadline; ShowTip sets both, and ShowDialog hides the window once the
 * deadline has passed.
 */
#include "ui/trade/DlgTradeTip.h"

#include "platform/core/Clock.h"

CDlgTradeTip::CDlgTradeTip(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgTradeTip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2302, m_staText);
    DDX_Control(pDX, 1114, m_btnOk);
}

void CDlgTradeTip::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1114, &CDlgTradeTip::OnOk);
}

BOOL CDlgTradeTip::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staText.SetMutiLine(TRUE);
    AddCtrl(&m_staText, FALSE);
    AddCtrl(&m_btnOk);
    return TRUE;
}

void CDlgTradeTip::ShowTip(const char* pszText, DWORD dwDeadline) {
    m_dwDeadline = dwDeadline;
    ShowWindow(SW_SHOW);
    BringWindowToTop();
    // A null text keeps the previous wording and only renews the deadline.
    if (pszText) m_staText.SetWindowTextA(pszText);
}

void CDlgTradeTip::ShowDialog() {
    // The signed difference survives the wrap of the millisecond clock: deadline 0xFFFFFFF0 and
    // time 0x10 give 32, so expired. At the deadline itself it is 0 and the tip stays.
    if (static_cast<int>(timeGetTime() - m_dwDeadline) > 0) {
        ShowWindow(SW_HIDE);
        return;
    }
    CKvDialog::ShowDialog();
}

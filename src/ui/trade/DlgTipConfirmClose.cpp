/*
 * Shows a tip whose kind decides what Confirm does. SetTip works only on a visible window, so the
 * dialog has to be shown before it is filled.
 */
#include "ui/trade/DlgTipConfirmClose.h"

#include "base/PostCmd.h"

namespace {

constexpr DWORD kCmdJoinCorpsWar = 578;

}  // namespace

CDlgTipConfirmClose::CDlgTipConfirmClose(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgTipConfirmClose::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2302, m_staTip);
    DDX_Control(pDX, 2234, m_btnConfirm);
    DDX_Control(pDX, 1180, m_btnClose);
}

void CDlgTipConfirmClose::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 2234, &CDlgTipConfirmClose::OnConfirm);
    PushMsgMap(WM_COMMAND, 1180, &CDlgTipConfirmClose::OnClose);
}

BOOL CDlgTipConfirmClose::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTip, &m_btnConfirm, &m_btnClose}) AddCtrl(pCtrl);
    return TRUE;
}

void CDlgTipConfirmClose::SetTip(int nKind, const char* pszText, DWORD dwData) {
    if (!IsWindowVisible()) return;
    // Clearing the line first means that a kind other than KIND_CORPS_WAR shows a blank tip, not
    // the previous text; its text and data are stored all the same.
    m_staTip.SetWindowTextA("");
    m_nKind = nKind;
    m_strText = pszText ? pszText : "";
    m_dwData = dwData;
    if (nKind == KIND_CORPS_WAR) m_staTip.SetWindowTextA(m_strText.c_str());
}

void CDlgTipConfirmClose::OnConfirm() {
    // Other kinds post nothing and just close.
    if (m_nKind == KIND_CORPS_WAR) PostCmd(kCmdJoinCorpsWar, 0);
    ShowWindow(SW_HIDE);
}

#include "ui/system/DlgServiceHelpLogin.h"

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "ui/system/DlgServiceHelp.h"

namespace {
constexpr DWORD kTextLoginHelpTip = 290175;

// Read at each click, so that a changed settings file counts at once.
void OpenLoginHelpLink(const char* pszSection) {
    char szLink[CDlgServiceHelp::LINK_SIZE] = "";
    ReadServiceHelpLink(pszSection, szLink, sizeof szLink);
    OpenServiceHelpLink(szLink);
}
}  // namespace

CDlgServiceHelpLogin& GetDlgServiceHelpLogin() {
    static CDlgServiceHelpLogin s_dlgServiceHelpLogin;
    return s_dlgServiceHelpLogin;
}

void CDlgServiceHelpLogin::SetAccount(const char* pszAccount) {
    if (!pszAccount) return;
    SafeStrCopy(m_szAccount, sizeof m_szAccount, pszAccount);
    m_nFailures = 0;
}

void CDlgServiceHelpLogin::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LOST_PASSWORD, m_btnLostPassword);
    DDX_Control(pDX, IDC_CONTACT, m_btnContact);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_X, m_btnX);
    DDX_Control(pDX, IDC_TIP, m_staTip);
}

void CDlgServiceHelpLogin::MessageMap() {
    CKvDialog::MessageMap();
    // The "lost password" button of this window goes to the contact page and
    // the contact button to the lost-password page, as the operator set them.
    PushMsgMap(WM_COMMAND, IDC_LOST_PASSWORD, [] { OpenLoginHelpLink("ConnectGM"); });
    PushMsgMap(WM_COMMAND, IDC_CONTACT, [] { OpenLoginHelpLink("DropPw"); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgServiceHelpLogin::OnClose);
    PushMsgMap(WM_COMMAND, IDC_X, &CDlgServiceHelpLogin::OnClose);
}

BOOL CDlgServiceHelpLogin::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnLostPassword, TRUE);
    AddCtrl(&m_btnContact, TRUE);
    AddCtrl(&m_btnClose, TRUE);
    AddCtrl(&m_btnX, TRUE);
    AddCtrl(&m_staTip, FALSE);
    m_staTip.SetWindowTextA(GameText(kTextLoginHelpTip));
    return TRUE;
}

void CDlgServiceHelpLogin::OnClose() {
    ShowWindow(SW_HIDE);
    PostCmd(CMD_BACK_TO_LOGIN, 0);
}

/*
 * Reads the addresses of the help menu from an ini file and opens one when its button is pressed.
 * The table kLinks ties each button id to its ini section, and its index is also that of m_btnLink
 * and m_szLink. The addresses are read once, in OnInitDialog, so a later change of the file is not
 * seen by a dialog already set up.
 */
#include "ui/system/DlgServiceHelp.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ShellExecuteAsync.h"
#include "platform/core/Profile.h"

namespace {

constexpr const char* kLinkFile = "ini/GMHelpLink.ini";
constexpr const char* kLinkKey = "szLink";
constexpr const char* kLinkDefault = "https://service.example.com/";
constexpr DWORD kTextServiceHelpTip = 290176;

// The rows must keep the order of the LINK_ values in the header, since GetLink is asked by those;
// a row out of place would return another button's page.
struct LinkButton {
    int nId;
    const char* pszSection;
};
// In the order of the menu's links.
constexpr LinkButton kLinks[CDlgServiceHelp::LINKS] = {
    {CDlgServiceHelp::IDC_FROZEN_ROLE, "ResumeRole"},
    {CDlgServiceHelp::IDC_DELETED_ROLE, "ResumeDeleteRole"},
    {CDlgServiceHelp::IDC_REPORT_CHEAT, "PickUpNowg"},
    {CDlgServiceHelp::IDC_LOST_PASSWORD, "DropPw"},
    {CDlgServiceHelp::IDC_LOST_EQUIPMENT, "DropEquipment"},
};

}  // namespace

void ReadServiceHelpLink(const char* pszSection, char* pszLink, int nSize) {
    // The size is checked before the cast, as a negative one would turn into a huge DWORD.
    if (!pszLink || nSize <= 0) return;
    GetPrivateProfileStringA(pszSection, kLinkKey, kLinkDefault, pszLink, static_cast<DWORD>(nSize), kLinkFile);
}

void OpenServiceHelpLink(const char* pszLink) {
    // A key that is present but empty gives an empty address, and its button then does nothing.
    if (pszLink && pszLink[0]) OpenWebAddress(pszLink, "the customer-service help link");
}

void CDlgServiceHelp::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < LINKS; ++i) DDX_Control(pDX, kLinks[i].nId, m_btnLink[i]);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_X, m_btnX);
    DDX_Control(pDX, IDC_NOT_TODAY, m_chkNotToday);
    DDX_Control(pDX, IDC_TIP, m_staTip);
}

void CDlgServiceHelp::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < LINKS; ++i)
        PushMsgMap(WM_COMMAND, kLinks[i].nId, [this, i] { OpenServiceHelpLink(m_szLink[i]); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_X, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_NOT_TODAY, &CDlgServiceHelp::OnNotToday);
}

BOOL CDlgServiceHelp::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton& btn : m_btnLink) AddCtrl(&btn, TRUE);
    AddCtrl(&m_btnClose, TRUE);
    AddCtrl(&m_btnX, TRUE);
    AddCtrl(&m_chkNotToday, TRUE);
    AddCtrl(&m_staTip, FALSE);
    m_staTip.SetWindowTextA(GameText(kTextServiceHelpTip));
    for (int i = 0; i < LINKS; ++i) ReadServiceHelpLink(kLinks[i].pszSection, m_szLink[i], LINK_SIZE);
    m_chkNotToday.SetCheck(0);
    // Esc (the main window's close-top) leaves it open.
    m_bIgnoreEnterBattleClose = TRUE;
    return TRUE;
}

// Sent at each press of the box, so taking the tick away sends 0 after an earlier 1.
void CDlgServiceHelp::OnNotToday() { PostCmd(CMD_NOT_TODAY, m_chkNotToday.GetCheckValue() ? 1 : 0); }

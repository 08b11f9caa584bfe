/*
 * Two framework dialogs, a help text with an opt-out box and a plain note. Each binds its controls
 * in DoDataExchange, then gives them skins and texts in OnInitDialog, and ShowDialog draws them
 * after the base dialog. A button press arrives in OnCommand. For the help window it leads to
 * OnOk, which records a ticked box in the main window's flag and in the character's ini file.
 */
#include "ui/tasks/DlgTyroHelp.h"

#include <string>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "messages/CharacterFolder.h"
#include "platform/core/Profile.h"
#include "ui/main/DlgMain.h"

namespace {

constexpr const char* kGuideNoteText = "新手帮助怪物向导——说明";
constexpr DWORD kTextHelp = 161850, kTextNoShow = 161851, kTextOk = 161852, kTextClose = 161854;
constexpr DWORD kLabelColour = 0xFFFFFFFF;

}  // namespace

// --- beginner help ------------------------------------------------------------------

std::string CDlgTyroHelp::HelpFile() {
    // The path is built anew on each call from the server and hero names of the moment, so it
    // follows a change of character.
    char szFolder[256] = "";
    BuildCharacterFolder(szFolder, sizeof szFolder, "Log", g_szServerName, g_objHero.GetName());
    return std::string(szFolder) + "TyroHelp.ini";
}

void CDlgTyroHelp::DoDataExchange(CDataExchange* pDX) {
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_NO_SHOW, m_chkNoShow);
    DDX_Control(pDX, IDC_TEXT, m_staText);
}

BOOL CDlgTyroHelp::OnInitDialog() {
    CMyDialog::OnInitDialog();
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    m_btnOk.SetSkin(rc.left, rc.top, "Public_ConfirmBtn", "NULL", 0);
    m_btnOk.SetCaption(GameText(kTextOk), kLabelColour);
    m_chkNoShow.SetSkin(rc.left, rc.top, "PublicSelectD", 2, "NULL");
    m_chkNoShow.SetCaption(GameText(kTextNoShow), kLabelColour);
    m_staText.SetSkin(rc.left, rc.top, 2, "", "NULL", 0);
    SetText(GameText(kTextHelp));
    return TRUE;
}

void CDlgTyroHelp::ShowDialog() {
    CMyDialog::ShowDialog();
    // A dialog that is not open draws none of its controls.
    if (!IsOpen()) return;
    const POINT pt = GetDrawPos();
    m_staText.Show(pt.x, pt.y);
    m_chkNoShow.Show(pt.x, pt.y);
    m_btnOk.Show(pt.x, pt.y);
}

// A null text is shown as an empty one.
void CDlgTyroHelp::SetText(const char* pszText) { m_staText.SetWindowText(pszText ? pszText : "", 0, 0); }

BOOL CDlgTyroHelp::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The high word of wParam is the notification code, 0 for a plain click; other notifications
    // go to the base class.
    if ((wParam >> 16) != 0) return CMyDialog::OnCommand(wParam, lParam);
    switch (wParam & 0xFFFF) {
    case IDC_OK: OnOk(); return TRUE;
    default: return CMyDialog::OnCommand(wParam, lParam);
    }
}

void CDlgTyroHelp::OnOk() {
    // Only a ticked box is written; an unticked one leaves the flag and the file as they were.
    if (IsNoShow()) {
        GetDlgMain().m_bShowTyroHelp = FALSE;
        WritePrivateProfileStringA("TyroHelp", "NoShow", "1", HelpFile().c_str());
    }
    EnableWindow(FALSE);
}

// --- monster guide note ---------------------------------------------------------------

void CDlgMonsterGuide::DoDataExchange(CDataExchange* pDX) {
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_TEXT, m_staText);
}

BOOL CDlgMonsterGuide::OnInitDialog() {
    CMyDialog::OnInitDialog();
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    m_btnClose.SetSkin(rc.left, rc.top, "Public_CancelBtn", "NULL", 0);
    m_btnClose.SetCaption(GameText(kTextClose), kLabelColour);
    m_staText.SetSkin(rc.left, rc.top, 2, "", "NULL", 0);
    m_staText.SetWindowText(kGuideNoteText, 0, 0);
    return TRUE;
}

void CDlgMonsterGuide::ShowDialog() {
    CMyDialog::ShowDialog();
    if (!IsOpen()) return;
    const POINT pt = GetDrawPos();
    m_staText.Show(pt.x, pt.y);
    m_btnClose.Show(pt.x, pt.y);
}

LRESULT CDlgMonsterGuide::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_MOVE packs x in the low word and y in the high word, both signed. The casts to short keep
    // negative places: a low word of 0xFFF6 gives x = -10, not 65526.
    if (message == WM_MOVE)
        m_ptMoved = POINT{static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)};
    return CMyDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgMonsterGuide::OnCommand(WPARAM wParam, LPARAM lParam) {
    if ((wParam >> 16) == 0 && (wParam & 0xFFFF) == IDC_CLOSE) {
        EnableWindow(FALSE);
        return TRUE;
    }
    return CMyDialog::OnCommand(wParam, lParam);
}

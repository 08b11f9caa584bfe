/*
 * Decides whether a new alternate may be created, and draws the small window that offers this.
 * RequestAltCreation tests level, room and optionally a role flag, then disables the button it was
 * given, starts the process manager's wait lock and opens a visible client. The window reads that
 * lock again when it is shown, so the create button comes back in the right state after hiding.
 * Show draws the dialog first and the hover tips after it.
 */
#include "ui/system/DlgAltCharChoice.h"

#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellApp.h"

namespace {
constexpr DWORD kChoiceText = 240186;
constexpr DWORD kChoiceTipX = 240183, kChoiceTipY = 240184;
constexpr DWORD kAltTooLow = 240180, kAltAtLimit = 240181;
constexpr DWORD kChoiceCooldownTip = 240182, kChoiceRestoreTip = 240226;
constexpr DWORD kCmdChoiceRestore = 742, kCmdAltMessageBox = 1197;

BOOL AltRoomLeft() {
    // An amount equal to the limit counts as full: 4 of 5 leaves room, 5 of 5 does not.
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    return pKeyed->GetRoleAmount() < pKeyed->GetMaxRoleAmount();
}
}  // namespace

BOOL RequestAltCreation(CKvButton& btnCreate, BOOL bHonourFlag) {
    if (g_objHero.GetLevel() < ALT_MIN_LEVEL) return CKvDialog::PostCmd(kCmdAltMessageBox, kAltTooLow), FALSE;
    if (!AltRoomLeft()) return CKvDialog::PostCmd(kCmdAltMessageBox, kAltAtLimit), FALSE;
    // This refusal is silent, unlike the two above, which post a message box.
    if (bHonourFlag && g_objHero.TestFlag(1)) return FALSE;
    // Disabled before the client starts, so a second click cannot ask for another one while the
    // lock runs.
    btnCreate.EnableWindow(FALSE);
    CMProcessManager* pProcess = CMProcessManager::Instance();
    pProcess->StartWaitLock();
    pProcess->StartVisibleChild();
    return TRUE;
}

void CDlgAltCharChoice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_CREATE, m_btnCreate);
    DDX_Control(pDX, IDC_RESTORE, m_btnRestore);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgAltCharChoice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CREATE, &CDlgAltCharChoice::OnBtnCreate);
    PushMsgMap(WM_COMMAND, IDC_RESTORE, [] { PostCmd(kCmdChoiceRestore, 0); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgAltCharChoice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, FALSE);
    for (CKvButton* pBtn : {&m_btnCreate, &m_btnRestore, &m_btnClose}) AddCtrl(pBtn, TRUE);
    char szText[512] = "";
    // strncpy writes no terminator when the source fills the space; the zeroed buffer and the
    // spare last byte guarantee one.
    std::strncpy(szText, GameText(kChoiceText), sizeof szText - 1);
    FormatText(szText, 0);
    m_staText.SetWindowTextA(szText);
    m_ptTip = POINT{GameTextNumber(kChoiceTipX), GameTextNumber(kChoiceTipY)};
    return TRUE;
}

LRESULT CDlgAltCharChoice::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // Worked out when the window is shown, so a level or amount that changes while it is open
        // counts from the next showing.
        m_btnRestore.ShowWindow(g_objHero.GetLevel() >= ALT_MIN_LEVEL && AltRoomLeft() ? SW_SHOW : SW_HIDE);
        m_btnCreate.EnableWindow(!CMProcessManager::Instance()->IsWaitLocked());
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgAltCharChoice::OnBtnCreate() {
    // A refused request leaves the window open.
    if (RequestAltCreation(m_btnCreate, FALSE)) ShowWindow(SW_HIDE);
}

BOOL CDlgAltCharChoice::Show() {
    if (!IsWindowVisible()) return FALSE;
    const BOOL bShown = CKvDialog::Show();
    if (!m_btnCreate.IsWindowEnabled() && m_btnCreate.IsMouseIntersect() &&
        CMProcessManager::Instance()->IsWaitLocked()) {
        const char* pszTip = GameText(kChoiceCooldownTip);
        ShowNormalMsgBox(pszTip, m_ptTip.x, m_ptTip.y, static_cast<int>(std::strlen(pszTip)) / 2 + 1, 0xFFFFFF, 0);
    }
    if (m_btnRestore.IsWindowVisible() && m_btnRestore.IsMouseIntersect()) {
        RECT rc{};
        m_btnRestore.GetWindowRect(&rc);
        const char* pszTip = GameText(kChoiceRestoreTip);
        ShowNormalMsgBox(pszTip, rc.left, rc.top, static_cast<int>(std::strlen(pszTip)), 0xFFFFFFFF, 0);
    }
    return bShown;
}

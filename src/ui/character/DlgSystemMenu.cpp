/*
 * Switches between five settings pages and posts the commands that start deleting the character or
 * cancelling the protection. m_nPage holds the current page; a tab click runs SelectTab, which
 * retires the old page through SelectPage and brings up the new one through ShowPage. Whenever the
 * window is shown, WindowProc goes back to the graphics page, and hiding it posts a command. The
 * two account commands go out only after the account lock has been checked.
 */
#include "ui/character/DlgSystemMenu.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "platform/ui/MessageBox.h"
#include "role/GameUI.h"
#include "social/CastleManager.h"

namespace {

constexpr DWORD kMenuTitle = 61020;
constexpr DWORD kCmdMenuHidden = 191;
constexpr DWORD kMenuHiddenData = 201;
constexpr DWORD kCmdCancelProtection = 383;
constexpr DWORD kCmdDeleteRole = 790;
constexpr DWORD kCmdMenuMessageBox = 1197;
constexpr DWORD kTextOthersPlaying = 240189;
constexpr DWORD kCmdUnlockOffer = 3204;
// Leave hands these modes to the castle manager as its target id.
constexpr int kLeaveExit = 0;
constexpr int kLeaveRelogin = 1;

// The tab check of each page, in page order.
constexpr int kMenuTabIds[CDlgSystemMenu::PAGE_COUNT] = {
    CDlgSystemMenu::IDC_TAB_GRAPH, CDlgSystemMenu::IDC_TAB_SOUND, CDlgSystemMenu::IDC_TAB_HOTKEY,
    CDlgSystemMenu::IDC_TAB_CHAT, CDlgSystemMenu::IDC_TAB_ATTACH};

}  // namespace

CDlgSystemMenu::CDlgSystemMenu(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgSystemMenu::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXIT, m_btnExit);
    DDX_Control(pDX, IDC_BACK, m_btnBack);
    DDX_Control(pDX, IDC_RELOGIN, m_btnRelogin);
    DDX_Control(pDX, IDC_IDLE, m_btnIdle);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CANCEL_PROTECTION, m_btnCancelProtection);
    DDX_Control(pDX, IDC_DELETE_ROLE, m_btnDeleteRole);
    // The tab ids do not run in page order (1087, 1088, 1081, 1082, 1083), so the table links page
    // number and control.
    for (int i = 0; i < PAGE_COUNT; ++i) DDX_Control(pDX, kMenuTabIds[i], m_chkTab[i]);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
}

void CDlgSystemMenu::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_EXIT, [this] { Leave(kLeaveExit); });
    PushMsgMap(WM_COMMAND, IDC_RELOGIN, [this] { Leave(kLeaveRelogin); });
    PushMsgMap(WM_COMMAND, IDC_BACK, [this] { Close(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { Close(); });
    PushMsgMap(WM_COMMAND, IDC_IDLE, [] {});
    PushMsgMap(WM_COMMAND, IDC_CANCEL_PROTECTION, [this] { OnBtnCancelProtection(); });
    PushMsgMap(WM_COMMAND, IDC_DELETE_ROLE, [this] { OnBtnDeleteRole(); });
    // i is captured by value, so each handler keeps its own page number after the loop has ended.
    for (int i = 0; i < PAGE_COUNT; ++i) PushMsgMap(WM_COMMAND, kMenuTabIds[i], [this, i] { SelectTab(i); });
}

BOOL CDlgSystemMenu::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pBtn :
         {&m_btnExit, &m_btnBack, &m_btnRelogin, &m_btnIdle, &m_btnClose, &m_btnCancelProtection, &m_btnDeleteRole})
        AddCtrl(pBtn, TRUE);
    for (CKvCheck& chk : m_chkTab) AddCtrl(&chk, TRUE);
    AddCtrl(&m_staTitle, TRUE);
    m_staTitle.SetWindowTextA(GameText(kMenuTitle));
    // Agrees with the initial m_nPage; the page itself comes up when WM_SHOWWINDOW arrives.
    m_chkTab[PAGE_GRAPH].SetChecked(1);
    for (CKvCheck& chk : m_chkTab) chk.SetAdjustStatus(TRUE);
    return TRUE;
}

LRESULT CDlgSystemMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // The window opens over the others, always on the graphics page.
            BringWindowToTop();
            // SelectPage returns early when graphics is already current, so the check mark and the
            // page are set again below in either case.
            SelectPage(PAGE_GRAPH);
            m_chkTab[PAGE_GRAPH].SetChecked(1);
            ShowPage(PAGE_GRAPH);
        } else {
            PostCmd(kCmdMenuHidden, kMenuHiddenData);
        }
    } else if (message == WM_COMMAND && wParam == static_cast<WPARAM>(IDOK)) {
        // IDOK is consumed without effect, so the base class does not get to act on it.
        return TRUE;
    } else if (message == WM_COMMAND && wParam == static_cast<WPARAM>(IDCANCEL)) {
        // Cancel starts the exit just as the exit button does; it does not merely close the
        // window.
        Leave(kLeaveExit);
        return TRUE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

CKvDialog* CDlgSystemMenu::GetPageDialog(int nPage) {
    switch (nPage) {
    case PAGE_GRAPH: return &m_dlgSetupGraph;
    case PAGE_SOUND: return &m_dlgSetupSound;
    case PAGE_HOTKEY: return &m_dlgSetupHotkey;
    case PAGE_CHAT: return &m_dlgSetupChat;
    case PAGE_ATTACH: return &m_dlgSetupAttach;
    default: return nullptr;
    }
}

// Clears the old page's tab and window and records the new number; showing is left to ShowPage.
// The range check keeps m_nPage within 0 to 4, so GetPageDialog(m_nPage) cannot be null here.
void CDlgSystemMenu::SelectPage(int nPage) {
    if (nPage == m_nPage || nPage < 0 || nPage >= PAGE_COUNT) return;
    m_chkTab[m_nPage].SetChecked(0);
    GetPageDialog(m_nPage)->ShowWindow(SW_HIDE);
    m_nPage = nPage;
}

// Hides all five pages first, so that one at most is visible; a number outside 0 to 4 leaves none.
void CDlgSystemMenu::ShowPage(int nPage) {
    for (int i = 0; i < PAGE_COUNT; ++i) GetPageDialog(i)->ShowWindow(SW_HIDE);
    CKvDialog* pPage = GetPageDialog(nPage);
    if (!pPage) return;
    pPage->ShowWindow(SW_SHOW);
    if (nPage == PAGE_SOUND) m_dlgSetupSound.RefreshState();
}

// Works from m_nPage after the switch, so an invalid number brings back the current page. Going
// from 0 to 3 unchecks tab 0, hides its page, stores 3, checks tab 3 and shows its page. A click
// on the current tab checks it again, so a tab cannot be switched off by clicking it.
void CDlgSystemMenu::SelectTab(int nPage) {
    SelectPage(nPage);
    m_chkTab[m_nPage].SetChecked(1);
    ShowPage(m_nPage);
}

void CDlgSystemMenu::Leave(int nMode) {
    if (IGameUI* pUI = GetGameUI()) pUI->QueryFriendShare();
    CCastleManager* pCastle = GetCastleManager();
    pCastle->SendCastleAction29();
    pCastle->SetTargetId(static_cast<OBJID>(nMode));
}

// The lock comes first, so a locked account sees only the unlock offer. No path here closes the
// window.
void CDlgSystemMenu::OnBtnDeleteRole() {
    if (g_objHero.IsAccountLocked()) {
        ::PostCmd(kCmdUnlockOffer, 1);
        return;
    }
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    if (pKeyed->IsMainClient() && pKeyed->GetRoleAmount() > 0) {
        ::PostCmd(kCmdMenuMessageBox, kTextOthersPlaying);
        return;
    }
    PostCmd(kCmdDeleteRole, 0);
}

void CDlgSystemMenu::OnBtnCancelProtection() {
    if (g_objHero.IsAccountLocked()) {
        ::PostCmd(kCmdUnlockOffer, 1);
        return;
    }
    PostCmd(kCmdCancelProtection, 0);
    // Reached only once the command is posted; a locked account keeps the window open.
    Close();
}

// The sound and hot key pages are not loaded here; ShowPage refreshes the sound page when it comes
// up.
void CDlgSystemMenu::LoadSettings() {
    m_dlgSetupGraph.LoadDefaults();
    m_dlgSetupChat.LoadDefaults();
    m_dlgSetupAttach.LoadMode();
}

// Entering the game: the game interface replaces the login screen.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\MyShellDlg"
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/CrashGuard.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "gui/MyDialog.h"
#include "hero/SetupRecord.h"
#include "login/DlgLogin.h"
#include "platform/core/Threads.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/KeyboardHook.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/character/DlgXpBar.h"
#include "creatures/CounsellorManager.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/relations/DlgGroup.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "views/ChatReportHandler.h"
#include "views/HolySpiritMgr.h"

// Nonzero while the cursor carries something. PickUpToCursor sets it, DropHeld and DrawHeldIcon
// clear it. Clearing it leaves most of m_objHeld as it was, so a filled record alone does not
// prove that something is held.
int g_bHoldingIcon = 0;

namespace {

constexpr DWORD kCmdGameStarted = 371;
// The spirit-form posture switch and the spirit-form creation.
constexpr int kSpiritButtons[] = {3482, 3485};

// The chat areas: the main lines' origin, the strip's place and width.
constexpr int kChatOriginX = 6;
// The origin and width apply only when the layout texts cannot be read in full.
constexpr int kChatOriginY = 620;
constexpr int kChatStripWidth = 715;
// The first text holds two numbers, x and y; the second holds three, x, y and width.
constexpr DWORD kTextChatOrigin = 300383;
constexpr DWORD kTextChatStrip = 300251;
constexpr int kChatLineGap = 5;

// The test tool's record: kind 2000, a zero word and the account name.
constexpr const char* kTestToolClass = "#32770";
constexpr const char* kTestToolTitle = "Glimmerdox";
constexpr UINT_PTR kTestToolDataKind = 2000;
// The layout is shared with another process: 4 bytes and then 128 bytes with no padding, 132 in
// all. A change here needs the same change in the receiver.
struct CTestToolRecord {
    DWORD dwValue;
    char szAccount[128];
};
static_assert(sizeof(CTestToolRecord) == 132, "the test tool reads 132 bytes");

// Fills one layout object twice: the window layout is passed on first, then only its left and top
// change for the notice layout, which so keeps the same font and character sizes.
void SetUpChatAreas() {
    int nX = kChatOriginX, nY = kChatOriginY;
    int nReadX = 0, nReadY = 0;
    // The numbers go into separate variables first, so a text with only one readable number leaves
    // both defaults in place.
    if (sscanf(GameText(kTextChatOrigin), "%d %d", &nReadX, &nReadY) == 2) {
        nX = nReadX;
        nY = nReadY;
    }
    const CSetupRecord& setup = GetCurrentSetupRecord();
    // The integer half is doubled again for the font size, so an odd height loses one: 13 gives 6
    // here and a size of 12.
    const int nLineHeight = setup.nFontHeight / 2;
    CChatMsgManager& chat = GetChatMsgManager();
    CChatMsgManager::ChatLayout layout;
    layout.nLeft = nX;
    layout.nTop = nY;
    layout.usCharWidth = static_cast<WORD>(nLineHeight);
    layout.usFontSize = static_cast<WORD>(nLineHeight * 2);
    layout.strFont = setup.szFontName;
    chat.SetLayout(CChatMsgManager::LAYOUT_WINDOW, layout);
    layout.nLeft = 2;
    // With a half height of 6 the notice lines start at 5 * (12 + 16) = 140.
    layout.nTop = 5 * (nLineHeight * 2 + 16);
    chat.SetLayout(CChatMsgManager::LAYOUT_NOTICE, layout);
    int nStripX = kChatOriginX, nStripY = kChatOriginY, nStripWidth = kChatStripWidth;
    int nReadWidth = 0;
    if (sscanf(GameText(kTextChatStrip), "%d %d %d", &nReadX, &nReadY, &nReadWidth) == 3) {
        nStripX = nReadX;
        nStripY = nReadY;
        nStripWidth = nReadWidth;
    }
    chat.SetWindowPos(POINT{nStripX, nStripY}, nStripWidth);
    chat.SetLineGap(kChatLineGap);
    chat.SetMargins(kChatLineGap, kChatLineGap);
}

// The places of the first game start that the main panel's own steps read.
void RecordPanelPlaces() {
    CDlgMain& main = GetDlgMain();
    // The shift is relative to the current places, so a second run would move the controls 40 up.
    // StartGame therefore calls this on the first start only.
    for (POINT& pt : main.m_aCtrlPos) pt.y -= 20;
    CDlgGroup& group = GetDlgGroup();
    // Rows 0 to 3 take the head rectangles numbered 1 to 4.
    for (int i = 0; i < 4; ++i) group.m_aMemberImage[i] = group.GetHeadRect(i + 1);
    const int nHeight = CMyBitmap::GetScreenHeight();
    main.m_rcBar = RECT{20, nHeight - 110, 40, nHeight - 95};
}

// The in-house test tool hears the account, only while string resource 102 says so.
void TellTestTool(HWND hFrom) {
    if (!g_nTestToolFlag) return;
    HWND hTool = FindWindowA(kTestToolClass, kTestToolTitle);
    if (!hTool) return;
    // The braces zero the whole record, which sets dwValue and clears the bytes behind the name.
    CTestToolRecord record{};
    SafeStrCopy(record.szAccount, sizeof record.szAccount, GetDlgLogin().GetAccount().Get());
    COPYDATASTRUCT data{kTestToolDataKind, sizeof record, &record};
    // SendMessage returns only after the receiver has handled the message, so the record can live
    // on this stack. A posted message would outlive it.
    SendMessageA(hTool, WM_COPYDATA, reinterpret_cast<WPARAM>(hFrom), reinterpret_cast<LPARAM>(&data));
}

}  // namespace

// Runs at each entry into the game. The old dialogs and states are cleared first, then the main
// panel gets its window, and only then come the panels that are refreshed or built once.
void CMyShellDlg::StartGame() {
    DEBUG_TRY
    CDlgLogin& login = GetDlgLogin();
    login.FlushMovieCalls();
    if (login.IsWindowVisible()) login.ShowWindow(SW_HIDE);
    CMyDialog::CloseAllDialogs();
    g_objHolySpiritMgr.Reset();
    GetCounsellorManager()->Init();
    for (int nId : kSpiritButtons) {
        if (CMyButton* pBtn = GetCtrlButton(nId)) pBtn->EnableWindow(FALSE);
    }
    if (m_pGuiMgr) m_pGuiMgr->SetMode(0);
    CDlgMain& main = GetDlgMain();
    // A new stay saves its settings again and shows no change of a power
    // known before; the message icon's place.
    main.ClearChatRecordSaved();
    main.m_nLastPower = 0;
    // On a screen 768 high the notice spans 658 to 673, the same place RecordPanelPlaces gives
    // m_rcBar.
    const int nMessageTop = CMyBitmap::GetScreenHeight() - 110;
    main.m_rcMessageNotice = RECT{20, nMessageTop, 40, nMessageTop + 15};
    // Making the panel's window registers its members (OnInitDialog).
    if (m_pGuiMgr) m_pGuiMgr->AddWindow(&main, 0, 0);
    main.ShowWindow(SW_SHOW);
    login.EnableWindow(TRUE);

    // The group rows, the creature bar and the creature selection, every game start.
    auto refreshPanels = [] {
        GetDlgGroup().SetGroupContain();
        CDlgBestionBar& bestionBar = GetDlgBestionBar();
        bestionBar.ResetCallOuts();
        bestionBar.ShowWindow(SW_SHOW);
        GetDlgBestionMain().ResetSelection();
    };
    // The flag splits work done once per program run, such as the hook, the chat areas and the
    // panel places, from what a return to the game needs.
    if (!m_bGameUiReady) {
        m_bGameUiReady = TRUE;
        theApp.SetGameEntered(TRUE);
        SetUpChatAreas();
        refreshPanels();
        RecordPanelPlaces();
        // A null module with this thread's id limits the hook to the thread that runs StartGame.
        // Installing it in this branch keeps later entries from adding a second hook.
        g_hKeyboardHook = SetWindowsHookEx(WH_KEYBOARD, &CMyShellDlg::KeyboardHookProc, nullptr, GetCurrentThreadId());
        // The panel pointer is set only when the hook was really installed.
        if (g_hKeyboardHook) g_pHookMainPanel = &main;
    } else {
        refreshPanels();
        CDlgXpBar& xpBar = GetDlgXpBar();
        xpBar.ShowWindow(SW_HIDE);
        xpBar.ResetModes();
    }

    GetDlgMiniMap().ShowPlaceButton(FALSE);
    ShowGameBars();
    m_nQuickSlotKind = 0;
    main.SetMode(0);
    m_nOperateValue = 0;

    if (CDlgMindCompete* pQuiz = GetDlgMindCompete()) pQuiz->OnGameStart();
    CDlgBoothAdBar& boothAd = GetDlgBoothAdBar();
    if (boothAd.IsWindowVisible()) boothAd.OnGameStart();

    PostCmd(kCmdGameStarted, 0);
    // The password is not kept once the game runs.
    login.SetPassword("");
    // The movie holds its own copy of the password in a variable, so clearing the dialog's value
    // alone would leave that one behind.
    if (login.GetMovie()) login.SetVariable("VAR_LOGINPASS", "");
    login.OnGameStart();
    m_bGameStarted = TRUE;
    TellTestTool(GetSafeHwnd());

    CDlgBestionMain& bestionMain = GetDlgBestionMain();
    bestionMain.SetNewArrival(TRUE);
    bestionMain.SetNoCounsellorFlash(FALSE);
    main.SetMode2(0);
    m_bSpecialKey = FALSE;
    m_bShowInfoTip = FALSE;
    if (GetSafeHwnd()) SetFocus();
    GetBeginnerTaskManager().Start();
    GetChatReportHandler().Start();
    DEBUG_CATCH("CMyShellDlg::StartGame")
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)

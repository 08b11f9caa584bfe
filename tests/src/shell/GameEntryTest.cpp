// Entering the game a first and a later time, the test tool's notice, and the
// keys the hook turns into actions besides the hot keys, on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/SetupRecord.h"
#include "platform/gfx/MyBitmap.h"
#include "hero/TargetSelector.h"
#include "login/DlgLogin.h"
#include "platform/gui/JxEdit.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowAttributes.h"
#include "role/ScreenEffectManager.h"
#include "shell/KeyboardHook.h"
#include "shell/MyShellApp.h"
#include "tests/support/ShellKit.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgSetupHotkey.h"
#include "ui/character/DlgSkillTabs.h"
#include "ui/character/DlgXpBar.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgBoothPrice.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "views/ChatReportHandler.h"
#include "views/GameUtilitySet.h"
#include "views/ServerDelayProbe.h"
#include "tests/support/ChatLines.h"

namespace {

// A window of the test tool's class and title that keeps the records it is sent.
class TestToolWnd : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COPYDATA) {
            const auto* pData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            dwKind = static_cast<DWORD>(pData->dwData);
            nBytes = static_cast<int>(pData->cbData);
            const char* pBytes = static_cast<const char*>(pData->lpData);
            std::memcpy(&dwFirst, pBytes, sizeof dwFirst);
            strAccount = pBytes + 4;
            ++nRecords;
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int nRecords = 0;
    DWORD dwKind = 0;
    int nBytes = 0;
    DWORD dwFirst = 1;
    std::string strAccount;
};

std::vector<DWORD> PostedCommands(testkit::RecordingShellDlg& dlg) {
    std::vector<DWORD> out;
    for (const testkit::WindowMessage& m : dlg.received)
        if (m.message == WM_MY_MESSAGE) out.push_back(static_cast<DWORD>(m.wParam));
    return out;
}

class GameEntryTest : public ::testing::Test {
protected:
    GameEntryTest() : kit("300383\t10 500\n300251\t12 600 400\n10067\tpicture taken\n") {}
    ~GameEntryTest() override {
        theApp.SetGameEntered(FALSE);
        g_nTestToolFlag = 0;
        GetBeginnerTaskManager().Reset();
        GetChatReportHandler().Reset();
    }
    testkit::ShellKit kit;
};

TEST_F(GameEntryTest, TheFirstEntryLaysOutOnceAndALaterEntryResetsTheExperienceBar) {
    // The places of the first start are moved up by 20 once.
    CDlgMain& main = GetDlgMain();
    main.m_aCtrlPos[0] = POINT{40, 700};
    CDlgXpBar& xpBar = GetDlgXpBar();
    xpBar.ShowWindow(SW_SHOW);
    kit.Dlg().StartGame();
    EXPECT_EQ(main.m_aCtrlPos[0].y, 680);
    EXPECT_TRUE(xpBar.IsWindowVisible());
    const int nHeight = CMyBitmap::GetScreenHeight();
    EXPECT_EQ(main.m_rcBar.top, nHeight - 110);
    EXPECT_EQ(main.m_rcBar.bottom, nHeight - 95);
    // A booth and revive pictures left from the last game go.
    xpBar.SetBoothMode(1);
    xpBar.m_bRevive = TRUE;
    kit.Dlg().StartGame();
    EXPECT_EQ(main.m_aCtrlPos[0].y, 680);
    EXPECT_FALSE(xpBar.IsWindowVisible());
    EXPECT_FALSE(xpBar.IsBoothMode());
    EXPECT_FALSE(xpBar.m_bRevive);
}

TEST_F(GameEntryTest, TheChatAreasComeFromTheTextsAndTheFont) {
    kit.Dlg().StartGame();
    CChatMsgManager& chat = GetChatMsgManager();
    // The client data's set-up row gives size 12 and the font's name.
    ASSERT_EQ(GetCurrentSetupRecord().nFontHeight, 12);
    ASSERT_STREQ(GetCurrentSetupRecord().szFontName, "WenQuanYi Zen Hei");
    const int nLine = 6;
    const CChatMsgManager::ChatLayout* pMain = chat.FindLayout(2);
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->nLeft, 10);
    EXPECT_EQ(pMain->nTop, 500);
    EXPECT_EQ(pMain->usCharWidth, nLine);
    EXPECT_EQ(pMain->usFontSize, nLine * 2);
    EXPECT_EQ(pMain->strFont, GetCurrentSetupRecord().szFontName);
    const CChatMsgManager::ChatLayout* pSecond = chat.FindLayout(1);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->nLeft, 2);
    EXPECT_EQ(pSecond->nTop, 5 * (nLine * 2 + 16));
    EXPECT_EQ(chat.GetMaxVisibleLines(), 400 / (nLine * 2 + 6));
    EXPECT_EQ(chat.GetWindowPos().x, 12);
    EXPECT_EQ(chat.GetWindowPos().y, 600);
    EXPECT_EQ(chat.GetWindowWidth(), 400);
    EXPECT_EQ(chat.m_nLineGap, 5);
}

TEST_F(GameEntryTest, EveryEntryStartsTheTutorialTheChatReportAndTheCreaturePanels) {
    kit.Dlg().received.clear();
    GetDlgBestionMain().SetNoCounsellorFlash(TRUE);
    kit.Dlg().StartGame();
    kit.Pump();
    const std::vector<DWORD> posted = PostedCommands(kit.Dlg());
    EXPECT_NE(std::find(posted.begin(), posted.end(), 371u), posted.end());
    EXPECT_TRUE(GetBeginnerTaskManager().IsEnabled());
    EXPECT_TRUE(GetChatReportHandler().IsStarted());
    EXPECT_TRUE(GetDlgBestionMain().m_bNewArrival);
    EXPECT_FALSE(GetDlgBestionMain().m_bNoCounsellorFlash);
    EXPECT_TRUE(GetDlgBestionBar().IsWindowVisible());
    EXPECT_TRUE(kit.Dlg().m_bGameStarted);
}

TEST_F(GameEntryTest, TheTestToolHearsTheAccountOnlyWhileTheResourceFlagSaysSo) {
    TestToolWnd tool;
    tool.CreateEx(0, "#32770", "Glimmerdox", 0, RECT{0, 0, 10, 10}, nullptr, 0);
    platform::ui::SetWindowClass(tool.GetSafeHwnd(), "#32770");
    GetDlgLogin().SetAccount("walker");
    g_nTestToolFlag = 0;
    kit.Dlg().StartGame();
    EXPECT_EQ(tool.nRecords, 0);
    g_nTestToolFlag = 1;
    kit.Dlg().StartGame();
    ASSERT_EQ(tool.nRecords, 1);
    EXPECT_EQ(tool.dwKind, 2000u);
    EXPECT_EQ(tool.nBytes, 132);
    EXPECT_EQ(tool.dwFirst, 0u);
    EXPECT_EQ(tool.strAccount, "walker");
    tool.DestroyWindow();
}

class HookActionTest : public GameEntryTest {
protected:
    HookActionTest() { kit.Dlg().StartGame(); }
    ~HookActionTest() override {
        g_nLastHookKey = 0;
        g_dwLastHookKeyTime = 0;
        platform::ui::ResetInput();
        GetDlgTargetHead().ShowWindow(SW_HIDE);
        GetDlgChatBar().Reset();
    }
    void Send(UINT message, int vk) {
        kit.Clock().Advance(1000);
        platform::ui::NoteKey(vk, message == WM_KEYDOWN);
        kit.Dlg().received.clear();
        kit.Dlg().PostMessage(message, static_cast<WPARAM>(vk), 0);
        kit.Pump();
    }
    bool Reached(UINT message, int vk) {
        for (const testkit::WindowMessage& m : kit.Dlg().received)
            if (m.message == message && m.wParam == static_cast<WPARAM>(vk)) return true;
        return false;
    }
};

TEST_F(HookActionTest, TabPicksTheNextTargetAndEscLetsGoOfTheShownTarget) {
    CTargetSelector& selector = GetTargetSelector();
    const int nSelects = selector.m_nSelects;
    Send(WM_KEYDOWN, VK_TAB);
    EXPECT_FALSE(Reached(WM_KEYDOWN, VK_TAB));
    EXPECT_EQ(selector.m_nSelects, nSelects + 1);
    EXPECT_EQ(selector.m_idLastSelect, 0u);

    const int nResets = selector.m_nResets;
    GetDlgTargetHead().ShowWindow(SW_SHOW);
    Send(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_FALSE(Reached(WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(selector.m_nResets, nResets + 1);
}

TEST_F(HookActionTest, CtrlArrowsCycleTheChatBarAndPlainArrowsPass) {
    CDlgChatBar& bar = GetDlgChatBar();
    bar.Reset();
    bar.AddTalkTarget(CDlgChatBar::CHANNEL_TEAM, "Ann");
    bar.AddTalkTarget(CDlgChatBar::CHANNEL_FRIEND, "Bob");
    platform::ui::NoteKey(VK_CONTROL, true);
    // Left and right walk the recent targets, up and down the channels.
    const struct {
        int vk;
        const char* pszTarget;
        int nChannel;
    } steps[] = {{0x25, "Bob", CDlgChatBar::CHANNEL_FRIEND},
                 {0x27, "Ann", CDlgChatBar::CHANNEL_TEAM},
                 {0x26, "Ann", CDlgChatBar::CHANNEL_FRIEND},
                 {0x28, "Ann", CDlgChatBar::CHANNEL_TEAM}};
    for (const auto& step : steps) {
        Send(WM_KEYDOWN, step.vk);
        EXPECT_FALSE(Reached(WM_KEYDOWN, step.vk)) << step.vk;
        EXPECT_EQ(bar.GetTarget(), step.pszTarget) << step.vk;
        EXPECT_EQ(bar.GetChannel(), step.nChannel) << step.vk;
    }
    platform::ui::NoteKey(VK_CONTROL, false);
    Send(WM_KEYDOWN, 0x25);
    EXPECT_TRUE(Reached(WM_KEYDOWN, 0x25));
    EXPECT_EQ(bar.GetTarget(), "Ann");
}

TEST_F(HookActionTest, BothScreenshotKeysTakeAPictureWithItsNoticeEffectAndCommand) {
    CScreenshotMgr& shots = GetGameUtilitySet()->GetScreenshotMgr();
    const int nTaken = shots.GetTakenCount();
    GetChatMsgManager().ClearLines(1);
    GetScreenEffectManager()->Clear();
    Send(WM_KEYDOWN, 0x7B);  // F12
    EXPECT_FALSE(Reached(WM_KEYDOWN, 0x7B));
    Send(WM_KEYDOWN, 0x2C);  // Print Screen
    EXPECT_EQ(shots.GetTakenCount(), nTaken + 2);
    // The effect plays at the screen's centre.
    EXPECT_TRUE(kit.Dlg().m_objScreenShotEffect.Test("ScreenShot"));
    EXPECT_EQ(kit.Dlg().m_ptScreenShotEffect.x, CMyBitmap::GetScreenWidth() / 2);
    EXPECT_EQ(kit.Dlg().m_ptScreenShotEffect.y, CMyBitmap::GetScreenHeight() / 2);
    // The second notice of the same text flashes the first.
    size_t nNotices = 0;
    for (const CChatLine& line : testkit::ChatLines()) {
        if (line.strText != "picture taken") continue;
        ++nNotices;
        EXPECT_TRUE(line.usFlags & CHAT_FLAG_FLASH);
    }
    EXPECT_EQ(nNotices, 1u);
    GetScreenEffectManager()->Clear();
}

TEST_F(HookActionTest, TheHotKeyPageTakesTheKeyBeingAssignedAndTheKeyGoesOn) {
    kit.Folder().Write("ini/GameSetUp.ini", "[HotKey]\nhotKeyAmount=1\nHotKeyVersion=1\nHotKey0=10745+0+75+7\n");
    GetGameUtilitySet()->GetHotKeyTable().LoadDefault();
    CDlgSetupHotkey& page = GetDlgSetupHotkey();
    page.ShowWindow(SW_SHOW);
    Send(WM_KEYDOWN, 'Q');
    EXPECT_STREQ(page.GetEditedText(0), "K");  // no row selected
    page.SelectRow(0);
    Send(WM_KEYDOWN, 0x67);  // keypad 7
    EXPECT_STREQ(page.GetEditedText(0), "7");
    Send(WM_KEYDOWN, 'Q');
    EXPECT_STREQ(page.GetEditedText(0), "Q");
    EXPECT_TRUE(Reached(WM_KEYDOWN, 'Q'));
    page.ShowWindow(SW_HIDE);
    GetGameUtilitySet()->GetHotKeyTable().Clear();
}

// Right after entering the world no window is shown whose edit could be
// typed into, so the first hot key works: the booth price prompt, hidden,
// took the focus for its gold box when it was made, and that does not hold
// the game's keys.
TEST_F(HookActionTest, AHotKeyWorksRightAfterEnteringTheWorld) {
    kit.Folder().Write("ini/GameSetUp.ini", "[HotKey]\nhotKeyAmount=1\nHotKeyVersion=1\nHotKey0=10745+0+75+3\n");
    GetGameUtilitySet()->GetHotKeyTable().LoadDefault();
    CDlgItemBag& bag = GetDlgItemBag();
    ASSERT_FALSE(bag.IsWindowVisible());
    // The prompt's gold box holds the focus as the prompt's making left it
    // (earlier tests of this program may have moved it since).
    CDlgBoothPrice& prompt = GetDlgBoothPrice();
    ASSERT_FALSE(prompt.IsWindowVisible());
    auto* pGold = dynamic_cast<CJxEdit*>(prompt.GetCtrl(CDlgBoothPrice::GOLD_EDIT));
    ASSERT_NE(pGold, nullptr);
    pGold->SetFocus();
    ASSERT_TRUE(pGold->IsFocus());
    Send(WM_KEYDOWN, 'K');
    EXPECT_TRUE(bag.IsWindowVisible()) << "K opens the bag";
    EXPECT_FALSE(Reached(WM_KEYDOWN, 'K')) << "the hot key took the key";
    bag.ShowWindow(SW_HIDE);
    GetGameUtilitySet()->GetHotKeyTable().Clear();
}

}  // namespace

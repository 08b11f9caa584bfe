// The frame tick: throttling of the game state and the lost device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "base/BaseFunc.h"
#include "chat/ChatMsgManager.h"
#include "chat/ChatRecordStore.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapInfo.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/support/SampleMap.h"
#include "ui/main/DlgMain.h"

#include "login/DlgLogin.h"
#include "network/Network.h"
#include "platform/partners/MonitorManager.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/ClientState.h"
#include "shell/GameFrame.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/ShellKit.h"
#include "tests/support/SqliteFile.h"

namespace {

class ShellFrameTest : public ::testing::Test {
protected:
    ShellFrameTest() {
        // The game state pumps a live connection every frame.
        EXPECT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), m_peer.Port(), 5));
        EXPECT_TRUE(m_peer.Accept());
        g_nFrameCount = 0;
    }
    ~ShellFrameTest() override { g_objNetwork.Destroy(); }

    // The frame counts at which a frame was presented, over n frames.
    std::vector<DWORD> DrawnFrames(int nFrames) {
        std::vector<DWORD> drawn;
        for (int i = 0; i < nFrames; ++i) {
            const unsigned flips = kit.Flips();
            kit.RunFrame();
            if (kit.Flips() != flips) drawn.push_back(g_nFrameCount);
        }
        return drawn;
    }

    testkit::LoopbackPeer m_peer;
    testkit::ShellKit kit;
};

// A line said reaches the chat history's file within a second of frames,
// also while the frames are throttled, without waiting for twenty more.
TEST_F(ShellFrameTest, TheChatHistoryReachesItsFileWithinASecondOfFrames) {
    SafeStrCopy(g_szServerName, sizeof g_szServerName, "S1");
    g_objHero.SetName("Abc");
    g_objHero.SetID(1000001);
    OpenChatRecordStore();
    g_nStatus = _STATUS_NORMAL;
    kit.Frame().ShowWindow(SW_MINIMIZE);
    g_objChatMsgManager.AddTalkMsg("Bob", "Abc", "", "hello", 0xffffff, 0, 2007, 1005, 0);
    const std::string strFile =
        kit.Folder().HostPath(CChatRecordStore::FileName("LOG/S1/Abc/f4241", CChatRecordStore::WeekNumber()));
    const auto stored = [&strFile] { return testkit::SqliteFile(strFile).One("select count(*) from msgnormal"); };
    kit.RunFrames(45);
    EXPECT_EQ(stored(), "0");
    kit.RunFrames(5);
    EXPECT_EQ(stored(), "1");
    g_objChatMsgManager.ClearLines(1);
    g_szServerName[0] = '\0';
}

TEST_F(ShellFrameTest, TheGameRunsEveryFifthFrameMinimisedAndEveryThirdInTheBackground) {
    g_nStatus = _STATUS_NORMAL;
    kit.Frame().ShowWindow(SW_MINIMIZE);
    EXPECT_EQ(DrawnFrames(15), (std::vector<DWORD>{5, 10, 15}));
    EXPECT_EQ(g_nFrameCount, 15u);

    g_nFrameCount = 0;
    kit.Frame().ShowWindow(SW_RESTORE);
    HWND hOther = platform::ui::CreateWindowHandle(nullptr);
    SetForegroundWindow(hOther);
    EXPECT_EQ(DrawnFrames(10), (std::vector<DWORD>{3, 6, 9}));

    g_nFrameCount = 0;
    SetForegroundWindow(kit.Frame().GetSafeHwnd());
    EXPECT_EQ(DrawnFrames(4), (std::vector<DWORD>{1, 2, 3, 4}));
    EXPECT_EQ(g_nStatus, _STATUS_NORMAL);
}

TEST_F(ShellFrameTest, TheLoginScreenRunsEveryFrameWhateverTheWindow) {
    // The creation page side of the login screen draws a frame each time.
    GetDlgLogin().m_bLoginScreen = FALSE;
    kit.Frame().ShowWindow(SW_MINIMIZE);
    EXPECT_EQ(DrawnFrames(6), (std::vector<DWORD>{1, 2, 3, 4, 5, 6}));
}

// A monitor manager that counts its frame steps.
class CountingMonitor : public IMonitorManager {
public:
    void SetObserver(IMonitorObserver*) override {}
    void Start() override {}
    void Stop() override {}
    void AddAccount(const char*) override {}
    void Submit() override {}
    void Process() override { ++nProcess; }
    void Shutdown() override {}
    int nProcess = 0;
};

TEST_F(ShellFrameTest, TheLoginWindowsMonitorAndPendingValueFollowTheFrames) {
    CountingMonitor monitor;
    CDlgLogin& login = GetDlgLogin();
    login.m_pMonitorMgr = &monitor;
    kit.RunFrame();
    EXPECT_EQ(monitor.nProcess, 0);
    login.m_bMonitor2 = TRUE;
    login.m_nPendingValue = 7;
    kit.RunFrames(2);
    EXPECT_EQ(monitor.nProcess, 2);
    // The value holds for the frame it arrived in; after it, all are clear.
    EXPECT_EQ(login.m_nPendingValue, 0);
    EXPECT_EQ(login.m_nCurrentValue, 0);
    // A hidden window keeps its pending value.
    login.ShowWindow(SW_HIDE);
    login.m_nPendingValue = 9;
    kit.Dlg().OnTimer(CMyShellDlg::TIMER_FRAME);
    EXPECT_EQ(login.m_nPendingValue, 9);
    login.m_bMonitor2 = FALSE;
    login.m_pMonitorMgr = nullptr;
    login.m_nPendingValue = login.m_nCurrentValue = login.m_nCurrentValue2 = 0;
}

TEST_F(ShellFrameTest, TheCameraSlidesUpHalfTheScreenAndBack) {
    g_nStatus = _STATUS_NORMAL;
    g_nSlidePercent = 0;
    g_nSlideStep = 1;
    CDlgMain& main = GetDlgMain();
    main.m_bSlideStart = TRUE;
    main.m_dwSlideDueTime = kit.Clock().Now() + 20;
    kit.RunFrames(50);
    EXPECT_EQ(g_nSlideRange, 384);
    EXPECT_EQ(g_nSlidePercent, 100);
    EXPECT_EQ(g_nSlideStep, -1);
    EXPECT_FALSE(main.m_bSlideStart);
    kit.RunFrames(50);
    EXPECT_EQ(g_nSlidePercent, 0);
    EXPECT_EQ(g_nSlideStep, 1);
    // Stopped until the main panel starts another.
    EXPECT_EQ(main.m_dwSlideDueTime, 99999999u);
    kit.RunFrames(5);
    EXPECT_EQ(g_nSlidePercent, 0);
}

TEST_F(ShellFrameTest, ALostDeviceSkipsDrawingUntilItIsReset) {
    g_nStatus = _STATUS_NORMAL;
    const unsigned flips = kit.Flips();
    for (int lost : {1, 1, 1, 2}) {
        platform::gfx::SetDeviceLost(lost);
        kit.RunFrame();
        // The game state clears the flag once the world was shown.
        EXPECT_EQ(g_bDeviceLost, 0);
    }
    EXPECT_EQ(kit.Flips(), flips);
    // One reset made the device usable again.
    EXPECT_EQ(CMyBitmap::IfDeviceLost(), 0);
    kit.RunFrame();
    EXPECT_EQ(kit.Flips(), flips + 1);
}

TEST_F(ShellFrameTest, TheGameFrameDrawsTheMapAroundTheHero) {
    ASSERT_TRUE(GetGameMap()->Create(testkit::kSampleMapDoc));
    CInteractiveLayer* pLayer = GetGameMap()->GetInteractiveLayer();
    g_objHero.Reset();
    g_objHero.SetID(1000777);
    g_objHero.CreateRoleView(1, 1);
    g_objHero.SetLayer(pLayer);
    g_objHero.CRole::SetCellPos(20, 20);
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    for (int i = 0; i < 12; ++i) {
        CPlayer* p = new CPlayer;
        p->SetID(1300000 + static_cast<OBJID>(i));
        p->CreateRoleView(1 + i % 6, 1);
        pSet->AddPlayer(p, 16 + i % 4 * 2, 16 + i / 4 * 3);
        p->SetLayer(pLayer);
        p->CRole::SetCellPos(16 + i % 4 * 2, 16 + i / 4 * 3);
    }
    g_nStatus = _STATUS_NORMAL;
    kit.Dlg().m_bGameStarted = TRUE;
    const unsigned flips = kit.Flips();
    kit.RunFrames(3);
    EXPECT_EQ(kit.Flips(), flips + 3);
    // The view is centred on the hero: the middle of the screen shows the map.
    const platform::gfx::Surface& screen = kit.Screen();
    EXPECT_NE(screen.Row(384)[512], 0xff000000u);
    if (const char* pszPng = std::getenv("VARNEL_SHELL_FRAME_PNG")) {
        EXPECT_TRUE(kit.SavePng(pszPng));
    }

    while (pSet->GetPlayerAmount() > 0) pSet->DelPlayer(pSet->GetPlayerByIndex(0)->GetRoleId(), TRUE, TRUE);
    g_objHero.SetLayer(nullptr);
    g_objHero.Reset();
    GetGameMap()->Destroy();
    ClearMapInfoCache();
}

}  // namespace

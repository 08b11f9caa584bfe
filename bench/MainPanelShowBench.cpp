// The main panel's displays in the sample client with the game started:
// CDlgMain::Show with both experience bars catching up, nine skill cells
// checked for use, full XP marking the cells, the XP gauge and the battle
// power's digits (goal: at most 0.3 ms a draw); and SaveChatRecord writing
// the character's two settings files with 24 black-listed names, 10 talk
// targets and 50 partners (goal: under 20 ms; the saved flag is cleared
// outside the timing).
#include <benchmark/benchmark.h>

#include "BenchHome.h"

#include <filesystem>
#include <string>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "login/DlgLogin.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Pump.h"
#include "role/RoleStatus.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"

namespace {

// Brings up the main window on a copy of the sample folder, with the game started and a hero named
// Ann, and takes it all down again. Callers must check Ready() before they use the panel.
class MainPanelShowScene {
public:
    MainPanelShowScene() {
        benchkit::CopySampleFolder(m_folder.Path());
        // An empty file is enough to create the Log folder, under which the chat record's path
        // lies.
        m_folder.Write("Log/readme.txt", "");
        platform::clock::UseVirtual(100000, 1700000000);
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        // A constructor can't return a failure, so the result is kept for Ready() and the game
        // isn't started without a window.
        m_bReady = m_dlg.Create(CMyShellDlg::IDD, nullptr);
        if (!m_bReady) return;
        m_nOldStatus = g_nStatus;
        g_nStatus = _STATUS_NORMAL;
        g_objHero.Reset();
        g_objHero.SetName("Ann");
        m_dlg.StartGame();
        // Messages left by the start are handled now, so they don't wait into the measurement.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    ~MainPanelShowScene() {
        // The panel, chat and hero lists are emptied while the window still exists; RealExit and
        // the platform resets follow.
        GetDlgMain().ClearQueuedItems();
        GetChatMsgManager().ClearIgnoreList();
        g_objHero.ClearChatFriends();
        g_objHero.ClearRecentPartners();
        g_objHero.ClearMagic();
        g_objHero.Reset();
        g_nStatus = m_nOldStatus;
        m_dlg.RealExit();
        platform::ui::Reset();
        platform::gfx::ResetForTest();
        platform::clock::UseReal();
        platform::data::ReloadDataLibraries();
    }
    bool Ready() const { return m_bReady; }

private:
    // Declared before the window, so it is destroyed after it and the files outlast the dialog.
    testkit::ClientFolder m_folder;
    CMyShellDlg m_dlg;
    bool m_bReady = false;
    int m_nOldStatus = 0;
};

void BM_MainPanelShowFullBars(benchmark::State& state) {
    MainPanelShowScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the main window did not come up");
        return;
    }
    CHero& hero = g_objHero;
    CDlgMain& panel = GetDlgMain();
    hero.SetLevel(45);
    hero.SetUserAttrib(35, 100);
    hero.AddStatus(StatusMask(102));
    // Nine hero skills on the bar, each usable.
    panel.ClearQueuedItems();
    // A usable cell needs three entries that agree on one id: the hero's magic, the quick slot and
    // the grid item. Slot 2, for example, gets id 7002 and key 3 in column 2 of the grid.
    for (int i = 0; i < CDlgMain::QUICK_SLOT_AMOUNT; ++i) {
        MagicTypeRecord info{};
        info.idMagicType = 7000 + static_cast<DWORD>(i);
        info.dwLevel = 1;
        hero.InsertMagic(new CMagic(info), 0);
        HotkeyInfo entry;
        entry.nSlot = i;
        entry.nType = 2;
        entry.idObject = info.idMagicType;
        entry.nKey = static_cast<DWORD>(i + 1);
        panel.m_vecQuickSlot.push_back(entry);
        panel.m_gridQuick.AddItem(0, i, info.idMagicType, static_cast<DWORD>(i), 2, FALSE);
    }
    const long long llNeed = hero.CheckLevelData(0, 45);
    // One point short of the level's need, so the bar is as full as it gets without reaching the
    // next level. 1000 stands in when the level data gives no positive need.
    const long long llTop = llNeed > 0 ? llNeed - 1 : 1000;
    // One draw before the loop keeps first-time work out of the figures.
    panel.Show();
    for (auto _ : state) {
        state.PauseTiming();
        platform::clock::Advance(20);
        // Both bars catch up from half the experience, a tenth a draw.
        if (hero.m_i64BarExp == 0) {
            // SetExp comes first, so the two bar values written after it stand whatever it does to
            // them. With llTop at 4999 the bar gets 2499 and the step 249 + 1 = 250, about ten
            // draws. The added 1 keeps the step above zero when llTop is under 20.
            hero.SetExp(llTop);
            hero.m_i64BarExp = llTop / 2;
            hero.m_dwBarExpStep = static_cast<DWORD>(llTop / 20 + 1);
        }
        state.ResumeTiming();
        panel.Show();
    }
    state.counters["bar_range"] = panel.m_progressExp.GetMax();
    // The status and attribute 35 were set only for this measurement, so both are taken back.
    hero.ClearStatus(StatusMask(102));
    hero.SetUserAttrib(35, 0);
}
BENCHMARK(BM_MainPanelShowFullBars)->Unit(benchmark::kMicrosecond);

void BM_MainPanelSaveChatRecord(benchmark::State& state) {
    MainPanelShowScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the main window did not come up");
        return;
    }
    // The server name and the hero's name, Ann, are the two folder names in the path loaded below,
    // so they have to agree with it.
    SafeStrCopy(g_szServerName, sizeof g_szServerName, "Spring");
    CDlgMain& panel = GetDlgMain();
    // Loading comes before the lists are filled, so what it reads can't replace the names added
    // next.
    panel.LoadChatRecord("Log/Spring/Ann/Setup.ini");
    for (int i = 0; i < 24; ++i) GetChatMsgManager().AddIgnoreName(("Ignored" + std::to_string(i)).c_str(), 0);
    for (int i = 0; i < 50; ++i) g_objHero.AddChatFriend(("Friend" + std::to_string(i)).c_str(), TRUE);
    for (int i = 0; i < 20; ++i) g_objHero.AddRecentPartner(("Sender" + std::to_string(i)).c_str(), TRUE);
    CDlgChatBar& bar = panel.Members().m_dlgChatBar;
    // Fills the bar to its own limit, so the save has a full target list to write.
    for (int i = 0; i < CDlgChatBar::MAX_TALK_TARGETS; ++i) bar.AddTalkTarget(i, ("Target" + std::to_string(i)).c_str());
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, a pass after the first could find the record already marked as saved and
        // time no writing.
        panel.ClearChatRecordSaved();
        state.ResumeTiming();
        panel.SaveChatRecord();
    }
}
BENCHMARK(BM_MainPanelSaveChatRecord)->Unit(benchmark::kMillisecond);

}  // namespace

// One frame of the corps war status window in the sample client: the whole
// window with its side lists, the tower tip under the cursor and the three
// displayed bars climbing with their repair effects. Goal: under 1 ms a frame.
#include <benchmark/benchmark.h>

#include "BenchHome.h"

#include <filesystem>
#include <memory>

#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "tests/support/ClientFolder.h"
#include "ui/organisation/DlgCorpsWarStatus.h"
#include "views/CorpsWarManager.h"

namespace {

class CorpsWarScene {
public:
    CorpsWarScene() {
        benchkit::CopySampleFolder(m_folder.Path());
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_mgr.reset(CreateNewGuiMgr());
        m_mgr->Init(nullptr, nullptr, 102, "ini/newGui.ini");
        m_mgr->AddWindow(&m_dlg, 0, 0);
        m_dlg.AddChildDlg(&m_dlg.m_dlgPersonalRank);
        m_dlg.AddChildDlg(&m_dlg.m_dlgRankList);
        CCorpsWarManager& war = *GetCorpsWarManager();
        war.OnWarStart();
        war.SetCountdown(2400);
        war.SetHolderSynName("Ember");
        war.SetHeadCounts(46, 38);
        for (int i = 0; i < 5; ++i) {
            war.AddRank("1100 Slate Corbin 0");
            war.AddRank2("960 Ash Torvald 0");
        }
        m_dlg.ShowWindow(SW_SHOW);
        // The cursor rests on the first bar: the tip is drawn every frame.
        RECT rc;
        m_dlg.GetCtrl(CDlgCorpsWarStatus::IDC_SHOWN_BAR)->GetWindowRect(&rc);
        m_mgr->MsgDispatcher(WM_MOUSEMOVE, 0, static_cast<LPARAM>(((rc.top + 4) << 16) | (rc.left + 4)));
        Climb();
    }
    ~CorpsWarScene() {
        m_dlg.ShowWindow(SW_HIDE);
        GetCorpsWarManager()->Reset();
        m_mgr.reset();
        platform::gfx::ResetForTest();
        platform::data::ReloadDataLibraries();
    }
    CorpsWarScene(const CorpsWarScene&) = delete;
    CorpsWarScene& operator=(const CorpsWarScene&) = delete;

    // The towers start at nothing and are repaired to the full: the bars
    // climb for the next hundred frames.
    void Climb() {
        CCorpsWarManager& war = *GetCorpsWarManager();
        war.SetTower1Funds(0);
        war.SetTower2Funds(0);
        war.SetTower3Funds(0);
        m_dlg.ShowWindow(SW_HIDE);
        m_dlg.ShowWindow(SW_SHOW);
        war.SetTower1Funds(200000000);
        war.SetTower2Funds(190000000);
        war.SetTower3Funds(180000000);
        m_dlg.FillHeader();
    }
    CDlgCorpsWarStatus& Dlg() { return m_dlg; }

private:
    testkit::ClientFolder m_folder;
    std::unique_ptr<IDiZarMgr> m_mgr;
    CDlgCorpsWarStatus m_dlg;
};

void BM_CorpsWarStatusFrame(benchmark::State& state) {
    CorpsWarScene scene;
    int nFrame = 0;
    for (auto _ : state) {
        if (++nFrame == 90) {
            state.PauseTiming();
            scene.Climb();
            nFrame = 0;
            state.ResumeTiming();
        }
        scene.Dlg().Show();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CorpsWarStatusFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

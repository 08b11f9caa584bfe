// The main panel's start in the sample client folder: making its window runs
// its OnInitDialog, which registers its member windows with the GUI
// manager (with their pages, holders and the shown bars). The baseline adds
// as many bare template dialogs of the same ids to a GUI manager in the same run.
// Goal: at most 1.5 times the baseline and under 100 ms.
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchHome.h"
#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxBaseWindow.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Messages.h"
#include "tests/support/ClientFolder.h"
#include "ui/main/DlgMain.h"

namespace {

// The ids the panel registers, in its order (the chat bar's channel selector included).
std::vector<int> RegisteredIds(CDlgMain& panel) {
    std::vector<CDlgMain::MemberEntry> members;
    panel.ListMembers(members);
    std::vector<int> ids;
    for (const auto& e : members)
        if (e.pDialog) ids.push_back(e.pDialog->GetTemplateId());
    ids.push_back(174);
    return ids;
}

// Whether the manager holds a window for each of the ids (members may also
// register pages of their own, so the manager can hold more).
bool HoldsEveryMember(const std::vector<CJxBaseWindow*>& windows, const std::vector<int>& ids) {
    std::multiset<int> held;
    for (const CJxBaseWindow* pWnd : windows) held.insert(pWnd->GetID());
    for (int nId : ids) {
        auto it = held.find(nId);
        if (it == held.end()) return false;
        held.erase(it);
    }
    return true;
}

// The sample client folder with a main window for the GUI managers.
class MainPanelBenchScene {
public:
    MainPanelBenchScene() {
        benchkit::CopySampleFolder(m_folder.Path());
        m_home = std::make_unique<benchkit::ScopedHomeFolder>(m_folder.Path());
        platform::clock::UseVirtual(100000, 1700000000);
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_main.CreateEx(0, "bench", "bench", 0, RECT{0, 0, 1024, 768}, nullptr, 102);
    }
    ~MainPanelBenchScene() {
        m_main.DestroyWindow();
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        platform::clock::UseReal();
    }
    std::unique_ptr<IDiZarMgr> NewGuiMgr() {
        std::unique_ptr<IDiZarMgr> mgr(CreateNewGuiMgr());
        mgr->Init(nullptr, m_main.GetSafeHwnd(), 102, "ini/newGui.ini");
        return mgr;
    }

private:
    testkit::ClientFolder m_folder;
    std::unique_ptr<benchkit::ScopedHomeFolder> m_home;
    CWnd m_main;
};

void BM_MainPanelRegistration(benchmark::State& state) {
    MainPanelBenchScene scene;
    size_t nWindows = 0;
    bool bAllHeld = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto mgr = scene.NewGuiMgr();
        auto panel = std::make_unique<CDlgMain>();
        // As in the shell: members that reach for the panel while they set up
        // find this one, not a second panel made on the spot.
        SetCurrentDlgMain(panel.get());
        state.ResumeTiming();
        mgr->AddWindow(panel.get(), 0, 0);
        state.PauseTiming();
        const auto windows = static_cast<CDiZarMgr*>(mgr.get())->GetWindows();
        nWindows = windows.size();
        bAllHeld = HoldsEveryMember(windows, RegisteredIds(*panel));
        mgr.reset();
        panel.reset();  // no longer the current panel either
        CMyDialog::ReleaseAll();
        state.ResumeTiming();
    }
    if (!bAllHeld) state.SkipWithError("the GUI manager does not hold every member of the panel");
    state.counters["windows"] = static_cast<double>(nWindows);
}
BENCHMARK(BM_MainPanelRegistration)->Unit(benchmark::kMillisecond);

void BM_MainPanelRegistrationBaseline(benchmark::State& state) {
    MainPanelBenchScene scene;
    std::vector<int> ids;
    {
        CDlgMain panel;
        ids = RegisteredIds(panel);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto mgr = scene.NewGuiMgr();
        std::vector<std::unique_ptr<CKvDialog>> dialogs;
        dialogs.reserve(ids.size());
        for (int nId : ids) dialogs.push_back(std::make_unique<CKvDialog>(nId));
        state.ResumeTiming();
        for (auto& dlg : dialogs) mgr->AddWindow(dlg.get(), 0, 0);
        state.PauseTiming();
        mgr.reset();
        dialogs.clear();
        state.ResumeTiming();
    }
    state.counters["windows"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_MainPanelRegistrationBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

// The road of a command: frames of 1,000 commands, one of every message kind
// in turn (1124 with a WindowProc body, 1124 with a DispatchCommand2 body,
// 1125, 1126, 1127 with its data tree, 1128 with its tree of a kind that shows
// no box, 1129), posted to the main window and delivered through the queue
// and every dispatch stage with empty bodies; 100 frames make the 100,000
// commands. The baseline posts the same messages and takes them off the queue
// without dispatching them. Goal: a frame of 1,000 commands under 1 ms.
#include <benchmark/benchmark.h>

#include "BenchHome.h"

#include <filesystem>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "items/MultiInfoManager.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "ui/main/DlgMain.h"

namespace {

constexpr int kCommandsPerFrame = 1000;
constexpr int kFrames = 100;
constexpr int kKinds = 7;
constexpr DWORD kIdWindowProc = 7001;  // ids no command uses
constexpr DWORD kIdDispatch2 = 7002;
constexpr DWORD kIdTree = 7003;
constexpr DWORD kIdCommand2 = 7004;
constexpr DWORD kConfirmKindNoBox = 100000;

void EmptyBody(CMyShellDlg&, DWORD) {}

class CommandBenchScene {
public:
    CommandBenchScene() {
        benchkit::CopySampleFolder(m_folder.Path());
        platform::clock::UseVirtual(100000, 1700000000);
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_bReady = m_dlg.Create(CMyShellDlg::IDD, nullptr) != FALSE;
        CCommandTable& table = GetCommandTable();
        Set(table, CMD_STAGE_WINDOWPROC, kIdWindowProc);
        Set(table, CMD_STAGE_MYMESSAGE, kIdWindowProc);
        Set(table, CMD_STAGE_DISPATCH2, kIdDispatch2);
        Set(table, CMD_STAGE_MYMESSAGE2, kIdDispatch2);
        m_data["nValue"].SetInt(1);
        platform::ui::Pump();  // what the start-up posted
    }
    ~CommandBenchScene() {
        CCommandTable& table = GetCommandTable();
        for (int i = m_nOld - 1; i >= 0; --i) table.SetBody(m_aOld[i].nStage, m_aOld[i].dwId, m_aOld[i].pBody);
        m_dlg.RealExit();
        platform::ui::Reset();
        platform::gfx::ResetForTest();
        platform::clock::UseReal();
        platform::data::ReloadDataLibraries();
    }
    bool Ready() const { return m_bReady; }

    // Posts one frame of commands the way the modules post them.
    void PostFrame() {
        for (int i = 0; i < kCommandsPerFrame; ++i) {
            switch (i % kKinds) {
            case 0: PostCmd(kIdWindowProc, i); break;
            case 1: PostCmd(kIdDispatch2, i); break;
            case 2: PostCmd1125(0, i); break;
            case 3: PostCmd1126(0, i); break;
            case 4: PostCmdData(kIdTree, m_data); break;
            case 5: PostCmdData1128(m_data, kConfirmKindNoBox); break;
            default: PostCmd1129(kIdCommand2); break;
            }
        }
    }
    // The same messages posted bare (a fixed handle for the trees).
    void PostFrameBare() {
        HWND hwnd = m_dlg.GetSafeHwnd();
        static constexpr UINT kMessages[kKinds] = {WM_MY_MESSAGE, WM_MY_MESSAGE, WM_MY_SYNJOB, WM_MY_NOTICE,
                                                   WM_MY_DATA,    WM_MY_CONFIRM, WM_MY_COMMAND2};
        static constexpr WPARAM kParams[kKinds] = {kIdWindowProc, kIdDispatch2, 0, 0, kIdTree, kConfirmKindNoBox,
                                                   kIdCommand2};
        for (int i = 0; i < kCommandsPerFrame; ++i)
            PostMessageA(hwnd, kMessages[i % kKinds], kParams[i % kKinds], static_cast<LPARAM>(i));
    }
    // Takes the bare messages off the queue without dispatching them.
    int RetrieveBare() {
        MSG msg{};
        int n = 0;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ++n;
        return n;
    }
    size_t StoredTrees() const { return GetMultiInfoManager()->GetStoredAmount(); }

private:
    void Set(CCommandTable& table, int nStage, DWORD dwId) {
        m_aOld[m_nOld++] = {nStage, dwId, table.SetBody(nStage, dwId, EmptyBody)};
    }
    struct Old {
        int nStage;
        DWORD dwId;
        CommandBody pBody;
    };
    testkit::ClientFolder m_folder;
    CMyShellDlg m_dlg;
    CMyData m_data;
    Old m_aOld[4] = {};
    int m_nOld = 0;
    bool m_bReady = false;
};

void BM_CommandFrameThroughAllStages(benchmark::State& state) {
    CommandBenchScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the main window did not come up");
        return;
    }
    const size_t nTrees = scene.StoredTrees();
    int nDelivered = 0;
    for (auto _ : state) {
        scene.PostFrame();
        nDelivered += platform::ui::Pump();
    }
    if (scene.StoredTrees() != nTrees) state.SkipWithError("a data tree was not released");
    if (nDelivered < static_cast<int>(state.iterations()) * kCommandsPerFrame)
        state.SkipWithError("not every command was delivered");
    state.SetItemsProcessed(state.iterations() * kCommandsPerFrame);
    state.counters["per_command"] = benchmark::Counter(
        kCommandsPerFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CommandFrameThroughAllStages)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_CommandFrameBarePostAndRetrieve(benchmark::State& state) {
    CommandBenchScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the main window did not come up");
        return;
    }
    int nTaken = 0;
    for (auto _ : state) {
        scene.PostFrameBare();
        nTaken += scene.RetrieveBare();
    }
    if (nTaken < static_cast<int>(state.iterations()) * kCommandsPerFrame)
        state.SkipWithError("not every message was taken");
    state.SetItemsProcessed(state.iterations() * kCommandsPerFrame);
    state.counters["per_command"] = benchmark::Counter(
        kCommandsPerFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CommandFrameBarePostAndRetrieve)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

// The per-frame work of both dialog bases with 20 open dialogs over the GUI
// library and 5 open framework dialogs: the pop-up and command queue steps of
// both bases (the framework's first), alone, with the dialog drawing pass
// (the framework dialogs, then the GUI manager's windows), and with the main
// window's three interface passes. The baseline is the GUI manager's ShowAll
// of the same dialogs. Goals: the frame at most 1.5 times the baseline and
// under 4 ms on one core.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchHome.h"
#include "base/PostCmd.h"
#include "gui/GuiConfig.h"
#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGuiDialogs = 20;
constexpr int kMfcDialogs = 5;
constexpr int kFirstGuiId = 9100;
constexpr int kFirstMfcId = 9200;

class DialogBenchFolder {
public:
    DialogBenchFolder() : m_path(fs::temp_directory_path() / ("varnel_dialog_bench_" + std::to_string(::getpid()))) {
        fs::create_directories(m_path / "res");
        fs::create_directories(m_path / "ini");
        fs::create_directories(m_path / "ani");
        std::string ani = "[DlgSkin]\nFrames=1\nFrame0=#FF304050 200x120\n[CtrlSkin]\nFrames=1\nFrame0=#FF406080 60x20\n";
        std::string newGui;
        std::string gui;
        for (int i = 0; i < kGuiDialogs; ++i) {
            const int id = kFirstGuiId + i;
            std::string dlg = "DIALOG " + std::to_string(id) + " " + std::to_string(20 + (i % 5) * 200) + " " +
                              std::to_string(20 + (i / 5) * 180) + " 190 160\n";
            for (int c = 1; c <= 6; ++c) {
                dlg += "CTRL " + std::to_string(c) + " " + (c % 2 ? "button" : "static") + " 10 " +
                       std::to_string(c * 22) + " 120 20 \"Ctrl " + std::to_string(c) + "\"\n";
                newGui += "[" + std::to_string(id) + "-" + std::to_string(c) + "]\nAniSection=CtrlSkin\n";
            }
            Write("res/" + std::to_string(id) + ".dlg", dlg + "END\n");
            newGui += "[" + std::to_string(id) + "]\nAniSection=DlgSkin\n";
            // the first dialog is exempt: a show command that names it stays queued every frame
            if (i == 0) newGui += "Exempt=1\n";
        }
        for (int i = 0; i < kMfcDialogs; ++i) {
            const int id = kFirstMfcId + i;
            Write("res/" + std::to_string(id) + ".dlg", "DIALOG " + std::to_string(id) + " " +
                                                            std::to_string(20 + i * 200) + " 600 190 120\n"
                                                            "CTRL 1 button 10 10 60 20 \"OK\"\nEND\n");
            gui += "[0-" + std::to_string(id) + "]\nx=-1\ny=-1\nw=-1\nh=-1\nAniSection=DlgSkin\n";
        }
        Write("ini/newGui.ini", newGui);
        Write("ini/GUI.ini", gui);
        Write("ini/AniGroup.ini", "");
        Write("ani/Control.Ani", ani);
    }
    ~DialogBenchFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    void Write(const std::string& name, const std::string& text) {
        std::ofstream out(m_path / name, std::ios::binary);
        out << text;
    }
    fs::path m_path;
};

struct BenchDialogOwner {
    void Open() {}
};

// The dialogs of one benchmark run, shown and registered as in the game.
class DialogBenchScene {
public:
    DialogBenchScene() : m_home(m_folder.Path()) {
        // on the process clock of its own, so that the queue's delays pass at once
        platform::clock::UseVirtual(100000, 1700000000);
        platform::gfx::ResetForTest();
        platform::data::ReloadDataLibraries();
        g_objGuiConfig.Reload();
        m_main.CreateEx(0, "bench", "bench", 0, RECT{0, 0, 1024, 768}, nullptr, 102);
        m_main.ShowWindow(SW_SHOW);
        g_hwnd = m_main.GetSafeHwnd();
        // The main window object owns the GUI manager the passes draw with.
        m_shell = std::make_unique<CMyShellDlg>();
        m_mgr = m_shell->GetGuiMgr();
        m_mgr->Init(nullptr, m_main.GetSafeHwnd(), 102, "ini/newGui.ini");
        for (int i = 0; i < kGuiDialogs; ++i) {
            auto dlg = std::make_unique<CKvDialog>(kFirstGuiId + i);
            m_mgr->AddWindow(dlg.get(), 0, 0);
            dlg->ShowWindow(SW_SHOW);
            CKvDialog::RegisterDialog(dlg->GetID(), new CWindowHolder(&BenchDialogOwner::Open, &m_owner, nullptr, dlg.get()));
            m_gui.push_back(std::move(dlg));
        }
        for (int i = 0; i < kMfcDialogs; ++i) {
            auto dlg = std::make_unique<CMyDialog>(kFirstMfcId + i, &m_main);
            dlg->RegisterDialog(kFirstMfcId + i, &m_main, 1);
            dlg->EnableWindow(TRUE);
            m_mfc.push_back(std::move(dlg));
        }
        WindowCmd* stays = CKvDialog::CreateCmd(WINDOW_CMD_SHOW, 0);
        CKvDialog::AddCmdWindow(stays, m_gui[0].get());
        CKvDialog::PushCmd(stays);
        platform::clock::Advance(1000);
    }
    ~DialogBenchScene() {
        CKvDialog::ReleaseAll();
        CKvDialog::LoopExecuteCmd();  // the emptied command goes
        m_mfc.clear();
        m_gui.clear();
        m_shell.reset();
        m_mgr = nullptr;
        DestroyScreenEffect();
        g_hwnd = nullptr;
        m_main.DestroyWindow();
        platform::clock::UseReal();
    }
    IDiZarMgr* Mgr() { return m_mgr; }
    CMyShellDlg& Shell() { return *m_shell; }

    static void QueueSteps() {
        CMyDialog::LoopPopWindow();
        CMyDialog::LoopExecuteCmd();
        CKvDialog::LoopPopWindow();
        CKvDialog::LoopExecuteCmd();
    }

private:
    DialogBenchFolder m_folder;
    benchkit::ScopedHomeFolder m_home;
    CWnd m_main;
    std::unique_ptr<CMyShellDlg> m_shell;
    IDiZarMgr* m_mgr = nullptr;
    BenchDialogOwner m_owner;
    std::vector<std::unique_ptr<CKvDialog>> m_gui;
    std::vector<std::unique_ptr<CMyDialog>> m_mfc;
};

void BM_DialogShowAllBaseline(benchmark::State& state) {
    DialogBenchScene scene;
    for (auto _ : state) {
        scene.Mgr()->ShowAll();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DialogShowAllBaseline)->Unit(benchmark::kMicrosecond);

void BM_DialogQueueSteps(benchmark::State& state) {
    DialogBenchScene scene;
    for (auto _ : state) {
        DialogBenchScene::QueueSteps();
        benchmark::ClobberMemory();
    }
    if (CKvDialog::GetCmdQueue().size() != 1) state.SkipWithError("the queued commands did not stay");
}
BENCHMARK(BM_DialogQueueSteps)->Unit(benchmark::kMicrosecond);

void BM_DialogFrame(benchmark::State& state) {
    DialogBenchScene scene;
    for (auto _ : state) {
        DialogBenchScene::QueueSteps();
        CMyDialog::ShowAllDialogs();
        scene.Mgr()->ShowAll();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DialogFrame)->Unit(benchmark::kMicrosecond);

// The drawn game frame's interface work: both queue steps, then the three
// passes (controls, dialogs with the GUI manager's windows, on-screen information).
void BM_DialogInterfacePasses(benchmark::State& state) {
    DialogBenchScene scene;
    for (auto _ : state) {
        DialogBenchScene::QueueSteps();
        scene.Shell().ShowUICtrl();
        scene.Shell().ShowUIDialog();
        scene.Shell().ShowUIOtherInfo();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DialogInterfacePasses)->Unit(benchmark::kMicrosecond);

}  // namespace

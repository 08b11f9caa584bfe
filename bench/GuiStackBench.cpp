// Showing and hiding among the GUI manager's 400 registered windows, as the
// main panel has them: a control (no registered window: its show moves
// nothing) and a registered window (its show takes it to the top of its
// layer). The baseline is the control's show and hide plus what each show
// paid the old way, a search of the 400-window list that finds nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchHome.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxBaseWindow.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRegisteredWindows = 400;

class GuiStack {
public:
    GuiStack() {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("varnel-stackbench-" + std::to_string(rd()));
        fs::create_directories(m_path / "ini");
        m_home = std::make_unique<benchkit::ScopedHomeFolder>(m_path.string());
        m_mgr = std::make_unique<CDiZarMgr>();
        m_mgr->Init(nullptr, nullptr, 102, "ini/newGui.ini");
        for (int i = 0; i < kRegisteredWindows; ++i) {
            m_windows.push_back(std::make_unique<CJxBaseWindow>());
            m_mgr->AddWindow(m_windows.back().get(), 0, 0);
            m_windows.back()->ShowWindow(SW_SHOW);
        }
        m_control.Init(m_mgr.get());
    }
    ~GuiStack() {
        m_windows.clear();
        m_mgr.reset();
        m_home.reset();
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    CJxBaseWindow& Control() { return m_control; }
    CJxBaseWindow& Window(int i) { return *m_windows[static_cast<size_t>(i)]; }

private:
    fs::path m_path;
    std::unique_ptr<benchkit::ScopedHomeFolder> m_home;
    CJxBaseWindow m_control;
    std::unique_ptr<CDiZarMgr> m_mgr;
    std::vector<std::unique_ptr<CJxBaseWindow>> m_windows;
};

void BM_GuiShowControlAmong400Windows(benchmark::State& state) {
    GuiStack stack;
    for (auto _ : state) {
        stack.Control().ShowWindow(SW_HIDE);
        stack.Control().ShowWindow(SW_SHOW);
    }
}
BENCHMARK(BM_GuiShowControlAmong400Windows);

void BM_GuiShowControlListSearchBaseline(benchmark::State& state) {
    GuiStack stack;
    struct Slot {
        CJxBaseWindow* pWnd;
        int nTopMost;
        unsigned nOrder;
    };
    std::vector<Slot> slots;
    for (int i = 0; i < kRegisteredWindows; ++i) slots.push_back(Slot{&stack.Window(i), 0, static_cast<unsigned>(i)});
    CJxBaseWindow* control = &stack.Control();
    for (auto _ : state) {
        control->ShowWindow(SW_HIDE);
        control->ShowWindow(SW_SHOW);
        benchmark::DoNotOptimize(
            std::find_if(slots.begin(), slots.end(), [control](const Slot& s) { return s.pWnd == control; }));
    }
}
BENCHMARK(BM_GuiShowControlListSearchBaseline);

// A window from the middle of the stack hidden and shown again, to the top.
void BM_GuiShowWindowAmong400Windows(benchmark::State& state) {
    GuiStack stack;
    int next = 0;
    for (auto _ : state) {
        CJxBaseWindow& window = stack.Window(next);
        next = (next + 7) % kRegisteredWindows;
        window.ShowWindow(SW_HIDE);
        window.ShowWindow(SW_SHOW);
    }
}
BENCHMARK(BM_GuiShowWindowAmong400Windows);

}  // namespace

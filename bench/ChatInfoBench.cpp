// The chat lines of one frame: the chat window pass over 20 markup lines
// (colour segments, a link item, a face) and the notice pass over 3 notices
// (goal: within 1 ms of the 20 ms frame), against drawing the same 23 texts
// with ShowString alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchHome.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"

namespace {

// Times the two drawing passes of the shared chat manager over fixed content, and plain text
// drawing of comparable strings as a yardstick. A temporary folder supplies the texts and
// animations; the data libraries are reloaded from it before the line class is initialised and the
// manager is filled. The manager and the libraries outlive the benchmark, so it clears the lines
// and reloads the libraries at its end. Both benchmarks take their counts and notice texts from
// the same helpers.
constexpr int kChatInfoLines = 20;
constexpr int kChatInfoNotices = 3;

class ChatInfoFolder {
public:
    ChatInfoFolder() {
        std::random_device rd;
        // The random suffix keeps runs at the same time from sharing, and deleting, one folder.
        m_path = std::filesystem::temp_directory_path() / ("varnel-chatinfobench-" + std::to_string(rd()));
        std::filesystem::create_directories(m_path / "data/text");
        std::filesystem::create_directories(m_path / "data/roledata");
        std::filesystem::create_directories(m_path / "ani");
        // Each row is a number, a tab and a text. The spaces around "to" and "says:" belong to the
        // texts, and the baseline strings repeat these words.
        Write("data/text/chat.txt", "100017\t to \n100018\t says: \n100026\teveryone\n300336\t2\n151000\t16\n151001\t16\n");
        Write("data/roledata/78.tsv", "Name\tTitle\nsmile\tSmile\n");
        Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\nQueryInfo79\t0\tani/Emote.ani\t{1}\n");
        Write("ani/Emote.ani", "[Smile]\nFrames=2\nFrame0=#FFF0D23C 20x20\nFrame1=#FFF0C828 20x20\n");
        Write("ani/control.ani",
              "[ChatChannel00]\nFrame0=#FFC83C3C 16x16\n\n[ChatChannel01]\nFrame0=#FFE6E6E6 16x16\n");
    }
    ~ChatInfoFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    void Write(const char* pszRelative, const char* pszText) {
        // Creates no directories, so the constructor makes them first. Binary mode writes the
        // newlines as given.
        std::ofstream out(m_path / pszRelative, std::ios::binary);
        out << pszText;
    }
    std::filesystem::path m_path;
};

std::string MarkupLine(int i) {
    // For i = 3 this gives "</ffff00>[/4/1003=Sword]</ffffff> sold by the gate #00 </00ff00>today
    // 3"; the number in the link and the tail make each line different.
    return "</ffff00>[/4/" + std::to_string(1000 + i) + "=Sword]</ffffff> sold by the gate #00 </00ff00>today " +
           std::to_string(i);
}

std::string NoticeText(int i) { return "The castle gates open in " + std::to_string(i + 1) + " minutes"; }

// Fills the manager with the lines and notices; the chat window lays out
// 20 rows of font size 14.
void FillChatInfo() {
    CChatMsgManager& mgr = g_objChatMsgManager;
    // The benchmark library may call the function several times to settle the iteration count, so
    // lines of an earlier call must go first.
    mgr.ClearLines(1);
    CChatMsgManager::ChatLayout layout;
    layout.nLeft = 5;
    layout.nTop = 700;
    layout.usCharWidth = 7;
    layout.usFontSize = 14;
    mgr.SetLayout(CChatMsgManager::LAYOUT_WINDOW, layout);
    mgr.SetWindowPos(POINT{5, 700}, 715);
    mgr.SetVisibleLineCount(kChatInfoLines);
    mgr.SetCurrentChannel(2000);
    for (int i = 0; i < kChatInfoLines; ++i)
        mgr.AddTalkMsg(("Player" + std::to_string(i)).c_str(), "ALLUSERS", nullptr, MarkupLine(i).c_str(), 0xFFFFFFFF, 0,
                       2007, 0, 1);
    for (int i = 0; i < kChatInfoNotices; ++i) mgr.AddMsg(NoticeText(i).c_str(), 2005, 0xFFFF0000, 0, 0, 0);
}

// Gives each notice the current tick, so its age starts near zero in each iteration however long
// the run lasts. A null line is passed over.
void KeepNoticesFresh() {
    CChatMsgManager& mgr = g_objChatMsgManager;
    const DWORD dwNow = timeGetTime();
    for (int i = 0; i < mgr.GetRecentNotices().nCount; ++i)
        if (CChatLine* pLine = mgr.GetRecentLine(mgr.GetRecentNotices(), i)) pLine->dwCreateTick = dwNow;
}

void BM_ShowChatInfoFrame(benchmark::State& state) {
    ChatInfoFolder folder;
    // Declared after the folder and so destroyed before it: the home setting ends before the
    // directory is deleted.
    benchkit::ScopedHomeFolder home(folder.Path());
    platform::data::ReloadDataLibraries();
    platform::gfx::ResetForTest();
    CChatLine::Init();
    FillChatInfo();
    CChatMsgManager& mgr = g_objChatMsgManager;
    for (auto _ : state) {
        // Runs inside the timed loop, so its small cost is part of the reported frame.
        KeepNoticesFresh();
        mgr.SetHoveredLink(nullptr);
        mgr.ShowChatInfo(0, 0);
        mgr.ShowChatInfo(0, 1);
        benchmark::ClobberMemory();
    }
    // Read before the lines are cleared, so the report shows how many lines and notices the
    // manager really held.
    state.counters["lines"] = mgr.GetRecentLines().nCount;
    state.counters["notices"] = mgr.GetRecentNotices().nCount;
    mgr.ClearLines(1);
    mgr.SetVisibleLineCount(0);
    mgr.SetMaxVisibleLines(20);
    platform::data::ReloadDataLibraries();
    CChatLine::Init();
}
BENCHMARK(BM_ShowChatInfoFrame)->Unit(benchmark::kMicrosecond);

// The baseline: the same 23 texts, each drawn once with ShowString.
void BM_ShowChatInfoShowStringOnly(benchmark::State& state) {
    platform::gfx::ResetForTest();
    std::vector<std::string> texts;
    // The text of a chat line without its markup: for i = 2, "[Player2] to everyone says: [Sword]
    // sold by the gate #00 today 2". The face stays as the characters #00.
    for (int i = 0; i < kChatInfoLines; ++i) texts.push_back("[Player" + std::to_string(i) + "] to everyone says: [Sword] sold by the gate #00 today " +
                        std::to_string(i));
    for (int i = 0; i < kChatInfoNotices; ++i) texts.push_back(NoticeText(i));
    for (auto _ : state) {
        // Rows are 20 pixels apart, so the 23 texts run from y = 20 to y = 460.
        int y = 20;
        for (const std::string& text : texts) {
            CMyBitmap::ShowString(5, y, 0xFFFFFFFF, text.c_str(), nullptr, 14);
            y += 20;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShowChatInfoShowStringOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

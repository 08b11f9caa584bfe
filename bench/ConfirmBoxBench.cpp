// One frame of the universal confirm box in the sample client: the dialog
// with its buttons, then its message of 255 bytes (single- and double-byte
// text mixed) wrapped at 22 columns with 5 highlighted parts searched in
// every line. The baseline draws the same lines, already cut, without the
// wrapping or the highlight search, in the same run; "ratio_to_lines" is the
// frame over the baseline. Goals: at most 3 times the baseline, under 0.1 ms.
#include <benchmark/benchmark.h>

#include "BenchHome.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/MyData.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/DiZarMgr.h"
#include "tests/support/ClientFolder.h"
#include "ui/system/DlgConfirm.h"

namespace {

// The 255 bytes of the message: words and double-byte runs.
std::string MixedText() {
    std::string text;
    const char* const pieces[] = {"Trade ", "金币", " 500 ", "给", " Ann ", "换取", " sword+5 ", "和", " gems "};
    for (size_t i = 0; text.size() < 255; ++i) text += pieces[i % 9];
    while (text.size() > 255) text.pop_back();
    // Never end on a lead byte alone.
    if (static_cast<unsigned char>(text.back()) >= 0x81) text.pop_back();
    return text;
}

class ConfirmBoxScene {
public:
    ConfirmBoxScene() {
        benchkit::CopySampleFolder(m_folder.Path());
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_mgr.reset(CreateNewGuiMgr());
        m_mgr->Init(nullptr, nullptr, 102, "ini/newGui.ini");
        m_mgr->AddWindow(&GetDlgConfirm(), 0, 1);
        CMyData data;
        data["strTextCFM"].SetString(MixedText().c_str());
        const char* const highlights[] = {"500", "Ann", "sword+5", "金币", "gems"};
        data["SSpecTextNumCFM"].SetInt(5);
        for (int i = 0; i < 5; ++i) {
            data["SSpecTextCFM"].Item(i).SetString(highlights[i]);
            data["SSpecTextColorArrayCFM"].Item(i).SetInt(0xFF0000);
        }
        data["PostCmdOkIdCFM"].SetInt(500);
        GetDlgConfirm().OnRequest(100001, &data);
    }
    ~ConfirmBoxScene() {
        GetDlgConfirm().ShowWindow(SW_HIDE);
        m_mgr.reset();
        platform::gfx::ResetForTest();
        platform::data::ReloadDataLibraries();
    }
    ConfirmBoxScene(const ConfirmBoxScene&) = delete;
    ConfirmBoxScene& operator=(const ConfirmBoxScene&) = delete;

private:
    testkit::ClientFolder m_folder;
    std::unique_ptr<IDiZarMgr> m_mgr;
};

// The lines the box draws, cut once beforehand.
std::vector<std::string> CutLines() {
    std::vector<std::string> lines;
    const std::string text = MixedText();
    size_t nStart = 0;
    while (nStart < text.size()) {
        size_t n = 0;
        while (nStart + n < text.size() && n < 22) {
            const size_t nStep = static_cast<unsigned char>(text[nStart + n]) >= 0x81 ? 2 : 1;
            if (n + nStep > 22) break;
            n += nStep;
        }
        lines.push_back(text.substr(nStart, n));
        nStart += n;
    }
    return lines;
}

void DrawCutLines(const std::vector<std::string>& lines, POINT box) {
    int y = box.y + CDlgConfirm::TEXT_TOP;
    for (const std::string& line : lines) {
        CMyBitmap::ShowString(box.x + CDlgConfirm::TEXT_LEFT, y, 0xFFFFFF00, line.c_str(), nullptr, 16);
        y += 16;
    }
}

double MeanMicroseconds(int nRuns, const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < nRuns; ++i) step();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / nRuns;
}

void BM_ConfirmBoxFrame(benchmark::State& state) {
    ConfirmBoxScene scene;
    CDlgConfirm& box = GetDlgConfirm();
    const std::vector<std::string> lines = CutLines();
    const POINT pos = box.GetPos();
    for (auto _ : state) {
        box.Show();
        benchmark::ClobberMemory();
    }
    // The baseline and the frame again, side by side, for the ratio.
    constexpr int kRuns = 2000;
    const double dLines = MeanMicroseconds(kRuns, [&] { DrawCutLines(lines, pos); });
    const double dFrame = MeanMicroseconds(kRuns, [&] { box.Show(); });
    state.counters["lines_us"] = dLines;
    state.counters["frame_us"] = dFrame;
    state.counters["ratio_to_lines"] = dLines > 0 ? dFrame / dLines : 0;
}
BENCHMARK(BM_ConfirmBoxFrame)->Unit(benchmark::kMicrosecond);

void BM_ConfirmBoxLinesBaseline(benchmark::State& state) {
    ConfirmBoxScene scene;
    const std::vector<std::string> lines = CutLines();
    const POINT box = GetDlgConfirm().GetPos();
    for (auto _ : state) {
        DrawCutLines(lines, box);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConfirmBoxLinesBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

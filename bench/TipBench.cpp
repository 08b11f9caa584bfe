// Tooltip drawing: the item tooltip of a fully filled equipment item (30
// lines) every frame against drawing the same 30 lines with ShowString alone
// (goal: at most 1.5 times the baseline, under 1 ms on one core), and a tip
// box of 30 rich lines laid out and drawn (goal: under 1 ms).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchHome.h"
#include "gui/TipBox.h"
#include "items/Item.h"
#include "platform/core/Log.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "shell/ItemTip.h"
#include "shell/MyShellDlg.h"

namespace {

// A home folder whose text table gives every text the tooltip asks for a line
// of ordinary length, so the tip and the baseline draw real glyphs.
class TipTextFolder {
public:
    TipTextFolder() {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() / ("varnel-tipbench-" + std::to_string(rd()));
        std::filesystem::create_directories(m_path / "data/text");
    }
    ~TipTextFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }
    // Writes a text for each id in ids and loads the table again.
    void Write(const std::set<unsigned>& ids) {
        std::ofstream out(m_path / "data/text/tip.txt", std::ios::binary);
        for (unsigned id : ids) out << id << "\tItem attribute bonus %d\n";
        out.close();
        platform::data::ReloadDataLibraries();
    }

private:
    std::filesystem::path m_path;
};

// Runs draw once, collects the ids of the texts it found missing and writes them.
template <typename Draw>
void FillMissingTexts(TipTextFolder& folder, Draw draw) {
    std::set<unsigned> ids;
    platform::SetLogSink([&ids](const char* text) {
        unsigned id = 0;
        if (std::sscanf(text, "GetStr: no text %u", &id) == 1) ids.insert(id);
    });
    platform::data::ReloadDataLibraries();
    draw();
    platform::SetLogSink(nullptr);
    folder.Write(ids);
}

// Equipment with the values of 30 lines.
void FillEquipment(CItem& item) {
    item.SetName("Dragon scale blade");
    ItemTipValues& v = item.m_objTip;
    v.ucLevel = 70;
    for (WORD& r : v.usRequire) r = 50;
    v.dwValue240110 = 10;
    v.usPair10090[0] = 300;
    v.usPair10090[1] = 250;
    v.usValue10091 = 11;
    v.usPair10094[0] = 5;
    v.usPair10094[1] = 9;
    v.usValue10093 = 45;
    v.dwValue10097 = 12;
    v.usValue10098 = 13;
    v.sValue340000 = 3;
    v.dwValue10145 = 14;
    v.strInscription = "Forged by the north smith";
    v.usValue10096 = 15;
    v.dwValue10119 = 16;
    v.usValue10099 = 17;
    v.bAdditionRecord = TRUE;
    for (int i = 0; i < 9; ++i) v.nAddition[i] = i + 1;
    v.bProgress = TRUE;
    v.fProgressRatio = 0.5f;
    v.strDesc = "A blade of dragon scales, sharp beyond compare.";
    item.m_ucAdditionLevel = 7;
    item.m_dwData2 = 200;
    item.m_ucAttr[0] = 255;
    item.m_ucAttr[1] = 255;
    item.m_nDurability = 4000;
    item.m_nMaxDurability = 5000;
    item.m_ucMonopoly = 2 | 32 | 1;
    item.m_ucProperty = 2;
}

void BM_ItemTipFullEquipment(benchmark::State& state) {
    TipTextFolder folder;
    benchkit::ScopedHomeFolder home(folder.Path());
    platform::gfx::ResetForTest();
    CMyShellDlg dlg;
    CItem item(1, 1010004);
    FillEquipment(item);
    FillMissingTexts(folder, [&] { dlg.ShowItemTip(&item, 0, 1, 0, 600, 200); });
    for (auto _ : state) {
        dlg.ShowItemTip(&item, 0, 1, 0, 600, 200);
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = dlg.m_nLastTipLines;
    state.counters["w"] = dlg.m_nTipWidth;
    state.counters["h"] = dlg.m_nTipHeight;
}
BENCHMARK(BM_ItemTipFullEquipment);

// The baseline: the same lines drawn with ShowString only.
void BM_ItemTipLinesShowStringOnly(benchmark::State& state) {
    TipTextFolder folder;
    benchkit::ScopedHomeFolder home(folder.Path());
    platform::gfx::ResetForTest();
    CMyShellDlg dlg;
    CItem item(1, 1010004);
    FillEquipment(item);
    FillMissingTexts(folder, [&] { dlg.ShowItemTip(&item, 0, 1, 0, 600, 200); });
    ItemTipLines lines;
    BuildItemTipLines(item, 0, FALSE, 0, lines);
    for (auto _ : state) {
        for (int i = 0; i < lines.nAmount; ++i)
            CMyBitmap::ShowString(400, 200 + i * 14, lines.dwColor[i], lines.szLine[i]);
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = lines.nAmount;
    int chars = 0;
    for (int i = 0; i < lines.nAmount; ++i) chars += static_cast<int>(std::strlen(lines.szLine[i]));
    state.counters["chars"] = chars;
}
BENCHMARK(BM_ItemTipLinesShowStringOnly);

void BM_TipBoxLayout30RichLines(benchmark::State& state) {
    platform::gfx::ResetForTest();
    for (auto _ : state) {
        CTipBox box;
        box.m_nBgStyle = 0;
        box.AddSection(CMyPos{100, 100}, 0x80000000, 300, 0, 1);
        for (int i = 0; i < 30; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "</#R>Line</D> %d of the </#G>rich tip</D>", i);
            box.AddRichText(line, 0xffffffff, 0, 12);
        }
        box.Layout(FALSE);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TipBoxLayout30RichLines);

}  // namespace

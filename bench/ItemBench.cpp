// Item speeds: loading a catalogue of 30,000 type records against the line
// table's read of the same scrambled file (goal: at most 2.0 times it), and
// drawing 40 icons with smelt marks a frame (budget: 0.5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/LineTable.h"
#include "base/ScrambledFile.h"
#include "bench/BenchHome.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/support/ScrambledData.h"

namespace {

namespace fs = std::filesystem;

// Shared by the file's writer and both load checks, so the records written and the amounts
// expected change together.
constexpr int kRecords = 30000;

// A home folder with a 30,000-record type file and the icon pictures, made once.
class ItemBenchFolder {
public:
    ItemBenchFolder() {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("varnel-itembench-" + std::to_string(rd()));
        // The folders must exist before Write is called, since an ofstream creates a file but not
        // its parent folders.
        fs::create_directories(m_path / "ini");
        fs::create_directories(m_path / "ani");
        fs::create_directories(m_path / "data/roledata");
        std::string text = "Amount=" + std::to_string(kRecords) + "\r\n";
        for (int i = 0; i < kRecords; ++i) {
            // A third of the names repeat; every record has its 50 fields.
            text += std::to_string(100000 + i) + " Item" + std::to_string(i % 20000);
            // Id and name are fields 0 and 1, this loop adds 47 numbers as fields 2 to 48, and the
            // remark is the 50th.
            for (int f = 2; f < 49; ++f) text += " " + std::to_string((i + f) % 300);
            text += " remark\r\n";
        }
        Write("ini/itemtype.dat", testkit::Scramble(text, GetScrambleSeed()));
        std::string ani;
        // Counting from 10 keeps the colour at eight hex digits: i = 3 gives "#FFFF1300".
        for (int i = 0; i < 10; ++i) ani += "[Smelt_" + std::to_string(i) + "Pic]\nFrame0=#FFFF" + std::to_string(10 + i) + "00 12x16\n";
        ani += "[Smelt_PlusPic]\nFrame0=#FFFFFFFF 10x16\n[Item111005]\nFrame0=#FFC08040 64x64\n";
        Write("ani/Control.ANI", ani);
        // With the type id 111005 in place of {1}, the title names the [Item111005] section
        // written above.
        Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\nQueryAni68\t0\tani/Control.ANI\tItem{1}\n");
    }
    ~ItemBenchFolder() {
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    // Binary mode keeps the scrambled bytes and the "\r\n" line ends exactly as built, with no
    // newline translation.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream out(m_path / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path m_path;
};

// Built on the first call and shared by the benchmarks after it, so the 30,000 records are
// generated once, outside the timed loops; the folder is removed at program exit.
ItemBenchFolder& Folder() {
    static ItemBenchFolder folder;
    return folder;
}

void BM_ItemTypeLineTableRead(benchmark::State& state) {
    benchkit::ScopedHomeFolder home(Folder().Path());
    for (auto _ : state) {
        CLineTable table;
        // The "Amount=" line counts as a row too, hence 30,001 rows for 30,000 records.
        if (!table.Load("ini/itemtype.dat", 1, ' ') || table.GetRowAmount() != kRecords + 1) {
            state.SkipWithError("the file did not read whole");
            break;
        }
        benchmark::DoNotOptimize(table.GetRowAmount());
    }
}
BENCHMARK(BM_ItemTypeLineTableRead)->Unit(benchmark::kMillisecond);

void BM_ItemTypeCatalogueLoad(benchmark::State& state) {
    benchkit::ScopedHomeFolder home(Folder().Path());
    for (auto _ : state) {
        // A new object for each iteration makes every pass a load from empty, with its destruction
        // timed as well.
        CItemTypeData data;
        data.Load("ini/itemtype.dat", nullptr);
        // Names repeat from record 20,000 on (i % 20000), so 30,000 types share 20,000 distinct
        // names.
        if (data.GetTypeAmount() != kRecords || data.GetNameAmount() != 20000) {
            state.SkipWithError("the catalogue did not load whole");
            break;
        }
        benchmark::DoNotOptimize(data.GetTypeAmount());
    }
}
BENCHMARK(BM_ItemTypeCatalogueLoad)->Unit(benchmark::kMillisecond);

void BM_ItemIcons40WithSmeltMarks(benchmark::State& state) {
    {
        benchkit::ScopedHomeFolder home(Folder().Path());
        // Must follow the change of home folder, so that the libraries are read again with this
        // folder's icon files.
        platform::data::ReloadDataLibraries();
        ItemTypeInfo info;
        info.usMaxAddition = 12;
        GetItemTypeData()->SetItemType(111005, info);
        // Each addition from 1 to 12 is registered for the type, covering every smelt level given
        // to the items below.
        for (int i = 1; i <= 12; ++i) GetItemTypeData()->SetAddition(111005, i);
        std::vector<CItem> items(40);
        for (int i = 0; i < 40; ++i) {
            items[static_cast<size_t>(i)].Create(static_cast<DWORD>(i + 1), 111005);
            // Levels cycle through 1 to 12: item 11 gets 12 and item 12 starts again at 1.
            items[static_cast<size_t>(i)].SetSmelt(1 + i % 12, 0);
        }
        platform::gfx::ResetForTest();
        CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
        for (auto _ : state) {
            CMyBitmap::Begin3D();
            // Ten icons to a row, 70 pixels apart: item 39 lands at x = 20 + 9 * 70 = 650, y = 20
            // + 3 * 70 = 230, inside the 1024x768 screen.
            for (int i = 0; i < 40; ++i)
                items[static_cast<size_t>(i)].ShowIcon(20 + (i % 10) * 70, 20 + (i / 10) * 70, FALSE, 64, 0);
            CMyBitmap::End3D();
            benchmark::ClobberMemory();
        }
        platform::gfx::ResetForTest();
        // The type data outlives this function, so the made-up type 111005 is dropped before
        // another benchmark can see it.
        GetItemTypeData()->Clear();
    }
    // The data libraries of the home folder given back.
    platform::data::ReloadDataLibraries();
}
BENCHMARK(BM_ItemIcons40WithSmeltMarks)->Unit(benchmark::kMicrosecond);

}  // namespace

// Loading speed of the data libraries' files: a record table of N rows and a
// numbered-text file of N lines (goal: 30,000 rows and 20,000 lines each well
// under 100 ms on one core, growing linearly), and the cost of a look-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/BenchHome.h"
#include "platform/core/Files.h"
#include "platform/data/RecordTable.h"
#include "platform/data/TextTable.h"

namespace {

namespace fs = std::filesystem;
using platform::data::CDataTable;
using platform::data::CTableSpec;
using platform::data::CTextTable;
using platform::data::TextList;

// One row mixes numbers, strings and two list columns, so a load pays for parsing each of these
// kinds.
struct CBenchRow {
    DWORD idType;
    int nLevel;
    int nKind;
    DWORD dwColor;
    std::string strName;
    std::string strEffect;
    TextList vecText;
    std::vector<int> vecValue;
};

CTableSpec<CBenchRow> Layout() {
    using R = CBenchRow;
    // The fields stand in the same order as the headings Rows writes. A new field needs a heading
    // and a value there too.
    return CTableSpec<R>().DATA_KEY(idType).DATA_COL(nLevel).DATA_COL(nKind).DATA_COL(dwColor)
        .DATA_COL(strName).DATA_COL(strEffect).DATA_COL(vecText).DATA_COL(vecValue);
}

// A home folder with data/rows<N>.tsv and data/text<N>.txt, made once.
class BenchFolder {
public:
    BenchFolder() {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("varnel-bench-" + std::to_string(rd()));
        fs::create_directories(m_path / "data");
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }
    // Returns a path relative to the home folder. The file is written only if it is absent, so
    // repeated runs and BM_FindRecord share the 30,000 row file.
    std::string Rows(int n) {
        std::string name = "data/rows" + std::to_string(n) + ".tsv";
        if (!fs::exists(m_path / name)) {
            std::ofstream out(m_path / name, std::ios::binary);
            out << "Type\tLevel\tKind\tColor\tName\tEffect\tText\tValue\n";
            for (int i = 0; i < n; ++i) {
                // Row 131 becomes id 1000131, level 1, kind 5 and effect fx_131. Ids rise by one
                // without gaps, which BM_FindRecord relies on.
                out << 1000000 + i << '\t' << i % 130 << '\t' << i % 7 << "\t0xFF00FF00\t"
                    << u8"怪物" << i << "\tfx_" << i << "\ta;b;c\t1;2;3\n";
            }
        }
        return name;
    }
    std::string Texts(int n) {
        std::string name = "data/text" + std::to_string(n) + ".txt";
        if (!fs::exists(m_path / name)) {
            std::ofstream out(m_path / name, std::ios::binary);
            // The text ends in a backslash and the letter n, two plain characters. Only the last
            // newline ends the line, so each id keeps to one line.
            for (int i = 0; i < n; ++i) out << 100000 + i << '\t' << u8"欢迎来到游戏世界，%s！第" << i << u8"号\\n\n";
        }
        return name;
    }

private:
    fs::path m_path;
};

BenchFolder& DataSetFolder() {
    static BenchFolder folder;
    return folder;
}

void BM_LoadTable(benchmark::State& state) {
    benchkit::ScopedHomeFolder home(DataSetFolder().Path());
    const int nRows = static_cast<int>(state.range(0));
    // The file is made before the timed loop, so writing it is not measured.
    std::string name = DataSetFolder().Rows(nRows);
    CTableSpec<CBenchRow> layout = Layout();
    for (auto _ : state) {
        // A new table each time makes every pass a full load from empty. Destroying it is timed as
        // well.
        CDataTable<CBenchRow> table;
        table.Load(name.c_str(), layout);
        // A short load would look fast, so a wrong row count fails the run instead of giving a
        // time.
        if (static_cast<int>(table.GetAmount()) != nRows) {
            state.SkipWithError("the table did not load whole");
            break;
        }
        benchmark::DoNotOptimize(table.GetAmount());
    }
    // Reports rows per second: a rate that holds from 10,000 to 30,000 rows means the time grows
    // linearly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadTable)->Arg(10000)->Arg(20000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_LoadTexts(benchmark::State& state) {
    benchkit::ScopedHomeFolder home(DataSetFolder().Path());
    const int nLines = static_cast<int>(state.range(0));
    std::string name = DataSetFolder().Texts(nLines);
    for (auto _ : state) {
        CTextTable texts;
        // The same scheme as BM_LoadTable: the file already exists, and each pass fills an empty
        // object.
        texts.LoadFile(name.c_str());
        if (static_cast<int>(texts.GetAmount()) != nLines) {
            state.SkipWithError("the texts did not load whole");
            break;
        }
        benchmark::DoNotOptimize(texts.GetAmount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadTexts)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_FindRecord(benchmark::State& state) {
    benchkit::ScopedHomeFolder home(DataSetFolder().Path());
    CDataTable<CBenchRow> table;
    table.Load(DataSetFolder().Rows(30000).c_str(), Layout());
    if (table.GetAmount() != 30000) {
        state.SkipWithError("the table did not load whole");
        // Returns before the timed loop is entered, whereas the load benchmarks fail inside it and
        // must break.
        return;
    }
    DWORD id = 1000000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.Find(id));
        // Walks the ids from 1000000 to 1029999 and wraps, so each look-up asks for an id in the
        // file. The limit follows from the 30,000 rows and must change with them.
        id = id == 1029999 ? 1000000 : id + 1;
    }
}
BENCHMARK(BM_FindRecord);

void BM_FindText(benchmark::State& state) {
    benchkit::ScopedHomeFolder home(DataSetFolder().Path());
    CTextTable texts;
    texts.LoadFile(DataSetFolder().Texts(20000).c_str());
    if (texts.GetAmount() != 20000) {
        state.SkipWithError("the texts did not load whole");
        return;
    }
    DWORD id = 100000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(texts.Find(id));
        // Wraps after 119999, the last of the 20,000 ids that start at 100000.
        id = id == 119999 ? 100000 : id + 1;
    }
}
BENCHMARK(BM_FindText);

}  // namespace

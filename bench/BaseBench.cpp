// Reading speed of the data-file readers: a scrambled row table of N rows
// (goal: 30,000 rows well under 100 ms, growing linearly) and descrambling
// 10 MB, against a memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/IniData.h"
#include "base/IniRowData.h"
#include "base/ScrambledFile.h"
#include "bench/BenchHome.h"
#include "platform/core/Files.h"
#include "tests/support/ScrambledData.h"

namespace {

namespace fs = std::filesystem;

// A home folder with ini/rows<N>.dat and ini/sections<N>.dat, made once.
class ReaderBenchFolder {
public:
    // The random suffix keeps two runs at the same time out of each other's folders.
    ReaderBenchFolder() {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("varnel-readerbench-" + std::to_string(rd()));
        fs::create_directories(m_path / "ini");
    }
    ~ReaderBenchFolder() {
        std::error_code ec;
        // The error_code form reports a failed removal through ec instead of throwing out of the
        // destructor.
        fs::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }
    // Returns the name relative to the home folder, so callers need ScopedHomeFolder set to Path()
    // before they open it. The file is written on the first request for n and found again when the
    // benchmark function is run again.
    std::string Rows(int n) {
        std::string name = "ini/rows" + std::to_string(n) + ".dat";
        if (!fs::exists(m_path / name)) {
            std::string text = "; id name kind level price weight a b c d e f\n";
            for (int i = 0; i < n; ++i) {
                // Twelve fields to match the header. Row 200 reads "100200 Item200 4 70 2500 12 0
                // 0 0 1 2 3", as 200 % 7 is 4 and 200 % 130 is 70.
                text += std::to_string(100000 + i) + " Item" + std::to_string(i) + " " + std::to_string(i % 7) +
                        " " + std::to_string(i % 130) + " 2500 12 0 0 0 1 2 3\r\n";
            }
            Write(name, testkit::Scramble(text, GetScrambleSeed()));
        }
        return name;
    }
    std::string Sections(int n) {
        std::string name = "ini/sections" + std::to_string(n) + ".dat";
        if (!fs::exists(m_path / name)) {
            std::string text;
            for (int i = 0; i < n; ++i) {
                // Four lines for each section, so section 2 holds x=2, y=20 and cx=5, and the text
                // grows in step with n.
                text += "[Region" + std::to_string(i) + "]\r\nx=" + std::to_string(i) + "\r\ny=20\r\ncx=5\r\n";
            }
            Write(name, testkit::Scramble(text, GetScrambleSeed()));
        }
        return name;
    }

private:
    void Write(const std::string& name, const std::string& bytes) {
        // Binary mode writes the scrambled bytes unchanged.
        std::ofstream out(m_path / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path m_path;
};

ReaderBenchFolder& ReaderFolder() {
    // Made on the first call and destroyed at program exit, which removes the folder. Both load
    // benchmarks share it.
    static ReaderBenchFolder folder;
    return folder;
}

void BM_RowTableLoad(benchmark::State& state) {
    benchkit::ScopedHomeFolder home(ReaderFolder().Path());
    const int nRows = static_cast<int>(state.range(0));
    const std::string name = ReaderFolder().Rows(nRows);
    for (auto _ : state) {
        // A new reader for each pass, so the whole load is timed each time, along with freeing the
        // previous table.
        CIniRowData rows;
        // The count must equal nRows exactly, so the header line starting with a semicolon must
        // not count as a row. A short load would otherwise pass for a fast one.
        if (!rows.Open(name.c_str(), CIniLineReader::MODE_SCRAMBLED, ' ') || rows.GetRowCount() != nRows) {
            state.SkipWithError("the table did not load whole");
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
        benchmark::DoNotOptimize(rows.GetRowCount());
    }
    // Gives Complexity() the N of this run, from which it fits the growth over the registered
    // sizes.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RowTableLoad)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SectionFileLoad(benchmark::State& state) {
    benchkit::ScopedHomeFolder home(ReaderFolder().Path());
    const int nSections = static_cast<int>(state.range(0));
    const std::string name = ReaderFolder().Sections(nSections);
    for (auto _ : state) {
        CIniData data;
        // As with the rows, a partial load fails the run instead of giving a flattering time.
        if (!data.Open(name.c_str(), CIniLineReader::MODE_SCRAMBLED) || data.GetSectionCount() != nSections) {
            state.SkipWithError("the file did not load whole");
            break;
        }
        benchmark::DoNotOptimize(data.GetSectionCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SectionFileLoad)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

// 10 x 1,048,576 = 10,485,760 bytes, used by both the descrambling and its baseline.
constexpr size_t kTenMegabytes = 10u << 20;

void BM_Descramble10MB(benchmark::State& state) {
    CScrambledFile file(GetScrambleSeed());
    std::vector<unsigned char> bytes(kTenMegabytes, 0x5A);
    for (auto _ : state) {
        // The buffer is not refilled between passes, since a refill here would add its own cost to
        // the time.
        file.Descramble(bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Descramble10MB)->Unit(benchmark::kMillisecond);

// Baseline: copying the same 10 MB.
void BM_Memcpy10MB(benchmark::State& state) {
    // Both vectors are filled before the loop, so the first touch of their memory is not timed.
    std::vector<unsigned char> from(kTenMegabytes, 0x5A), to(kTenMegabytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(from.size()));
}
BENCHMARK(BM_Memcpy10MB)->Unit(benchmark::kMillisecond);

}  // namespace

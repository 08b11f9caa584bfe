// 1,000 inserts of a bound row through CSqliteDB and through raw SQLite with
// the same statements, once inside BEGIN/COMMIT and once each on its own.
// Goal: the wrapper at 1.1 of raw or better. On a shared machine run both
// interleaved: --benchmark_enable_random_interleaving=true with repetitions.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <string>

#include "items/SqliteDB.h"

namespace {

namespace fs = std::filesystem;

constexpr int kInserts = 1000;
constexpr const char* kCreate = "create table t(id integer primary key, msg varchar(512), time integer)";
constexpr const char* kInsert = "insert into t values(NULL, ?, ?)";

// A database file of its own, removed afterwards; in memory-backed storage
// where there is some, so the disk's flushes do not drown the statements.
class SqliteBenchFile {
public:
    SqliteBenchFile() {
        std::random_device rd;
        std::error_code ec;
        const fs::path folder = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        m_path = folder / ("varnel-sqlitebench-" + std::to_string(rd()) + ".db");
    }
    ~SqliteBenchFile() { Remove(); }
    std::string Path() const { return m_path.string(); }
    void Remove() const {
        std::error_code ec;
        fs::remove(m_path, ec);
        fs::remove(m_path.string() + "-journal", ec);
    }

private:
    fs::path m_path;
};

std::string SqliteBenchText(int i) { return "a line of an ordinary length, number " + std::to_string(i); }

void BM_SqliteDBInserts(benchmark::State& state) {
    const bool bBatch = state.range(0) != 0;
    SqliteBenchFile file;
    for (auto _ : state) {
        state.PauseTiming();
        file.Remove();
        CSqliteDB db;
        db.Open(file.Path());
        db.Exec(kCreate);
        state.ResumeTiming();
        if (bBatch) db.Exec("BEGIN");
        for (int i = 0; i < kInserts; ++i) db.Exec(kInsert, {SqliteBenchText(i), 1700000000 + i});
        if (bBatch) db.Exec("COMMIT");
        state.PauseTiming();
        db.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SqliteDBInserts)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_RawSqliteInserts(benchmark::State& state) {
    const bool bBatch = state.range(0) != 0;
    SqliteBenchFile file;
    for (auto _ : state) {
        state.PauseTiming();
        file.Remove();
        sqlite3* pDb = nullptr;
        sqlite3_open(file.Path().c_str(), &pDb);
        sqlite3_exec(pDb, kCreate, nullptr, nullptr, nullptr);
        state.ResumeTiming();
        sqlite3_stmt* pInsert = nullptr;
        sqlite3_prepare_v2(pDb, kInsert, -1, &pInsert, nullptr);
        if (bBatch) sqlite3_exec(pDb, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kInserts; ++i) {
            const std::string text = SqliteBenchText(i);
            sqlite3_bind_text(pInsert, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(pInsert, 2, 1700000000 + i);
            sqlite3_step(pInsert);
            sqlite3_reset(pInsert);
            sqlite3_clear_bindings(pInsert);
        }
        if (bBatch) sqlite3_exec(pDb, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(pInsert);
        state.PauseTiming();
        sqlite3_close(pDb);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RawSqliteInserts)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

// The chat history: 10,000 lines recorded, and one page of 21 rows at offset
// 5,000, through the store and through raw SQLite with the same schema,
// statements, transactions (21 inserts a batch) and settings. Goal: the
// store at 0.9 of raw or better.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "BenchHome.h"
#include "chat/ChatRecordStore.h"

namespace {

namespace fs = std::filesystem;

// Compares the chat record store with direct SQLite calls, for writing many lines and for reading
// one page. Both sides take the same records from one generator, and each benchmark works in its
// own temporary folder: the store is opened under a scoped home folder, the raw class on an
// explicit file. The write timings start with an open, empty database and include the close. The
// page timings read a database that was filled, closed and opened again.
constexpr int kLines = 10000;
// SQLite does not enforce the varchar lengths, so 512 and 16 cut nothing.
constexpr const char* kCreateNormal =
    "create table msgnormal(id integer primary key, msg varchar(512), time integer, channel integer, "
    "sender varchar(16), receiver varchar(16));";
constexpr const char* kCreateSystem = "create table msgsystem(id integer primary key, msg varchar(512), time integer);";

class ChatBenchFolder {
public:
    ChatBenchFolder() {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("varnel-chatbench-" + std::to_string(rd()));
        fs::create_directories(m_path);
    }
    ~ChatBenchFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }
    // Keeps the folder itself. fs::remove throws when a deletion fails, so the database of the
    // previous iteration must be closed by now.
    void Clear() const {
        for (const auto& entry : fs::directory_iterator(m_path)) fs::remove(entry.path());
    }

private:
    fs::path m_path;
};

// Depends on i alone, so both sides write the same rows. For i = 40 the time is 1700000040 and the
// sender "Sender3", as 40 % 37 is 3; the receiver is left at its default.
ChatRecord BenchLine(int i) {
    ChatRecord record;
    record.nTime = 1700000000 + i;
    record.nChannel = 2007;
    record.strSender = "Sender" + std::to_string(i % 37);
    record.strMsg = "a chat line of an ordinary length, number " + std::to_string(i);
    return record;
}

void StoreLines(CChatRecordStore& store, int nCount) {
    for (int i = 0; i < nCount; ++i) {
        const ChatRecord record = BenchLine(i);
        store.AddRecord(&record, FALSE, 0);
    }
}

// Raw SQLite: the same file layout, statements and batches.
class RawStore {
public:
    // The tables must exist before the statements are prepared, as SQLite compiles them against
    // the schema. On a file that already has them, the create statements fail without effect and
    // the rows stay; the page benchmark reopens its file this way.
    explicit RawStore(const std::string& strFile) {
        sqlite3_open(strFile.c_str(), &m_pDb);
        sqlite3_exec(m_pDb, kCreateSystem, nullptr, nullptr, nullptr);
        sqlite3_exec(m_pDb, kCreateNormal, nullptr, nullptr, nullptr);
        sqlite3_exec(m_pDb, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
        // NULL lets SQLite assign the id. No columns are named, so the five values follow the
        // table's column order, and a change of that order must be made in the bindings of Add
        // too.
        sqlite3_prepare_v2(m_pDb, "insert into msgnormal values(NULL, ?, ?, ?, ?, ?)", -1, &m_pInsert, nullptr);
        sqlite3_prepare_v2(m_pDb, "select id, msg, time, channel, sender, receiver from msgnormal limit ? offset ?", -1,
                           &m_pPage, nullptr);
    }
    ~RawStore() {
        // Commits an unfinished batch, which closing would otherwise roll back. Of 10,000 rows,
        // 476 batches take 9,996 and the last 4 are committed here.
        if (m_nBatch) sqlite3_exec(m_pDb, "COMMIT", nullptr, nullptr, nullptr);
        // Statements go before the connection: sqlite3_close refuses to close while any is left.
        sqlite3_finalize(m_pInsert);
        sqlite3_finalize(m_pPage);
        sqlite3_close(m_pDb);
    }
    // A batch count of 0 means that no transaction is open, so the first row of a batch begins one
    // and the 21st commits it.
    void Add(const ChatRecord& r) {
        if (m_nBatch == 0) sqlite3_exec(m_pDb, "BEGIN", nullptr, nullptr, nullptr);
        // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so the record need
        // not outlive the call.
        sqlite3_bind_text(m_pInsert, 1, r.strMsg.data(), static_cast<int>(r.strMsg.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(m_pInsert, 2, r.nTime);
        sqlite3_bind_int64(m_pInsert, 3, r.nChannel);
        sqlite3_bind_text(m_pInsert, 4, r.strSender.data(), static_cast<int>(r.strSender.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(m_pInsert, 5, r.strReceiver.data(), static_cast<int>(r.strReceiver.size()), SQLITE_TRANSIENT);
        sqlite3_step(m_pInsert);
        // A stepped statement must be reset before it can be bound again for the next row.
        sqlite3_reset(m_pInsert);
        sqlite3_clear_bindings(m_pInsert);
        if (++m_nBatch >= 21) {
            sqlite3_exec(m_pDb, "COMMIT", nullptr, nullptr, nullptr);
            m_nBatch = 0;
        }
    }
    // Returns the number of rows found, fewer than nCount near the end: with 10,000 rows, offset
    // 9,990 gives 10. SQLite steps over the skipped rows, so the cost grows with the offset.
    int Page(int nCount, int nOffset) {
        sqlite3_bind_int64(m_pPage, 1, nCount);
        sqlite3_bind_int64(m_pPage, 2, nOffset);
        ChatRecordList rows;
        while (sqlite3_step(m_pPage) == SQLITE_ROW) {
            ChatRecord r;
            r.nId = sqlite3_column_int(m_pPage, 0);
            // Columns count from 0, unlike parameters. The text pointer would be null for an SQL
            // NULL, but Add binds a text even when it is empty.
            r.strMsg = reinterpret_cast<const char*>(sqlite3_column_text(m_pPage, 1));
            r.nTime = sqlite3_column_int(m_pPage, 2);
            r.nChannel = sqlite3_column_int(m_pPage, 3);
            r.strSender = reinterpret_cast<const char*>(sqlite3_column_text(m_pPage, 4));
            r.strReceiver = reinterpret_cast<const char*>(sqlite3_column_text(m_pPage, 5));
            rows.push_back(std::move(r));
        }
        // Ends the read and makes the statement ready for the next page.
        sqlite3_reset(m_pPage);
        return static_cast<int>(rows.size());
    }

private:
    sqlite3* m_pDb = nullptr;
    sqlite3_stmt* m_pInsert = nullptr;
    sqlite3_stmt* m_pPage = nullptr;
    int m_nBatch = 0;
};

void BM_ChatStoreAddRecord(benchmark::State& state) {
    ChatBenchFolder folder;
    benchkit::ScopedHomeFolder home(folder.Path());
    for (auto _ : state) {
        // Deleting the old file and opening a new one stay untimed, and each iteration begins with
        // an empty database.
        state.PauseTiming();
        folder.Clear();
        CChatRecordStore store;
        store.Open("bench");
        state.ResumeTiming();
        StoreLines(store, kLines);
        store.Close();
    }
}
BENCHMARK(BM_ChatStoreAddRecord)->Unit(benchmark::kMillisecond);

void BM_RawSqliteAddRecord(benchmark::State& state) {
    ChatBenchFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        folder.Clear();
        // Held by pointer so that the close can happen at a chosen point inside the timed part,
        // and before the next Clear.
        auto raw = std::make_unique<RawStore>(folder.Path() + "/raw.db");
        state.ResumeTiming();
        for (int i = 0; i < kLines; ++i) raw->Add(BenchLine(i));
        raw.reset();  // the close is timed like the store's
    }
}
BENCHMARK(BM_RawSqliteAddRecord)->Unit(benchmark::kMillisecond);

void BM_ChatStorePageAt5000(benchmark::State& state) {
    ChatBenchFolder folder;
    benchkit::ScopedHomeFolder home(folder.Path());
    CChatRecordStore store;
    store.Open("bench");
    StoreLines(store, kLines);
    // Reading starts on a newly opened store, matching the raw page benchmark.
    store.Close();
    store.Open("bench");
    for (auto _ : state) benchmark::DoNotOptimize(store.GetNormalPage(21, 5000)->size());
}
BENCHMARK(BM_ChatStorePageAt5000)->Unit(benchmark::kMicrosecond);

void BM_RawSqlitePageAt5000(benchmark::State& state) {
    ChatBenchFolder folder;
    {
        // The end of this scope commits the last 4 rows and closes the file before it is opened
        // for reading.
        RawStore raw(folder.Path() + "/raw.db");
        for (int i = 0; i < kLines; ++i) raw.Add(BenchLine(i));
    }
    RawStore raw(folder.Path() + "/raw.db");
    for (auto _ : state) benchmark::DoNotOptimize(raw.Page(21, 5000));
}
BENCHMARK(BM_RawSqlitePageAt5000)->Unit(benchmark::kMicrosecond);

}  // namespace

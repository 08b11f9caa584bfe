// The weekly chat history files on real SQLite files in a temporary client
// folder, with the wall clock set by the test.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "chat/ChatMsgManager.h"
#include "chat/ChatRecordStore.h"
#include "hero/Hero.h"
#include "items/SqliteDB.h"
#include "login/DlgLogin.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/SqliteFile.h"
#include "platform/core/Clock.h"
#include "tests/support/VirtualClock.h"

namespace {

// Runs the chat history store against real weekly SQLite files and checks what reaches the disk.
// Records are collected into batches and committed by count, by time, on deletion or at Close();
// the tests read the result through RawDb, a second connection, which sees committed rows only.
// The fixture fixes the server, the hero and a clock one hour into week kW, and those decide the
// file names. FullDisk makes writes fail on demand, and two tests kill a forked client to see what
// survives.
constexpr std::time_t kWeek = 604800;
// The week number is the wall time divided by kWeek: 2800 * 604800 is 1693440000 seconds.
constexpr int kW = 2800;
// The last part is the hero's id in hexadecimal, 1000001 being 0xf4241; the store adds the week,
// which gives f4241_2800.db.
const std::string kBase = "LOG/S1/Abc/f4241";

using RawDb = testkit::SqliteFile;

// The disk as SQLite sees it, made full at will: while full, every write
// of every file fails with SQLITE_FULL, as on a disk without room. Made the
// default file system of SQLite while it lives.
class FullDisk {
public:
    FullDisk() {
        s_pReal = sqlite3_vfs_find(nullptr);
        // Copying the real file system keeps its path, time and delete functions, so just the
        // opening of files has to be replaced.
        m_vfs = *s_pReal;
        m_vfs.zName = "varnel-full-disk";
        // SQLite allocates this many bytes for each open file, so the size has to cover our header
        // and the real file's structure behind it.
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + s_pReal->szOsFile;
        m_vfs.xOpen = &FullDisk::Open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    // SQLite keeps the address of m_vfs, so it is unregistered before the object goes and the real
    // file system becomes the default again. Connections opened through this one have to be closed
    // by then.
    ~FullDisk() {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(s_pReal, 1);
        s_bFull = false;
    }
    // A copy would not be the object whose address SQLite holds.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    void SetFull(bool bFull) { s_bFull = bFull; }

private:
    // Our file first, the real one right behind it.
    struct File {
        // This has to be the first member: SQLite treats the block as a sqlite3_file and reads
        // pMethods from its start.
        sqlite3_file base;
    };
    // Adding 1 to the File pointer steps over our header to the real file's structure, the layout
    // that szOsFile makes room for.
    static sqlite3_file* Real(sqlite3_file* p) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(p) + 1); }
    static int Open(sqlite3_vfs*, const char* pszName, sqlite3_file* pFile, int nFlags, int* pnOutFlags) {
        pFile->pMethods = nullptr;
        const int nResult = s_pReal->xOpen(s_pReal, pszName, Real(pFile), nFlags, pnOutFlags);
        // SQLite calls xClose even after a failed open if pMethods is set. Ours is therefore set
        // exactly when the real file has methods, so Close() has something to forward to.
        if (Real(pFile)->pMethods) pFile->pMethods = &s_methods;
        return nResult;
    }
    static int Close(sqlite3_file* p) { return Real(p)->pMethods->xClose(Real(p)); }
    static int Read(sqlite3_file* p, void* pBuf, int n, sqlite3_int64 nAt) {
        return Real(p)->pMethods->xRead(Real(p), pBuf, n, nAt);
    }
    static int Write(sqlite3_file* p, const void* pBuf, int n, sqlite3_int64 nAt) {
        // The error comes before the real file is touched. Reads, locks and truncation still go
        // through, as they would on a full disk.
        return s_bFull ? SQLITE_FULL : Real(p)->pMethods->xWrite(Real(p), pBuf, n, nAt);
    }
    static int Truncate(sqlite3_file* p, sqlite3_int64 n) { return Real(p)->pMethods->xTruncate(Real(p), n); }
    static int Sync(sqlite3_file* p, int nFlags) { return Real(p)->pMethods->xSync(Real(p), nFlags); }
    static int FileSize(sqlite3_file* p, sqlite3_int64* pn) { return Real(p)->pMethods->xFileSize(Real(p), pn); }
    static int Lock(sqlite3_file* p, int n) { return Real(p)->pMethods->xLock(Real(p), n); }
    static int Unlock(sqlite3_file* p, int n) { return Real(p)->pMethods->xUnlock(Real(p), n); }
    static int CheckLock(sqlite3_file* p, int* pn) { return Real(p)->pMethods->xCheckReservedLock(Real(p), pn); }
    static int Control(sqlite3_file* p, int n, void* pArg) { return Real(p)->pMethods->xFileControl(Real(p), n, pArg); }
    static int SectorSize(sqlite3_file* p) { return Real(p)->pMethods->xSectorSize(Real(p)); }
    static int Device(sqlite3_file* p) { return Real(p)->pMethods->xDeviceCharacteristics(Real(p)); }

    // Version 1: no shared memory or mapping, which the rollback journal does not need.
    static inline const sqlite3_io_methods s_methods = {
        1,     &Close,      &Read,   &Write,   &Truncate, &Sync,    &FileSize, &Lock,  &Unlock, &CheckLock,
        &Control, &SectorSize, &Device, nullptr, nullptr,  nullptr, nullptr,   nullptr, nullptr};
    static inline sqlite3_vfs* s_pReal = nullptr;
    // The file callbacks receive no pointer to the FullDisk object, so the flag is static and one
    // instance at a time is the limit.
    static inline bool s_bFull = false;
    sqlite3_vfs m_vfs{};
};

class ChatRecordStoreTest : public ::testing::Test {
protected:
    ChatRecordStoreTest() : m_clock(0, kW * kWeek + 3600) {
        SafeStrCopy(g_szServerName, sizeof g_szServerName, "S1");
        g_objHero.SetName("Abc");
        g_objHero.SetID(1000001);
        // A wait of 0 keeps the test with the locked file from sitting out a timeout.
        m_folder.Write("ini/GameSetUp.ini", "[ChatRecord]\nBusyWaitMs=0\n");
        // Needs the server and hero names set above. Many tests call m_store.Open(kBase) directly,
        // and the file can be created only if its folder exists.
        CreateChatFolders();
    }
    ~ChatRecordStoreTest() override {
        m_store.Close();
        DestroyChatRecordStore();
        g_szServerName[0] = '\0';
        // The trace is shared by all connections and refers to a vector of the test that set it,
        // so it is removed before another test runs.
        CSqliteDB::SetStatementTrace(nullptr);
    }
    // Sets the process clock back to 0 along with the new wall time.
    static void SetWall(std::time_t tWall) { platform::clock::UseVirtual(0, tWall); }
    std::string File(int nWeek) const { return m_folder.HostPath(CChatRecordStore::FileName(kBase, nWeek)); }
    static ChatRecord Line(int nTime, const std::string& strMsg, const std::string& strSender = "Bob",
                           const std::string& strReceiver = "", int nChannel = 2000) {
        ChatRecord record;
        record.nTime = nTime;
        record.nChannel = nChannel;
        record.strSender = strSender;
        record.strReceiver = strReceiver;
        record.strMsg = strMsg;
        return record;
    }
    void AddLines(int nCount, int nFirstTime, const char* pszPrefix) {
        for (int i = 0; i < nCount; ++i) {
            const ChatRecord record = Line(nFirstTime + i, pszPrefix + std::to_string(i + 1));
            // FALSE chooses msgnormal, where TRUE would choose msgsystem, and 0 is the current
            // week's file, where 1 is last week's.
            m_store.AddRecord(&record, FALSE, 0);
        }
    }
    std::string Log() const {
        char szName[64];
        GetDebugLogName(szName, sizeof szName);
        return m_folder.Read(szName);
    }
    static std::vector<std::string> Texts(const ChatRecordList* pList) {
        std::vector<std::string> out;
        for (const ChatRecord& r : *pList) out.push_back(r.strMsg);
        return out;
    }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock;
    CChatRecordStore m_store;
};

TEST_F(ChatRecordStoreTest, TheHeroFoldersAndTheBaseNameComeFromServerHeroAndId) {
    // The second round opens the store again while the first is still open, which has to work just
    // as well.
    for (int nRun = 0; nRun < 2; ++nRun) {
        OpenChatRecordStore();
        for (const char* pszFolder : {"LOG", "LOG/S1", "LOG/S1/Abc", "LOG/S1/Abc/CHAT"})
            EXPECT_TRUE(m_folder.Exists(pszFolder)) << pszFolder;
        EXPECT_TRUE(m_folder.Exists(CChatRecordStore::FileName(kBase, kW)));
        EXPECT_TRUE(m_folder.Exists(CChatRecordStore::FileName(kBase, kW - 1)));
    }
}

TEST_F(ChatRecordStoreTest, OpeningKeepsTwoWeeksAndDeletesOnlyTheWeekBefore) {
    // The contents are not a database, so this file can only go by its name, without being opened.
    m_folder.Write(CChatRecordStore::FileName(kBase, kW - 2), "old");
    m_folder.Write(CChatRecordStore::FileName(kBase, kW - 3), "older");
    m_store.Open(kBase);
    EXPECT_TRUE(m_store.IsOpen(0));
    EXPECT_TRUE(m_store.IsOpen(1));
    EXPECT_FALSE(m_folder.Exists(CChatRecordStore::FileName(kBase, kW - 2)));
    EXPECT_TRUE(m_folder.Exists(CChatRecordStore::FileName(kBase, kW - 3)));
    m_store.Close();
    // Weeks 1 and 0 delete nothing.
    for (std::time_t nWeek : {1, 0}) {
        // For week 1 the file two weeks back would be number -1, for week 0 number -2.
        m_folder.Write(CChatRecordStore::FileName(kBase, static_cast<int>(nWeek) - 2), "kept");
        SetWall(nWeek * kWeek + 10);
        m_store.Open(kBase);
        EXPECT_TRUE(m_folder.Exists(CChatRecordStore::FileName(kBase, static_cast<int>(nWeek) - 2))) << nWeek;
        m_store.Close();
    }
    SetWall(kW * kWeek + 3600);
    // Every file carries the schema version.
    EXPECT_EQ(RawDb(File(kW)).One("PRAGMA user_version"), "1");
}

TEST_F(ChatRecordStoreTest, InsertsAreCommittedTwentyOneAtATimeAndAtClose) {
    m_store.Open(kBase);
    AddLines(21, 100, "a");
    // The 21st line commits the batch, and the second connection sees it at once. The next four
    // stay in an open transaction, so the count remains 21 until Close() makes it 25.
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "21");
    AddLines(4, 200, "b");
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "21");
    m_store.Close();
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "25");
    // Recording off drops every record until the next Open.
    m_store.Open(kBase);
    m_store.SetRecording(FALSE, 0);
    // Thirty lines are more than a batch, so they would show up in the file if recording were
    // still on.
    AddLines(30, 300, "c");
    m_store.Close();
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "25");
    m_store.Open(kBase);
    AddLines(1, 400, "d");
    const ChatRecord sys = Line(500, "system line", "", "", 0);
    m_store.AddRecord(&sys, TRUE, 0);
    m_store.AddRecord(nullptr, FALSE, 0);
    // The store has two weeks, 0 and 1, so 2 names no file. Like the null record before it, this
    // call must not disturb the open batch.
    m_store.AddRecord(&sys, TRUE, 2);
    m_store.Close();
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "26");
    EXPECT_EQ(RawDb(File(kW)).One("select msg from msgsystem"), "system line");
}

TEST_F(ChatRecordStoreTest, AKilledClientLeavesItsCommittedBatchesInASoundFile) {
    // An SQLite connection must not be carried across a fork, so m_store stays closed here and the
    // child opens a store of its own.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        CChatRecordStore* pStore = new CChatRecordStore;
        pStore->Open(kBase);
        for (int i = 0; i < 25; ++i) {
            const ChatRecord record = Line(100 + i, "line");
            pStore->AddRecord(&record, FALSE, 0);
        }
        // SIGKILL runs no destructors and no Close(), so the four lines after the first batch stay
        // uncommitted. The _exit below keeps the child out of the test runner should the kill
        // fail.
        kill(getpid(), SIGKILL);
        _exit(0);
    }
    int nStatus = 0;
    ASSERT_EQ(waitpid(pid, &nStatus, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(nStatus));
    RawDb db(File(kW));
    // Opening the file rolls back what the killed client left unfinished: of 25 lines the 21
    // committed ones remain.
    EXPECT_EQ(db.One("select count(*) from msgnormal"), "21");
    EXPECT_EQ(db.One("PRAGMA integrity_check"), "ok");
}

// A batch that does not fill waits at most a second on the process clock:
// the frame's check commits it, and so does the next line after the second.
TEST_F(ChatRecordStoreTest, ABatchIsCommittedASecondAfterItsFirstLine) {
    m_store.Open(kBase);
    AddLines(4, 100, "a");
    // One millisecond short of the limit the batch is not yet due; the next millisecond makes it
    // so.
    m_clock.Advance(CChatRecordStore::BATCH_MAX_MS - 1);
    m_store.CommitDueBatches();
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "0");
    m_clock.Advance(1);
    m_store.CommitDueBatches();
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "4");
    // The line that comes a second after the batch began commits it.
    AddLines(2, 200, "b");
    m_clock.Advance(CChatRecordStore::BATCH_MAX_MS);
    AddLines(1, 300, "c");
    // The late line joins the batch before the commit: 4 rows from before, 2 of "b" and 1 of "c"
    // make 7.
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "7");
    // The next batch starts its own second.
    AddLines(1, 400, "d");
    // Half a second is too early only if the timer restarted with this batch; counted from the one
    // before, the line would be committed already.
    m_clock.Advance(CChatRecordStore::BATCH_MAX_MS / 2);
    m_store.CommitDueBatches();
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "7");
}

// Killed outright a second after its lines, a client has them all on disk.
TEST_F(ChatRecordStoreTest, AClientKilledASecondAfterItsLinesKeepsThem) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Goes through the global functions that the client itself calls, where the tests above
        // used a store object of their own.
        OpenChatRecordStore();
        for (int i = 0; i < 4; ++i) {
            const ChatRecord record = Line(100 + i, "said " + std::to_string(i));
            GetChatRecordStore()->AddRecord(&record, FALSE, 0);
        }
        // The child inherits the virtual clock with the fork and advances its own copy; the
        // parent's clock does not move.
        platform::clock::Advance(CChatRecordStore::BATCH_MAX_MS);
        CommitDueChatRecords();
        kill(getpid(), SIGKILL);
        _exit(0);
    }
    int nStatus = 0;
    ASSERT_EQ(waitpid(pid, &nStatus, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(nStatus));
    RawDb db(File(kW));
    EXPECT_EQ(db.One("select count(*) from msgnormal"), "4");
    EXPECT_EQ(db.One("PRAGMA integrity_check"), "ok");
    // The commit removes the rollback journal, so its absence shows that no transaction was open
    // when the client died.
    EXPECT_FALSE(m_folder.Exists(CChatRecordStore::FileName(kBase, kW) + "-journal"));
}

// A full disk: the history is not kept, the log says why, the player hears
// it once, and the game goes on; after the next login it is kept again.
TEST_F(ChatRecordStoreTest, AFullDiskLosesTheHistoryWithOneWordToThePlayer) {
    g_objChatMsgManager.ClearLines(1);
    // Counts the chat lines that carry the warning. The chat manager is global, so its lines are
    // cleared before each count starts afresh.
    const auto told = [] {
        const std::vector<std::string> texts = testkit::ChatLineTexts();
        return std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
            return t.find("chat history cannot be saved") != std::string::npos;
        });
    };
    FullDisk disk;
    // Full from the start: the files come empty, without their tables.
    disk.SetFull(true);
    m_store.Open(kBase);
    EXPECT_FALSE(m_store.IsOpen(0));
    // The store is closed, yet adding lines stays harmless to the caller, and the 25 attempts add
    // no second warning.
    AddLines(25, 100, "lost");
    EXPECT_EQ(told(), 1);
    EXPECT_NE(Log().find("cannot set up " + CChatRecordStore::FileName(kBase, kW) + ": database or disk is full"),
              std::string::npos)
        << Log();
    m_store.Close();

    // Full in the middle: the batch that cannot be committed is lost, and
    // recording stops, whichever way the batch ends.
    disk.SetFull(false);
    // The file left by the failed setup is removed so that the next Open() creates it anew with
    // its tables.
    m_folder.Remove(CChatRecordStore::FileName(kBase, kW));
    for (int nEnd = 0; nEnd < 2; ++nEnd) {
        SCOPED_TRACE(nEnd == 0 ? "the frame's check" : "the 21st line");
        g_objChatMsgManager.ClearLines(1);
        m_store.Open(kBase);
        ASSERT_TRUE(m_store.IsOpen(0));
        // The count before the batch is the reference: since the whole batch is lost, the same
        // number has to be found at the end of the round.
        const std::string strBefore = RawDb(File(kW)).One("select count(*) from msgnormal");
        AddLines(3, 200, "said");
        disk.SetFull(true);
        if (nEnd == 0) {
            m_clock.Advance(CChatRecordStore::BATCH_MAX_MS);
            m_store.CommitDueBatches();
        } else {
            // With the 3 lines already waiting, 18 more reach the batch size of 21 and force the
            // commit on the full disk.
            AddLines(18, 300, "more");
        }
        AddLines(30, 400, "after");
        EXPECT_EQ(told(), 1);
        disk.SetFull(false);
        // Room on the disk is not enough: recording stays off until the next Open(), so these two
        // lines are dropped as well.
        AddLines(2, 500, "too late");
        m_store.Close();
        EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), strBefore);
        EXPECT_EQ(RawDb(File(kW)).One("PRAGMA integrity_check"), "ok");
    }
    EXPECT_NE(Log().find("cannot write " + CChatRecordStore::FileName(kBase, kW) + ": database or disk is full"),
              std::string::npos)
        << Log();
    // Room again: the next login keeps its lines.
    m_store.Open(kBase);
    AddLines(2, 600, "kept");
    m_store.Close();
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal where msg like 'kept%'"), "2");
    g_objChatMsgManager.ClearLines(1);
}

TEST_F(ChatRecordStoreTest, APageRunsOverThisWeekThenLastWeek) {
    // 30 lines last week, then this week's.
    SetWall((kW - 1) * kWeek + 3600);
    m_store.Open(kBase);
    AddLines(30, 1000, "old");
    m_store.Close();
    SetWall(kW * kWeek + 3600);
    m_store.Open(kBase);
    AddLines(10, 2000, "new");
    std::vector<std::string> expected;
    // The page takes 21 rows after skipping 20. This week has 10, so 10 of last week's are skipped
    // too, leaving old11 to old30, one row short of a full page.
    for (int i = 11; i <= 30; ++i) expected.push_back("old" + std::to_string(i));
    EXPECT_EQ(Texts(m_store.GetNormalPage(21, 20)), expected);
    std::vector<std::string> first = Texts(m_store.GetNormalPage(21, 0));
    ASSERT_EQ(first.size(), 21u);
    // The ten new lines are fewer than a batch, yet the page already shows them: the store's own
    // reads include what it has not committed by itself.
    EXPECT_EQ(first[9], "new10");
    EXPECT_EQ(first[10], "old1");

    AddLines(35, 3000, "more");  // 45 this week
    const std::vector<std::string> page = Texts(m_store.GetNormalPage(21, 40));
    ASSERT_EQ(page.size(), 21u);
    // Skipping 40 of this week's 45 rows leaves more31 to more35, and old1 to old16 fill the page
    // up to 21.
    EXPECT_EQ(page[0], "more31");
    EXPECT_EQ(page[4], "more35");
    EXPECT_EQ(page[5], "old1");
    EXPECT_EQ(page[20], "old16");
    // Past both: empty.
    EXPECT_TRUE(m_store.GetNormalPage(21, 75)->empty());
    EXPECT_EQ(m_store.GetChannelPage(2000, 5, 0)->size(), 5u);
    EXPECT_TRUE(m_store.GetChannelPage(2001, 5, 0)->empty());
}

TEST_F(ChatRecordStoreTest, QuotesAndStatementsInNamesAndTextsAreOnlyData) {
    std::vector<std::string> traced;
    CSqliteDB::SetStatementTrace([&traced](const std::string& s) { traced.push_back(s); });
    m_store.Open(kBase);
    const std::string kQuote = "'";
    // Pasted into a statement, this name would close the string and drop the table; bound as a
    // value it is just text.
    const std::string kDrop = "'); drop table msgnormal;--";
    for (const std::string& strName : {kQuote, kDrop}) {
        const ChatRecord record = Line(5000, strName + " said " + strName, strName, strName, 2001);
        m_store.AddRecord(&record, FALSE, 0);
    }
    const ChatRecordList* pPage = m_store.GetPersonPage(kDrop, kDrop, 21, 0);
    ASSERT_EQ(pPage->size(), 1u);
    EXPECT_EQ(pPage->front().strMsg, kDrop + " said " + kDrop);
    EXPECT_EQ(pPage->front().strReceiver, kDrop);
    EXPECT_EQ(pPage->front().nChannel, 2001);
    ASSERT_EQ(m_store.GetSenderSince(kQuote.c_str(), 4999)->size(), 1u);
    EXPECT_EQ(m_store.GetSenderSince(kQuote.c_str(), 4999)->front().strSender, kQuote);
    // The time bound is exclusive: a record of 5000 is found since 4999 but not since 5000.
    EXPECT_TRUE(m_store.GetSenderSince(kQuote.c_str(), 5000)->empty());
    EXPECT_EQ(m_store.CountSenderSince(kDrop.c_str(), 0), 1);
    EXPECT_EQ(m_store.CountSenderSince("nobody", 0), 0);
    EXPECT_EQ(m_store.GetConversationPage(kQuote, kQuote, 2001, 21, 0)->size(), 1u);
    std::list<std::string> names;
    m_store.GetNameLists(names);
    // The name has one record, in which it is both sender and receiver, and it is listed twice:
    // duplicates are not removed.
    EXPECT_EQ(std::count(names.begin(), names.end(), kDrop), 2);
    m_store.DeleteRecords(FALSE, kQuote, 1);
    EXPECT_EQ(m_store.CountSenderSince(kQuote.c_str(), 0), 0);
    // Deleting the name made of a single quote leaves the longer name that begins with one, so the
    // match is on the whole name.
    EXPECT_EQ(m_store.CountSenderSince(kDrop.c_str(), 0), 1);
    m_store.Close();
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "1");
    // No statement ever held a value.
    ASSERT_FALSE(traced.empty());
    for (const std::string& s : traced) {
        EXPECT_EQ(s.find("said"), std::string::npos) << s;
        EXPECT_EQ(s.find("drop"), std::string::npos) << s;
        EXPECT_EQ(s.find("5000"), std::string::npos) << s;
        EXPECT_EQ(s.find("2001"), std::string::npos) << s;
    }
}

TEST_F(ChatRecordStoreTest, DeletionsCommitTheOpenBatchFirst) {
    const std::time_t tMidnight = kW * kWeek;  // the test's "today" starts here
    m_store.Open(kBase);
    AddLines(3, static_cast<int>(tMidnight) - 100, "yesterday");
    AddLines(2, static_cast<int>(tMidnight) + 100, "today");
    const ChatRecord sys = Line(static_cast<int>(tMidnight) + 5, "sys", "", "", 0);
    m_store.AddRecord(&sys, TRUE, 0);
    m_store.DeleteByTime(static_cast<int>(tMidnight));
    // The six records were fewer than a batch and still uncommitted. If the deletion had not
    // committed them, the second connection would count 0 here instead of yesterday's 3.
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "3");
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgsystem"), "0");
    const std::vector<std::string> kept = Texts(m_store.GetNormalPage(21, 0));
    EXPECT_EQ(kept, (std::vector<std::string>{"yesterday1", "yesterday2", "yesterday3"}));
    AddLines(2, 10, "ch");
    // Lines made by AddLines carry channel 2000, so this removes the 3 kept rows and the 2 still
    // waiting in the batch.
    m_store.DeleteRecords(FALSE, "", 2000);
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from msgnormal"), "0");
}

TEST_F(ChatRecordStoreTest, ABrokenLockedOrUnknownCurrentFileStaysClosedAndUntouched) {
    const std::string strGarbage(4096, 'x');
    m_folder.Write(CChatRecordStore::FileName(kBase, kW), strGarbage);
    m_store.Open(kBase);
    EXPECT_FALSE(m_store.IsOpen(0));
    // The two weeks open independently: a bad current file does not keep last week's from being
    // read.
    EXPECT_TRUE(m_store.IsOpen(1));
    AddLines(25, 100, "lost");
    m_store.Close();
    EXPECT_EQ(m_folder.Read(CChatRecordStore::FileName(kBase, kW)), strGarbage);
    EXPECT_NE(Log().find("cannot use " + CChatRecordStore::FileName(kBase, kW)), std::string::npos) << Log();

    // Locked by another connection: the bounded wait of the setting, then closed.
    m_folder.Remove(CChatRecordStore::FileName(kBase, kW));
    {
        RawDb other(File(kW));
        // A valid file with the known schema version leaves the lock as the one reason why opening
        // can fail.
        other.Exec("create table t(x); PRAGMA user_version = 1;");
        // An exclusive transaction shuts out readers too, so the store cannot even read the schema
        // version.
        ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        m_store.Open(kBase);
        EXPECT_FALSE(m_store.IsOpen(0));
        EXPECT_TRUE(m_store.IsOpen(1));
        m_store.Close();
        other.Exec("COMMIT");
    }
    // An unknown schema version is left as it is.
    {
        RawDb other(File(kW));
        other.Exec("PRAGMA user_version = 7");
    }
    m_store.Open(kBase);
    EXPECT_FALSE(m_store.IsOpen(0));
    m_store.Close();
    EXPECT_EQ(RawDb(File(kW)).One("PRAGMA user_version"), "7");
    // The tables are not created in a file whose version is unknown, so msgnormal must be missing.
    EXPECT_EQ(RawDb(File(kW)).One("select count(*) from sqlite_master where name = 'msgnormal'"), "0");
    EXPECT_NE(Log().find("schema version 7"), std::string::npos);
}

TEST_F(ChatRecordStoreTest, NamesBecomeOneFolderEachAndBadOnesOpenNothing) {
    struct Case {
        const char* pszServer;
        const char* pszHero;
        const char* pszFolder;  // null: refused
    };
    // Separators and control characters become underscores, so a name cannot add a folder level.
    // An empty name, "." and ".." are refused, since they would point at a folder other than the
    // hero's own.
    const Case cases[] = {
        {"a/b", "x\\y", "LOG/a_b/x_y"},
        {"S\x01", "Abc", "LOG/S_/Abc"},
        {"..", "Abc", nullptr},
        {"S1", ".", nullptr},
        {"", "Abc", nullptr},
    };
    for (const Case& c : cases) {
        SafeStrCopy(g_szServerName, sizeof g_szServerName, c.pszServer);
        g_objHero.SetName(c.pszHero);
        OpenChatRecordStore();
        // The cast reaches IsOpen() and relies on the global store being a CChatRecordStore.
        auto* pStore = static_cast<CChatRecordStore*>(GetChatRecordStore());
        if (c.pszFolder) {
            EXPECT_TRUE(m_folder.Exists(std::string(c.pszFolder) + "/CHAT")) << c.pszFolder;
            EXPECT_TRUE(m_folder.Exists(std::string(c.pszFolder) + "/f4241_2800.db")) << c.pszFolder;
            EXPECT_TRUE(pStore->IsOpen(0));
        } else {
            EXPECT_FALSE(pStore->IsOpen(0)) << c.pszServer << "|" << c.pszHero;
        }
    }
    // This is where the hero name "." would have led, because LOG/S1/. is LOG/S1 itself.
    EXPECT_FALSE(m_folder.Exists("LOG/S1/f4241_2800.db"));
    // GBK names are UTF-8 on disk.
    SafeStrCopy(g_szServerName, sizeof g_szServerName, "\xB7\xFE");  // 服
    g_objHero.SetName("Abc");
    OpenChatRecordStore();
    EXPECT_TRUE(m_folder.Exists("LOG/\xE6\x9C\x8D/Abc/f4241_2800.db"));
    // Too long a path is refused, never cut.
    SafeStrCopy(g_szServerName, sizeof g_szServerName, std::string(240, 's').c_str());
    OpenChatRecordStore();
    EXPECT_FALSE(static_cast<CChatRecordStore*>(GetChatRecordStore())->IsOpen(0));
    EXPECT_NE(Log().find("longer than 255 bytes"), std::string::npos);
}

TEST_F(ChatRecordStoreTest, EveryChatLineButTheNewsIsRecorded) {
    OpenChatRecordStore();
    g_objChatMsgManager.AddMsg("notice", 2005, 0xff0000, 0, 0, 0);
    g_objChatMsgManager.AddMsg("news", 2018, 0xff0000, 0, 0, 0);
    g_objChatMsgManager.AddTalkMsg("Bob", "Abc", "", "hello", 0xffffff, 0, 2007, 1005, 0);
    // Destroying the store commits the unfinished batch and closes the files; before that the rows
    // would be invisible to RawDb.
    DestroyChatRecordStore();
    g_objChatMsgManager.ClearLines(1);
    RawDb db(File(kW));
    EXPECT_EQ(db.One("select msg from msgsystem"), "notice");
    EXPECT_EQ(db.One("select count(*) from msgsystem"), "1");
    // The stored time is the wall clock's, one hour into week 2800, and not the 1005 that was
    // passed to AddTalkMsg.
    EXPECT_EQ(db.One("select msg || '|' || sender || '|' || receiver || '|' || channel || '|' || time from msgnormal"),
              "hello|Bob|Abc|2007|" + std::to_string(kW * kWeek + 3600));
    EXPECT_EQ(db.One("select count(*) from msgnormal"), "1");
}

TEST_F(ChatRecordStoreTest, TheTargetNameIsKeptAndANullOneIgnored) {
    EXPECT_EQ(m_store.GetTargetName(), "");
    m_store.SetTargetName("Bob");
    // A null name leaves "Bob" in place instead of clearing it.
    m_store.SetTargetName(nullptr);
    EXPECT_EQ(m_store.GetTargetName(), "Bob");
    // Closed: every query is empty.
    EXPECT_TRUE(m_store.GetNormalPage(21, 0)->empty());
    EXPECT_EQ(m_store.CountSenderSince("Bob", 0), 0);
}

TEST(SqliteDBTest, QueriesOwnTheirTableUntilTheNextAndErrorsAreLogged) {
    testkit::ClientFolder folder;
    CSqliteDB db;
    ASSERT_TRUE(db.Open(folder.HostPath("t.db")));
    EXPECT_EQ(db.Exec("create table t(a integer, b varchar(8))"), 0);
    EXPECT_EQ(db.Exec("insert into t values(?, ?)", {7, "x'y"}), 0);
    EXPECT_EQ(db.Exec("insert into t values(?, ?)", {8, "z"}), 0);
    // The table belongs to the database object and lasts until the next query, so pFirst is read
    // to the end before GetTable() is called again.
    SqliteTable* pFirst = db.GetTable("select a, b from t where a > ?", {0});
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->nRow, 2);
    EXPECT_EQ(pFirst->nColumn, 2);
    // vecResult begins with the column names, while Cell() counts data rows: Cell(0, 1) is the
    // first record's b. A row past the end gives an empty text.
    EXPECT_EQ(pFirst->vecResult[0], "a");
    EXPECT_EQ(pFirst->Cell(0, 1), "x'y");
    EXPECT_EQ(pFirst->Cell(2, 0), "");
    EXPECT_EQ(db.GetTable("select nothing from nowhere"), nullptr);
    EXPECT_EQ(db.Exec("not a statement"), -1);
    // Two placeholders with one value are an error; the missing value is not filled in as null.
    EXPECT_EQ(db.Exec("insert into t values(?, ?)", {1}), -1);  // one value short
    EXPECT_TRUE(db.Close());
    EXPECT_TRUE(db.IsClosed());
    // Closing what is already closed counts as success, whereas a statement on the closed database
    // fails with -1.
    EXPECT_EQ(db.CloseIfOpen(), TRUE);
    EXPECT_EQ(db.Exec("select 1"), -1);
    char szName[64];
    GetDebugLogName(szName, sizeof szName);
    EXPECT_NE(folder.Read(szName).find("not a statement"), std::string::npos);
}

}  // namespace

/*
 * Keeps a hero's chat lines in two SQLite files and reads them back in pages. OpenChatRecordStore
 * builds the path from server name, hero name and hero id, and Open maps it to slot 0 for this
 * week and slot 1 for last week. AddRecord gathers inserts in one transaction per slot;
 * CommitBatch ends it when it is full or old enough, before a delete, and on Close. A failed
 * begin, insert or commit of a batch goes to WriteFailed, which stops recording in that slot. The
 * page queries and GetSenderSince share m_lstResult, so a returned list holds only until the next
 * such call.
 */
#include "chat/ChatRecordStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/DebugLog.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "messages/CharacterFolder.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Profile.h"

namespace {

// The inserts in AddRecord give their values by position, so the column order here and there must
// stay the same. The id is SQLite's own row key: inserting NULL into it makes SQLite pick the
// number.
constexpr const char* kCreateSystem = "create table msgsystem(id integer primary key, msg varchar(512), time integer);";
constexpr const char* kCreateNormal =
    "create table msgnormal(id integer primary key, msg varchar(512), time integer, channel integer, "
    "sender varchar(16), receiver varchar(16));";
// AppendRows reads these columns by index (0 id, 1 msg, 2 time, then 3 channel, 4 sender, 5
// receiver for normal lines), so a change of order here needs the same change there.
constexpr const char* kSystemColumns = "select id, msg, time from msgsystem";
constexpr const char* kNormalColumns = "select id, msg, time, channel, sender, receiver from msgnormal";
constexpr int kSecondsAWeek = 604800;
// How long a file locked by another connection is waited for.
constexpr const char* kSetupFile = "ini/GameSetUp.ini";
constexpr int kDefaultBusyWaitMs = 200;

// The system line that tells the player the history is not kept.
constexpr const char* kHistoryLostText =
    "Your chat history cannot be saved: the disk is full or cannot be written. Chat goes on without it.";
constexpr int kSystemChannel = 2005;
constexpr unsigned kSystemColour = 0xff0000;

// Text that does not start with a number, the empty string included, gives 0. Callers that must
// tell a failed query from a real 0 test the table pointer first.
int ReadNumber(const std::string& strText) { return static_cast<int>(std::strtol(strText.c_str(), nullptr, 10)); }

int BusyWaitMs() {
    const int nMs = static_cast<int>(GetPrivateProfileIntA("ChatRecord", "BusyWaitMs", kDefaultBusyWaitMs, kSetupFile));
    // The setting is held to 0 to 10 seconds: 60000 becomes 10000 and a negative value becomes 0.
    // Without the setting the wait is 200 ms.
    return std::clamp(nMs, 0, 10000);
}

// A name from the server as one folder: refused when empty, "." or "..".
bool ChatFolderName(const char* pszName, std::string& strOut) {
    if (!pszName || !pszName[0] || std::strcmp(pszName, ".") == 0 || std::strcmp(pszName, "..") == 0) return false;
    strOut = CleanFolderName(pszName);
    return true;
}

bool ChatFolderNames(std::string& strServer, std::string& strHero) {
    if (ChatFolderName(g_szServerName, strServer) && ChatFolderName(g_objHero.GetName(), strHero)) return true;
    LogMsg("chat record store: the server or hero name cannot name a folder; no chat history this time");
    return false;
}

// Held as the concrete class because CommitDueBatches is not part of IChatRecordStore.
CChatRecordStore* s_pStore = nullptr;

}  // namespace

// Whole division, so the number stays the same for seven days: a clock of 1,700,000,000 gives week
// 2810, and that week began at 1,699,488,000.
int CChatRecordStore::WeekNumber() { return static_cast<int>(platform::clock::Now() / kSecondsAWeek); }

std::string CChatRecordStore::FileName(const std::string& strBase, int nWeek) {
    char szSuffix[24];
    std::snprintf(szSuffix, sizeof szSuffix, "_%d.db", nWeek);
    return strBase + szSuffix;
}

bool CChatRecordStore::OpenDatabase(int nIndex, const std::string& strFile) {
    CDatabase& db = m_db[nIndex];
    // The length is checked after the conversion because the text can grow: a Chinese character of
    // two bytes in GBK usually takes three in UTF-8.
    const std::string strUtf8 = platform::GbkToUtf8(strFile);
    if (strUtf8.size() > MAX_PATH_BYTES) {
        LogMsg("chat record store: the file name %.120s... is longer than %d bytes; not opened", strUtf8.c_str(),
               static_cast<int>(MAX_PATH_BYTES));
        return false;
    }
    db.strFile = strUtf8;
    if (!db.conn.Open(platform::ResolvePath(strUtf8.c_str()), BusyWaitMs())) {
        LogMsg("chat record store: cannot use %s: %s; no history kept in it", strUtf8.c_str(), db.conn.GetError().c_str());
        return false;
    }
    const SqliteTable* pVersion = db.conn.GetTable("PRAGMA user_version");
    // The number is copied out at once because the next GetTable on this connection replaces the
    // table. A failed query gives -1, which matches neither 0 nor SCHEMA_VERSION, so such a file
    // is closed without being changed.
    const int nVersion = pVersion ? ReadNumber(pVersion->Cell(0, 0)) : -1;
    if (nVersion == 0) {
        // A new file: both tables and the schema version in one step.
        const SqliteTable* pTables = db.conn.GetTable(
            "select count(*) from sqlite_master where type = 'table' and name in ('msgsystem', 'msgnormal')");
        const int nTables = pTables ? ReadNumber(pTables->Cell(0, 0)) : -1;
        // Table creation and the version stamp share one transaction. If the client dies between
        // them, SQLite rolls both back and the next Open finds version 0 again and starts over.
        // The tables are created only when neither exists.
        bool bReady = nTables >= 0 && db.conn.Exec("BEGIN") == 0;
        if (bReady && nTables == 0) bReady = db.conn.Exec(kCreateSystem) == 0 && db.conn.Exec(kCreateNormal) == 0;
        if (bReady) bReady = db.conn.Exec("PRAGMA user_version = 1") == 0 && db.conn.Exec("COMMIT") == 0;
        if (!bReady) {
            LogMsg("chat record store: cannot set up %s: %s; no history kept in it", strUtf8.c_str(),
                   db.conn.GetError().c_str());
            // Closing the connection also drops the transaction if a step after BEGIN failed, so
            // no half-made schema stays in the file.
            db.conn.Close();
            // This week's file is where the lines go.
            if (nIndex == 0) TellHistoryLost();
            return false;
        }
    } else if (nVersion != SCHEMA_VERSION) {
        LogMsg("chat record store: %s has schema version %d, not %d; left untouched", strUtf8.c_str(), nVersion,
               static_cast<int>(SCHEMA_VERSION));
        db.conn.Close();
        return false;
    }
    return true;
}

void CChatRecordStore::RemoveOldDatabase(const std::string& strBase, int nWeek) {
    // Keeps nWeek - 2 from going below zero. In week 2810 the open files are 2810 and 2809, and
    // the one file deleted is 2808.
    if (nWeek <= 1) return;
    const std::string strUtf8 = platform::GbkToUtf8(FileName(strBase, nWeek - 2));
    if (strUtf8.size() > MAX_PATH_BYTES) return;
    if (platform::FileExists(strUtf8.c_str())) ::DeleteFileA(strUtf8.c_str());
}

void CChatRecordStore::Open(const std::string& strBase) {
    Close();
    // Reset after Close, not before it: a failed last commit of the old files may show the notice,
    // and the new files must still be able to show their own.
    m_bToldLost = FALSE;
    // The week is read once, so both slots and the file to delete are worked out from the same
    // number even if the week turns during the call.
    const int nWeek = WeekNumber();
    for (int i = 0; i < DB_AMOUNT; ++i) {
        CDatabase& db = m_db[i];
        db.bOpen = OpenDatabase(i, FileName(strBase, nWeek - i)) ? TRUE : FALSE;
        // Each successful open turns recording on again, which also ends the stop set by
        // WriteFailed. A SetRecording made before Open is therefore overwritten for a slot that
        // opens.
        if (db.bOpen) db.bRecording = TRUE;
    }
    RemoveOldDatabase(strBase, nWeek);
}

// Ends the slot's transaction and does nothing when no batch is open, so callers need not check
// first. The counter goes to 0 whether or not the commit worked, so the next AddRecord never
// counts on top of a finished batch.
void CChatRecordStore::CommitBatch(CDatabase& db) {
    if (db.nBatch == 0) return;
    const bool bCommitted = db.conn.Exec("COMMIT") == 0;
    db.nBatch = 0;
    if (!bCommitted) WriteFailed(db);
}

// The open batch is lost; the file is not written again until the next Open.
void CChatRecordStore::WriteFailed(CDatabase& db) {
    // The error text is copied first because ROLLBACK is another statement on the same connection
    // and can replace it.
    const std::string strError = db.conn.GetError();
    // The connection is asked, not nBatch: when the first insert after BEGIN fails, nBatch is
    // still 0 although a transaction is open.
    if (db.conn.InTransaction()) db.conn.Exec("ROLLBACK");
    db.nBatch = 0;
    db.bRecording = FALSE;
    LogMsg("chat record store: cannot write %s: %s; no history kept in it until the next login", db.strFile.c_str(),
           strError.c_str());
    TellHistoryLost();
}

// Once an Open. Recording is off by now, so the line is not recorded itself.
void CChatRecordStore::TellHistoryLost() {
    if (m_bToldLost) return;
    m_bToldLost = TRUE;
    g_objChatMsgManager.AddMsg(kHistoryLostText, kSystemChannel, kSystemColour, 0, 0, 0);
}

void CChatRecordStore::Close() {
    for (CDatabase& db : m_db) {
        // The commit has to come before conn.Close, because SQLite rolls back an open transaction
        // when its connection closes, and up to 20 waiting lines would be lost.
        CommitBatch(db);
        if (!db.bOpen) continue;
        db.conn.Close();
        db.bOpen = FALSE;
    }
}

// Turning recording off leaves an open batch as it is; CommitDueBatches looks only at nBatch and
// still commits it. An index outside the two slots is ignored.
void CChatRecordStore::SetRecording(BOOL bOn, int nIndex) {
    if (nIndex >= 0 && nIndex < DB_AMOUNT) m_db[nIndex].bRecording = bOn ? TRUE : FALSE;
}

void CChatRecordStore::SetTargetName(const char* pszName) {
    if (pszName) m_strTarget = pszName;
}

void CChatRecordStore::AddRecord(const ChatRecord* pRecord, BOOL bSystem, int nIndex) {
    if (nIndex < 0 || nIndex >= DB_AMOUNT || !pRecord) return;
    CDatabase& db = m_db[nIndex];
    if (!db.bOpen || !db.bRecording) return;
    // A batch begins with its first line, so an idle slot holds no transaction and no lock. The
    // start time is taken only after BEGIN has worked.
    if (db.nBatch == 0) {
        if (db.conn.Exec("BEGIN") != 0) return WriteFailed(db);
        db.dwBatchBegin = timeGetTime();
    }
    // Holds the result code of Exec, where 0 means success; it is not a number of rows.
    const int nInserted =
        bSystem ? db.conn.Exec("insert into msgsystem values(NULL, ?, ?)", {pRecord->strMsg, pRecord->nTime})
                : db.conn.Exec("insert into msgnormal values(NULL, ?, ?, ?, ?, ?)",
                               {pRecord->strMsg, pRecord->nTime, pRecord->nChannel, pRecord->strSender,
                                pRecord->strReceiver});
    if (nInserted != 0) return WriteFailed(db);
    // The line is counted only once it is in. The 21st line commits at once, and so does a line
    // that arrives a second or more after the batch began; a batch that gets no more lines waits
    // for CommitDueBatches.
    if (++db.nBatch >= BATCH_INSERTS || timeGetTime() - db.dwBatchBegin >= BATCH_MAX_MS) CommitBatch(db);
}

void CChatRecordStore::CommitDueBatches() {
    // The unsigned difference stays right when the tick counter wraps: a batch begun at 0xFFFFFF00
    // and checked at 0x00000300 is 0x400, or 1024 ms, old and is committed.
    const DWORD dwNow = timeGetTime();
    for (CDatabase& db : m_db)
        if (db.nBatch != 0 && dwNow - db.dwBatchBegin >= BATCH_MAX_MS) CommitBatch(db);
}

namespace {
// The texts move out of the query's table, which the next query replaces.
std::string TakeCell(SqliteTable& table, int nRow, int nColumn) {
    if (nRow < 0 || nRow >= table.nRow || nColumn < 0 || nColumn >= table.nColumn) return std::string();
    // Row 0 of vecResult holds the column names, hence nRow + 1. With six columns, row 0 and
    // column 1 is element (0 + 1) * 6 + 1 = 7. The cell must not be read again after the move.
    return std::move(table.vecResult[static_cast<size_t>((nRow + 1) * table.nColumn + nColumn)]);
}
}  // namespace

void CChatRecordStore::AppendRows(SqliteTable& table, bool bSystem, int nLimit) {
    // nLimit bounds the whole shared list, not the rows of this table, so rows already added from
    // this week's file count towards it.
    for (int r = 0; r < table.nRow && static_cast<int>(m_lstResult.size()) < nLimit; ++r) {
        ChatRecord record;
        record.nId = ReadNumber(table.Cell(r, 0));
        record.strMsg = TakeCell(table, r, 1);
        record.nTime = ReadNumber(table.Cell(r, 2));
        if (!bSystem) {
            record.nChannel = ReadNumber(table.Cell(r, 3));
            record.strSender = TakeCell(table, r, 4);
            record.strReceiver = TakeCell(table, r, 5);
        }
        m_lstResult.push_back(std::move(record));
    }
}

// One page over one sequence: this week's matching rows, then last week's.
// Last week's offset is what is left of the offset after this week's rows.
const ChatRecordList* CChatRecordStore::QueryPage(const char* pszTable, const std::string& strWhere,
                                                  const SqliteParams& params, int nCount, int nOffset) {
    m_lstResult.clear();
    if (nCount <= 0) return &m_lstResult;
    nOffset = std::max(nOffset, 0);
    const bool bSystem = std::strcmp(pszTable, "msgsystem") == 0;
    const std::string strSelect = std::string(bSystem ? kSystemColumns : kNormalColumns) + strWhere + " limit ? offset ?";
    // Example with 30 matching rows this week, 20 wanted from offset 20: this week gives its last
    // 10, the skip becomes max(0, 20 - 30) = 0, and last week is asked for 10 from offset 0. With
    // offset 50 this week gives none and last week is asked for 20 from offset 20.
    long long nSkip = nOffset;
    for (CDatabase& db : m_db) {
        if (!db.bOpen) continue;
        if (static_cast<int>(m_lstResult.size()) >= nCount) break;
        // The limit and offset go into a copy, behind the values of the where clause, because the
        // placeholders are filled in order and the count below needs the params without them.
        SqliteParams page = params;
        page.emplace_back(nCount - static_cast<int>(m_lstResult.size()));
        page.emplace_back(nSkip);
        if (SqliteTable* pTable = db.conn.GetTable(strSelect, page)) AppendRows(*pTable, bSystem, nCount);
        // The count is run only when it can change the next file's offset. It must also come after
        // AppendRows, as it replaces the table the rows were read from.
        if (nSkip == 0 || static_cast<int>(m_lstResult.size()) >= nCount) continue;
        const SqliteTable* pMatched = db.conn.GetTable(std::string("select count(*) from ") + pszTable + strWhere, params);
        nSkip = std::max(0LL, nSkip - (pMatched ? ReadNumber(pMatched->Cell(0, 0)) : 0));
    }
    return &m_lstResult;
}

const ChatRecordList* CChatRecordStore::GetSystemPage(int nCount, int nOffset) {
    return QueryPage("msgsystem", "", {}, nCount, nOffset);
}

const ChatRecordList* CChatRecordStore::GetNormalPage(int nCount, int nOffset) {
    return QueryPage("msgnormal", "", {}, nCount, nOffset);
}

const ChatRecordList* CChatRecordStore::GetChannelPage(int nChannel, int nCount, int nOffset) {
    return QueryPage("msgnormal", " where channel = ?", {nChannel}, nCount, nOffset);
}

const ChatRecordList* CChatRecordStore::GetPersonPage(const std::string& strA, const std::string& strB, int nCount,
                                                      int nOffset) {
    return QueryPage("msgnormal", " where sender = ? or receiver = ?", {strA, strB}, nCount, nOffset);
}

const ChatRecordList* CChatRecordStore::GetSenderChannelPage(const std::string& strSender, int nChannel, int nCount,
                                                             int nOffset) {
    return QueryPage("msgnormal", " where sender = ? and channel = ?", {strSender, nChannel}, nCount, nOffset);
}

const ChatRecordList* CChatRecordStore::GetConversationPage(const std::string& strA, const std::string& strB,
                                                            int nChannel, int nCount, int nOffset) {
    return QueryPage("msgnormal",
                     " where (sender = ? and receiver = ? and channel = ?) or (sender = ? and receiver = ? and channel = ?)",
                     {strA, strB, nChannel, strB, strA, nChannel}, nCount, nOffset);
}

const ChatRecordList* CChatRecordStore::GetSenderSince(const char* pszSender, int nTime) {
    m_lstResult.clear();
    const std::string strSender = pszSender ? pszSender : "";
    for (CDatabase& db : m_db) {
        if (!db.bOpen) continue;
        SqliteTable* pTable = db.conn.GetTable(std::string(kNormalColumns) + " where sender = ? and time > ? limit ?",
                                                     {strSender, nTime, static_cast<int>(SENDER_SINCE_LIMIT)});
        // The limit is the current list size plus the new rows, so nothing is cut here; the SQL
        // limit alone bounds the result, to 2000 records over both files.
        if (pTable) AppendRows(*pTable, false, static_cast<int>(m_lstResult.size()) + pTable->nRow);
    }
    return &m_lstResult;
}

// The inner limit caps the count at 1000 for each file, the same bound GetSenderSince has, so the
// two agree. Nothing is written to m_lstResult, so a list returned earlier stays usable.
int CChatRecordStore::CountSenderSince(const char* pszSender, int nTime) {
    const std::string strSender = pszSender ? pszSender : "";
    int nRows = 0;
    for (CDatabase& db : m_db) {
        if (!db.bOpen) continue;
        const SqliteTable* pTable =
            db.conn.GetTable("select count(*) from (select id from msgnormal where sender = ? and time > ? limit ?)",
                             {strSender, nTime, static_cast<int>(SENDER_SINCE_LIMIT)});
        if (pTable) nRows += ReadNumber(pTable->Cell(0, 0));
    }
    return nRows;
}

// DISTINCT works inside one query only. A name that both sent and received in both weeks is listed
// four times, and callers that need it once must sort that out.
void CChatRecordStore::GetNameLists(std::list<std::string>& lstName) {
    lstName.clear();
    for (CDatabase& db : m_db) {
        if (!db.bOpen) continue;
        for (const char* pszSql : {"select DISTINCT sender from msgnormal", "select DISTINCT receiver from msgnormal"})
            if (const SqliteTable* pTable = db.conn.GetTable(pszSql))
                for (int r = 0; r < pTable->nRow; ++r) lstName.push_back(pTable->Cell(r, 0));
    }
}

// Removes the rows newer than nTime from both tables; a row stamped exactly nTime stays.
void CChatRecordStore::DeleteByTime(int nTime) {
    for (CDatabase& db : m_db) {
        if (!db.bOpen) continue;
        // The open batch goes first; the deletion is a transaction of its own.
        CommitBatch(db);
        db.conn.Exec("BEGIN");
        db.conn.Exec("delete from msgsystem where time > ?", {nTime});
        db.conn.Exec("delete from msgnormal where time > ?", {nTime});
        db.conn.Exec("COMMIT");
    }
}

void CChatRecordStore::DeleteRecords(BOOL bSystem, const std::string& strName, int nMode) {
    for (CDatabase& db : m_db) {
        if (!db.bOpen) continue;
        // SQLite refuses BEGIN inside an open transaction, so the batch has to end first. It also
        // puts the waiting lines into the file, where the delete finds them.
        CommitBatch(db);
        db.conn.Exec("BEGIN");
        if (bSystem)
            db.conn.Exec("delete from msgsystem");
        else if (nMode == 0)
            db.conn.Exec("delete from msgnormal");
        else if (nMode == 1)
            db.conn.Exec("delete from msgnormal where sender = ? or receiver = ?", {strName, strName});
        else
            db.conn.Exec("delete from msgnormal where channel = ?", {nMode});
        db.conn.Exec("COMMIT");
    }
}

void CChatRecordStore::DeleteById(int nId, BOOL bSystem) {
    for (CDatabase& db : m_db) {
        if (!db.bOpen) continue;
        CommitBatch(db);
        // One statement needs no BEGIN: with the batch ended, SQLite commits it by itself.
        db.conn.Exec(bSystem ? "delete from msgsystem where id = ?" : "delete from msgnormal where id = ?", {nId});
    }
}

IChatRecordStore* GetChatRecordStore() {
    if (!s_pStore) s_pStore = new CChatRecordStore;
    return s_pStore;
}

void DestroyChatRecordStore() {
    delete s_pStore;
    s_pStore = nullptr;
}

void CommitDueChatRecords() {
    if (s_pStore) s_pStore->CommitDueBatches();
}

bool CreateChatFolders() {
    std::string strServer, strHero;
    if (!ChatFolderNames(strServer, strHero)) return false;
    // CreateDirectoryA makes one level at a time, so each parent stands before its child. The
    // results are ignored because the folders normally exist already; only a refused name makes
    // the function return false.
    const std::string aFolder[] = {"LOG", "LOG/" + strServer, "LOG/" + strServer + "/" + strHero,
                                   "LOG/" + strServer + "/" + strHero + "/CHAT"};
    for (const std::string& strFolder : aFolder) ::CreateDirectoryA(platform::GbkToUtf8(strFolder).c_str(), nullptr);
    return true;
}

void OpenChatRecordStore() {
    // Nothing of this character goes into the files of the one before.
    if (!CreateChatFolders()) {
        GetChatRecordStore()->Close();
        return;
    }
    std::string strServer, strHero;
    // The result needs no check: CreateChatFolders has just accepted the same two names.
    ChatFolderNames(strServer, strHero);
    char szId[16];
    // The id in hex begins the file name: hero 1000001 in week 2810 gets "f4241_2810.db" in its
    // folder.
    std::snprintf(szId, sizeof szId, "%x", static_cast<unsigned>(g_objHero.GetID()));
    GetChatRecordStore()->Open("LOG/" + strServer + "/" + strHero + "/" + szId);
}

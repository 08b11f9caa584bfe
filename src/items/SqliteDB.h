// A thin SQLite connection: opens one database file, runs statements and
// queries into a result table it owns, and closes. Every statement is a fixed
// text prepared once and kept; outside values (names, texts and numbers) are
// bound as parameters, never written into the text. Errors are logged.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Types.h"

struct sqlite3;
struct sqlite3_stmt;

// One value bound to a "?" of a statement.
struct SqliteValue {
    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    SqliteValue(T n) : bText(false), nValue(static_cast<long long>(n)) {}  // NOLINT: numbers and texts alike
    SqliteValue(const std::string& s) : bText(true), strValue(s) {}  // NOLINT
    SqliteValue(std::string&& s) : bText(true), strValue(std::move(s)) {}  // NOLINT
    SqliteValue(const char* s) : bText(true), strValue(s ? s : "") {}  // NOLINT
    bool bText;
    long long nValue = 0;
    std::string strValue;
};
using SqliteParams = std::vector<SqliteValue>;

// The result of a query: (nRow + 1) x nColumn texts, the column names first,
// then the rows one after the other; a NULL value is an empty text.
struct SqliteTable {
    std::vector<std::string> vecResult;
    int nRow = 0;
    int nColumn = 0;
    // The text of a row's column (rows count from 0), "" outside the table.
    const std::string& Cell(int nRowIndex, int nColumnIndex) const;
};

class CSqliteDB {
public:
    CSqliteDB() = default;
    // A table read after a failed open is freed too.
    ~CSqliteDB() {
        CloseIfOpen();
        delete m_pTable;
    }
    CSqliteDB(const CSqliteDB&) = delete;
    CSqliteDB& operator=(const CSqliteDB&) = delete;

    // Opens (creating) the file at a host path (UTF-8). A busy database is
    // waited for at most `nBusyWaitMs`. The first read runs here, so a file
    // that is no database or is locked fails now: false, the reason in
    // GetError(), the connection closed again.
    bool Open(const std::string& strFile, int nBusyWaitMs = 0);
    // Runs a statement: 0, or -1 when it failed (logged). The values may
    // come as a list in braces, which binds them without copying them again.
    int Exec(std::string_view strSql, const SqliteParams& params = {});
    int Exec(std::string_view strSql, std::initializer_list<SqliteValue> params);
    // Runs a query; the table stays valid until the next GetTable or Close.
    // Null when it failed (logged); the empty table is held all the same.
    SqliteTable* GetTable(std::string_view strSql, const SqliteParams& params = {});
    SqliteTable* GetTable(std::string_view strSql, std::initializer_list<SqliteValue> params);
    // false only when the database was busy; closed and freed in any case.
    bool Close();
    // The flag at once when already closed, else Close.
    BOOL CloseIfOpen();
    BOOL IsClosed() const { return m_bClosed; }
    // Whether a transaction is open (a failed write may have ended it).
    bool InTransaction() const;
    const std::string& GetError() const { return m_strError; }

    // Tests: every statement text as it runs (the text with its "?", never
    // the values).
    static void SetStatementTrace(std::function<void(const std::string&)> trace);

private:
    sqlite3_stmt* Prepare(std::string_view strSql, const SqliteValue* pParams, size_t nParams);
    int Run(std::string_view strSql, const SqliteValue* pParams, size_t nParams, SqliteTable* pTable);
    SqliteTable* Query(std::string_view strSql, const SqliteValue* pParams, size_t nParams);
    void Fail(std::string_view strSql);

    sqlite3* m_pDB = nullptr;
    BOOL m_bClosed = TRUE;
    SqliteTable* m_pTable = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> m_mapStmt;
    // The statement run last, found again without the map.
    const std::string* m_pLastSql = nullptr;
    sqlite3_stmt* m_pLastStmt = nullptr;
    std::string m_strFile;
    std::string m_strError;
};

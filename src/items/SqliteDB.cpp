/*
 * Runs cached, parameter-bound SQLite statements over one connection. Exec and the query calls
 * clear the last error and go through Run, which has Prepare find or compile the statement and
 * bind the values, steps it to the end and then resets it for the next use. Failures in Run end in
 * Fail, which logs them. Open must succeed before statements can run, and Close drops the cached
 * statements along with the connection.
 */
#include "items/SqliteDB.h"

#include <sqlite3.h>

#include <algorithm>

#include "base/DebugLog.h"

namespace {

// One trace is shared by all connections; an empty function means no tracing.
std::function<void(const std::string&)>& StatementTrace() {
    static std::function<void(const std::string&)> s_trace;
    return s_trace;
}

// Cell returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNoCell;

}  // namespace

const std::string& SqliteTable::Cell(int nRowIndex, int nColumnIndex) const {
    if (nRowIndex < 0 || nRowIndex >= nRow || nColumnIndex < 0 || nColumnIndex >= nColumn) return kNoCell;
    // The added row skips the column names: with 3 columns, row 1, column 2 is at (1 + 1) * 3 + 2
    // = 8.
    const size_t nAt = static_cast<size_t>(nRowIndex + 1) * static_cast<size_t>(nColumn) + static_cast<size_t>(nColumnIndex);
    return nAt < vecResult.size() ? vecResult[nAt] : kNoCell;
}

void CSqliteDB::SetStatementTrace(std::function<void(const std::string&)> trace) { StatementTrace() = std::move(trace); }

bool CSqliteDB::Open(const std::string& strFile, int nBusyWaitMs) {
    CloseIfOpen();
    // Prepare refuses to work while this flag is set, and the test read below already needs it.
    m_bClosed = FALSE;
    m_strFile = strFile;
    m_strError.clear();
    if (sqlite3_open_v2(strFile.c_str(), &m_pDB, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails; the reason is copied out first
        // because Close frees that handle.
        m_strError = m_pDB ? sqlite3_errmsg(m_pDB) : "out of memory";
        Close();
        return false;
    }
    sqlite3_busy_timeout(m_pDB, nBusyWaitMs > 0 ? nBusyWaitMs : 0);
    // The first read finds a file that is no database, or one locked by
    // another connection.
    sqlite3_stmt* pStmt = Prepare("PRAGMA schema_version", nullptr, 0);
    const int nResult = pStmt ? sqlite3_step(pStmt) : SQLITE_ERROR;
    // Ends the read, so the cached statement does not keep its lock on the file.
    if (pStmt) sqlite3_reset(pStmt);
    if (nResult != SQLITE_ROW) {
        m_strError = sqlite3_errmsg(m_pDB);
        Close();
        return false;
    }
    return true;
}

sqlite3_stmt* CSqliteDB::Prepare(std::string_view strSql, const SqliteValue* pParams, size_t nParams) {
    if (!m_pDB || m_bClosed) return nullptr;
    sqlite3_stmt* pStmt = nullptr;
    if (m_pLastSql && *m_pLastSql == strSql) {
        pStmt = m_pLastStmt;
    } else {
        auto it = m_mapStmt.find(strSql);
        if (it == m_mapStmt.end()) {
            sqlite3_stmt* pNew = nullptr;
            if (sqlite3_prepare_v2(m_pDB, strSql.data(), static_cast<int>(strSql.size()), &pNew, nullptr) != SQLITE_OK) {
                sqlite3_finalize(pNew);
                return nullptr;
            }
            it = m_mapStmt.emplace(std::string(strSql), pNew).first;
        }
        pStmt = it->second;
        // Map keys stay where they are until Close.
        m_pLastSql = &it->first;
        m_pLastStmt = pStmt;
    }
    if (StatementTrace()) StatementTrace()(std::string(strSql));
    if (static_cast<int>(nParams) != sqlite3_bind_parameter_count(pStmt)) {
        m_strError = "wrong number of values";
        return nullptr;
    }
    // The values live until Run has stepped the statement and cleared its
    // bindings, so SQLite reads them in place instead of copying each text.
    for (size_t i = 0; i < nParams; ++i) {
        // SQLite counts parameters from 1.
        const int nAt = static_cast<int>(i) + 1;
        const SqliteValue& value = pParams[i];
        const int nBind = value.bText ? sqlite3_bind_text(pStmt, nAt, value.strValue.data(),
                                                          static_cast<int>(value.strValue.size()), SQLITE_STATIC)
                                      : sqlite3_bind_int64(pStmt, nAt, value.nValue);
        if (nBind != SQLITE_OK) {
            // Earlier texts may already be bound in place; the kept statement must not point to
            // the caller's values after this return.
            sqlite3_clear_bindings(pStmt);
            return nullptr;
        }
    }
    return pStmt;
}

int CSqliteDB::Run(std::string_view strSql, const SqliteValue* pParams, size_t nParams, SqliteTable* pTable) {
    sqlite3_stmt* pStmt = Prepare(strSql, pParams, nParams);
    if (!pStmt) {
        Fail(strSql);
        return -1;
    }
    int nResult;
    // The names are added with the first row, so a query without rows leaves the table with no
    // columns and no texts.
    bool bNames = false;
    while ((nResult = sqlite3_step(pStmt)) == SQLITE_ROW) {
        if (!pTable) continue;
        const int nColumns = sqlite3_column_count(pStmt);
        if (!bNames) {
            pTable->nColumn = nColumns;
            for (int c = 0; c < nColumns; ++c) {
                const char* pszName = sqlite3_column_name(pStmt, c);
                pTable->vecResult.emplace_back(pszName ? pszName : "");
            }
            bNames = true;
        }
        for (int c = 0; c < nColumns; ++c) {
            // The text is fetched before its byte count, so the count is that of the converted
            // text: the number 42 gives "42" and 2.
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(pStmt, c));
            if (p)
                pTable->vecResult.emplace_back(p, static_cast<size_t>(sqlite3_column_bytes(pStmt, c)));
            else
                pTable->vecResult.emplace_back();
        }
        ++pTable->nRow;
    }
    const bool bDone = nResult == SQLITE_DONE;
    // Saved before the reset and kept by Fail, which fills in a message only when none is set.
    if (!bDone) m_strError = sqlite3_errmsg(m_pDB);
    sqlite3_reset(pStmt);
    sqlite3_clear_bindings(pStmt);
    if (!bDone) {
        Fail(strSql);
        return -1;
    }
    return 0;
}

void CSqliteDB::Fail(std::string_view strSql) {
    if (m_pDB && m_strError.empty()) m_strError = sqlite3_errmsg(m_pDB);
    // The statement texts are fixed: no outside text reaches the log here.
    const int nShown = static_cast<int>(std::min<size_t>(strSql.size(), 80));
    // A string_view need not end in a zero, so the length is passed with the text.
    LogMsgLimited("sqlite", 0, "sqlite: \"%.*s\" failed on %.200s: %.200s", nShown, strSql.data(), m_strFile.c_str(),
                  m_strError.c_str());
}

int CSqliteDB::Exec(std::string_view strSql, const SqliteParams& params) {
    m_strError.clear();
    return Run(strSql, params.data(), params.size(), nullptr);
}

int CSqliteDB::Exec(std::string_view strSql, std::initializer_list<SqliteValue> params) {
    m_strError.clear();
    return Run(strSql, params.begin(), params.size(), nullptr);
}

SqliteTable* CSqliteDB::Query(std::string_view strSql, const SqliteValue* pParams, size_t nParams) {
    // One table is kept and refilled: its buffers outlive the query.
    if (!m_pTable) m_pTable = new SqliteTable;
    m_pTable->vecResult.clear();
    m_pTable->nRow = 0;
    m_pTable->nColumn = 0;
    m_strError.clear();
    return Run(strSql, pParams, nParams, m_pTable) == 0 ? m_pTable : nullptr;
}

SqliteTable* CSqliteDB::GetTable(std::string_view strSql, const SqliteParams& params) {
    return Query(strSql, params.data(), params.size());
}

SqliteTable* CSqliteDB::GetTable(std::string_view strSql, std::initializer_list<SqliteValue> params) {
    return Query(strSql, params.begin(), params.size());
}

// SQLite turns autocommit off from BEGIN until the commit or rollback.
bool CSqliteDB::InTransaction() const { return m_pDB && !m_bClosed && sqlite3_get_autocommit(m_pDB) == 0; }

bool CSqliteDB::Close() {
    m_bClosed = TRUE;
    delete m_pTable;
    m_pTable = nullptr;
    // Statements go first: sqlite3_close answers SQLITE_BUSY while one is left unfinalized.
    for (auto& entry : m_mapStmt) sqlite3_finalize(entry.second);
    m_mapStmt.clear();
    // This pointed to a map key, which the clear above has destroyed.
    m_pLastSql = nullptr;
    m_pLastStmt = nullptr;
    const int nResult = m_pDB ? sqlite3_close(m_pDB) : SQLITE_OK;
    if (nResult == SQLITE_BUSY) return false;
    m_pDB = nullptr;
    return true;
}

BOOL CSqliteDB::CloseIfOpen() {
    if (m_bClosed) return m_bClosed;
    return Close() ? TRUE : FALSE;
}

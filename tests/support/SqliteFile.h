// A database file opened as another program would open it, beside the
// client's own connection: tests read what really reached the file.
#pragma once

#include <sqlite3.h>

#include <string>

namespace testkit {

class SqliteFile {
public:
    explicit SqliteFile(const std::string& strPath) { sqlite3_open(strPath.c_str(), &m_pDb); }
    ~SqliteFile() { sqlite3_close(m_pDb); }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;
    // The first column of the first row as text, "<error>" when the query fails.
    std::string One(const char* pszSql) {
        sqlite3_stmt* pStmt = nullptr;
        std::string strOut = "<error>";
        if (sqlite3_prepare_v2(m_pDb, pszSql, -1, &pStmt, nullptr) == SQLITE_OK && sqlite3_step(pStmt) == SQLITE_ROW)
            strOut = reinterpret_cast<const char*>(sqlite3_column_text(pStmt, 0));
        sqlite3_finalize(pStmt);
        return strOut;
    }
    int Exec(const char* pszSql) { return sqlite3_exec(m_pDb, pszSql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_pDb = nullptr;
};

}  // namespace testkit

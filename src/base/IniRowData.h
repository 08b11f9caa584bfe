// Rows of separated fields read from a plain or scrambled table file.
#pragma once

#include <string>
#include <vector>

#include "base/IniLineReader.h"

class CIniRow {
public:
    // The field at the index, or the default outside the row.
    const char* GetString(int nIndex, const char* pszDefault) const;
    int GetInt(int nIndex, int nDefault) const;
    int GetFieldCount() const { return static_cast<int>(m_vecFields.size()); }

    std::vector<std::string>& Fields() { return m_vecFields; }

private:
    std::vector<std::string> m_vecFields;
};

class CIniRowData : public CIniLineReader {
public:
    CIniRowData() = default;
    ~CIniRowData() override;

    void Clear();
    // Every usable line becomes a row split at every separator (empty fields
    // kept). True when the file opened.
    bool Open(const char* pszPath, int nMode, char cSeparator);

    int GetRowCount() const { return static_cast<int>(m_vecRows.size()); }
    const CIniRow* GetRow(int nIndex) const;

private:
    std::vector<CIniRow> m_vecRows;
};

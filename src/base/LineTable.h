// A text table read line by line: every kept line becomes a row of fields
// split at a separator byte, rows kept in file order.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CLineRow {
public:
    // The field's text (empty for an empty field); the default for a
    // negative or missing index.
    const char* GetText(int nIndex, const char* pszDefault) const;
    // atoi of the field; the default for a negative or missing index.
    int GetInt(int nIndex, int nDefault) const;
    int GetFieldAmount() const { return static_cast<int>(m_vecStart.size()); }

private:
    friend class CLineTable;
    // The line with every separator replaced by a terminator.
    std::string m_strLine;
    std::vector<unsigned int> m_vecStart;
};

class CLineTable {
public:
    enum { MAX_LINE = 2047 };
    // Reads the file (mode 0 plain, 1 scrambled) after the rows read before;
    // lines that are empty or begin with a line break, ";" or "//" are
    // skipped. FALSE when the file cannot be opened.
    BOOL Load(const char* pszFile, int nMode, char cSeparator);
    void Clear() { m_vecRow.clear(); }
    int GetRowAmount() const { return static_cast<int>(m_vecRow.size()); }
    // Null outside 0 to count - 1.
    const CLineRow* GetRow(int nIndex) const {
        return nIndex >= 0 && nIndex < GetRowAmount() ? &m_vecRow[static_cast<size_t>(nIndex)] : nullptr;
    }

private:
    std::vector<CLineRow> m_vecRow;
};

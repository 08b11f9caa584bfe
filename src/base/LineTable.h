// A text table read line by line: every kept line becomes a row of fields
// split at a separator byte, rows kept in file order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CLineRow {
public:
    // The field's text (empty for an empty field); the default for a
    // negative or missing index.
    const char* GetText(int nIndex, const char* pszDefault) const;
    // atoi of the field; the default for a negative or missing index.
    int GetInt(int nIndex, int nDefault) const {
        if (nIndex < 0 || nIndex >= GetFieldAmount()) return nDefault;
        return ReadDecimal(m_strLine.data() + m_vecStart[static_cast<size_t>(nIndex)]);
    }
    int GetFieldAmount() const { return static_cast<int>(m_vecStart.size()); }

private:
    friend class CLineTable;
    // atoi as the C library gives it: blanks, a sign, digits; an out-of-range
    // value is clamped to the long range and then cut to int. Inline: a
    // catalogue reads some fifty numbers a row.
    static int ReadDecimal(const char* p) {
        while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
        const bool bNegative = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        const unsigned long long uLimit = bNegative ? 9223372036854775808ull : 9223372036854775807ull;
        unsigned long long uValue = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            if (uValue > (uLimit - static_cast<unsigned>(*p - '0')) / 10) return bNegative ? 0 : -1;
            uValue = uValue * 10 + static_cast<unsigned>(*p - '0');
        }
        return static_cast<int>(bNegative ? static_cast<long long>(0 - uValue) : static_cast<long long>(uValue));
    }
    // Takes the line's bytes and splits them at every separator.
    void Assign(const char* pszLine, size_t nLength, char cSeparator);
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
    // Reads the same rows without keeping them: onRow sees each kept row in
    // file order (the row lives until the next call) and ends the reading by
    // answering false. FALSE when the file cannot be opened.
    static BOOL ReadRows(const char* pszFile, int nMode, char cSeparator,
                         const std::function<bool(const CLineRow&)>& onRow);
    void Clear() { m_vecRow.clear(); }
    int GetRowAmount() const { return static_cast<int>(m_vecRow.size()); }
    // Null outside 0 to count - 1.
    const CLineRow* GetRow(int nIndex) const {
        return nIndex >= 0 && nIndex < GetRowAmount() ? &m_vecRow[static_cast<size_t>(nIndex)] : nullptr;
    }

private:
    std::vector<CLineRow> m_vecRow;
};

#include "base/LineTable.h"

#include <cstring>

#include "base/IniData.h"

const char* CLineRow::GetText(int nIndex, const char* pszDefault) const {
    if (nIndex < 0 || nIndex >= GetFieldAmount()) return pszDefault;
    return m_strLine.data() + m_vecStart[static_cast<size_t>(nIndex)];
}

void CLineRow::Assign(const char* pszLine, size_t nLength, char cSeparator) {
    m_strLine.assign(pszLine, nLength);
    m_vecStart.assign(1, 0);
    char* p = &m_strLine[0];
    for (size_t i = 0; i < nLength; ++i) {
        if (p[i] != cSeparator) continue;
        p[i] = '\0';
        m_vecStart.push_back(static_cast<unsigned int>(i + 1));
    }
}

BOOL CLineTable::ReadRows(const char* pszFile, int nMode, char cSeparator,
                          const std::function<bool(const CLineRow&)>& onRow) {
    CIniData objReader;
    if (!pszFile || !objReader.OpenFile(pszFile, nMode)) return FALSE;
    char szLine[MAX_LINE + 1];
    CLineRow row;
    while (objReader.ReadLine(szLine, sizeof szLine) > 0) {
        const char c = szLine[0];
        if (c == '\0' || c == '\n' || c == ';' || (c == '/' && szLine[1] == '/')) continue;
        size_t n = std::strlen(szLine);
        if (n > 0 && szLine[n - 1] == '\n') --n;
        if (n > 0 && szLine[n - 1] == '\r') --n;
        row.Assign(szLine, n, cSeparator);
        if (!onRow(row)) break;
    }
    return TRUE;
}

BOOL CLineTable::Load(const char* pszFile, int nMode, char cSeparator) {
    return ReadRows(pszFile, nMode, cSeparator, [this](const CLineRow& row) {
        m_vecRow.push_back(row);
        return true;
    });
}

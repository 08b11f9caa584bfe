#include "base/LineTable.h"

#include <cstdlib>
#include <cstring>

#include "base/IniData.h"

const char* CLineRow::GetText(int nIndex, const char* pszDefault) const {
    if (nIndex < 0 || nIndex >= GetFieldAmount()) return pszDefault;
    return m_strLine.data() + m_vecStart[static_cast<size_t>(nIndex)];
}

int CLineRow::GetInt(int nIndex, int nDefault) const {
    if (nIndex < 0 || nIndex >= GetFieldAmount()) return nDefault;
    return std::atoi(m_strLine.data() + m_vecStart[static_cast<size_t>(nIndex)]);
}

BOOL CLineTable::Load(const char* pszFile, int nMode, char cSeparator) {
    CIniData objReader;
    if (!pszFile || !objReader.OpenFile(pszFile, nMode)) return FALSE;
    char szLine[MAX_LINE + 1];
    while (objReader.ReadLine(szLine, sizeof szLine) > 0) {
        const char c = szLine[0];
        if (c == '\0' || c == '\n' || c == ';' || (c == '/' && szLine[1] == '/')) continue;
        size_t n = std::strlen(szLine);
        if (n > 0 && szLine[n - 1] == '\n') --n;
        if (n > 0 && szLine[n - 1] == '\r') --n;
        CLineRow row;
        row.m_strLine.assign(szLine, n);
        row.m_vecStart.push_back(0);
        char* p = &row.m_strLine[0];
        for (size_t i = 0; i < n; ++i) {
            if (p[i] != cSeparator) continue;
            p[i] = '\0';
            row.m_vecStart.push_back(static_cast<unsigned int>(i + 1));
        }
        m_vecRow.push_back(std::move(row));
    }
    return TRUE;
}

#include "base/IniRowData.h"

#include <cstdlib>

#include "platform/core/Gbk.h"

namespace {

// Calls onField(start, length) for every field between separators; the scan
// steps over whole GBK characters, so a trail byte never counts as one.
template <class OnField>
void ForEachField(const char* pszLine, char cSeparator, OnField&& onField) {
    const char* pField = pszLine;
    const char* p = pszLine;
    while (*p) {
        if (IsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1]) {
            p += 2;
        } else if (*p == cSeparator) {
            onField(pField, static_cast<size_t>(p - pField));
            pField = ++p;
        } else {
            ++p;
        }
    }
    onField(pField, static_cast<size_t>(p - pField));
}

}  // namespace

const char* CIniRow::GetString(int nIndex, const char* pszDefault) const {
    if (nIndex < 0 || nIndex >= GetFieldCount()) return pszDefault;
    return m_vecFields[nIndex].c_str();
}

int CIniRow::GetInt(int nIndex, int nDefault) const {
    if (nIndex < 0 || nIndex >= GetFieldCount()) return nDefault;
    return std::atoi(m_vecFields[nIndex].c_str());
}

CIniRowData::~CIniRowData() { Clear(); }

void CIniRowData::Clear() {
    Close();
    m_vecRows.clear();
}

bool CIniRowData::Open(const char* pszPath, int nMode, char cSeparator) {
    if (!OpenFile(pszPath, nMode)) return false;
    char szLine[LINE_BUFFER];
    while (ReadLine(szLine, sizeof szLine) > 0) {
        if (!MakeUsableLine(szLine)) continue;
        m_vecRows.emplace_back();
        std::vector<std::string>& vecFields = m_vecRows.back().Fields();
        size_t nFields = 0;
        ForEachField(szLine, cSeparator, [&nFields](const char*, size_t) { ++nFields; });
        vecFields.reserve(nFields);
        ForEachField(szLine, cSeparator, [&vecFields](const char* p, size_t n) { vecFields.emplace_back(p, n); });
    }
    return true;
}

const CIniRow* CIniRowData::GetRow(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetRowCount()) return nullptr;
    return &m_vecRows[nIndex];
}

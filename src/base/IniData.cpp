/*
 * Collects the titled sections of one or more ini files in reading order and looks up their values
 * by title and key. Open only adds, so a title found in two files gives two sections and
 * GetSection returns the earlier one.
 */
#include "base/IniData.h"

#include <cstdlib>
#include <cstring>

const char* CIniSection::GetString(const char* pszKey, const char* pszDefault) const {
    if (!pszKey) return pszDefault;
    auto it = m_mapValues.find(pszKey);
    return it == m_mapValues.end() ? pszDefault : it->second.c_str();
}

int CIniSection::GetData(const char* pszKey, int nDefault) const {
    if (!pszKey) return nDefault;
    auto it = m_mapValues.find(pszKey);
    return it == m_mapValues.end() ? nDefault : std::atoi(it->second.c_str());
}

CIniData::~CIniData() { Clear(); }

void CIniData::Clear() {
    Close();
    m_vecSections.clear();
}

bool CIniData::Open(const char* pszPath, int nMode) {
    if (!OpenFile(pszPath, nMode)) return false;
    CIniSection* pCurrent = nullptr;
    return ReadSections(
        pszPath,
        [&](const std::string& strTitle) {
            // Each section has its own allocation, so pCurrent and pointers handed out by
            // GetSection stay valid while the vector grows, until Clear deletes the sections.
            m_vecSections.push_back(std::make_unique<CIniSection>(strTitle));
            pCurrent = m_vecSections.back().get();
        },
        [&](const std::string& strKey, const std::string& strValue) { pCurrent->SetValue(strKey, strValue); });
}

CIniSection* CIniData::GetSection(const char* pszTitle) const {
    if (!pszTitle) return nullptr;
    for (const auto& pSection : m_vecSections) {
        if (std::strcmp(pSection->GetTitle(), pszTitle) == 0) return pSection.get();
    }
    return nullptr;
}

CIniSection* CIniData::GetSectionAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetSectionCount()) return nullptr;
    return m_vecSections[nIndex].get();
}

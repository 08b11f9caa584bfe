#include "base/IniListData.h"

const CIniListSection::Entry* CIniListSection::GetEntry(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetEntryCount()) return nullptr;
    return &m_vecEntries[nIndex];
}

CIniListData::~CIniListData() { Clear(); }

void CIniListData::Clear() {
    Close();
    m_vecSections.clear();
}

bool CIniListData::Open(const char* pszPath, int nMode) {
    if (!OpenFile(pszPath, nMode)) return false;
    CIniListSection* pCurrent = nullptr;
    return ReadSections(
        pszPath,
        [&](const std::string& strTitle) {
            m_vecSections.push_back(std::make_unique<CIniListSection>(strTitle));
            pCurrent = m_vecSections.back().get();
        },
        [&](const std::string& strKey, const std::string& strValue) { pCurrent->AddEntry(strKey, strValue); });
}

CIniListSection* CIniListData::GetSectionAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetSectionCount()) return nullptr;
    return m_vecSections[nIndex].get();
}

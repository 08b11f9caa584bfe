#include "base/LevelData.h"

#include <cstdlib>
#include <cstring>

#include "base/IniListData.h"
#include "base/IniLineReader.h"
#include "platform/core/Crt.h"

CLevelData::CLevelData() { Load("ini/LevelData.dat"); }

void CLevelData::Load(const char* pszPath) {
    m_vecRecords.clear();
    CIniListData objFile;
    if (!objFile.Open(pszPath, CIniLineReader::MODE_SCRAMBLED)) return;
    // The first section describes the file and is not a table.
    for (int i = 1; i < objFile.GetSectionCount(); ++i) {
        const CIniListSection* pSection = objFile.GetSectionAt(i);
        Record record;
        record.nIndex = i;
        record.strName = pSection->GetTitle();
        CutGbkText(record.strName, MAX_NAME);
        for (int j = 0; const CIniListSection::Entry* pEntry = pSection->GetEntry(j); ++j) {
            if (pEntry->first == "InfoAmount") continue;
            record.mapValues[pEntry->first] = std::atoi(pEntry->second.c_str());
        }
        m_vecRecords.push_back(std::move(record));
    }
}

void CLevelData::GetLevel(const char* szSection, const char* szKey, int* pLevel) const {
    if (!szSection || !szKey || !pLevel) return;
    for (const Record& record : m_vecRecords) {
        if (stricmp(record.strName.c_str(), szSection) != 0) continue;
        auto it = record.mapValues.find(szKey);
        if (it == record.mapValues.end()) continue;
        if (it->second < MIN_LEVEL || it->second > MAX_LEVEL) return;
        *pLevel = it->second;
    }
}

CLevelData& GetLevelData() {
    static CLevelData s_objLevelData;
    return s_objLevelData;
}

/*
 * Reads the title file into one vector of records and finds them through maps that hold positions
 * in that vector. Titles and statuses have separate maps, so the same id may stand for one of
 * each. Load replaces the whole table, after which record and name pointers handed out earlier are
 * no longer valid.
 */
#include "views/TitleManager.h"

#include <cstdio>

#include "base/IniFileData.h"

namespace {

const char* const kTitleFile = "./ini/Title.ini";

}  // namespace

CTitleManager* GetTitleManager() {
    static CTitleManager s_objTitleManager;
    return &s_objTitleManager;
}

void CTitleManager::Clear() {
    m_mapTitleByName.clear();
    m_mapStatusByName.clear();
    m_mapTitleById.clear();
    m_mapStatusById.clear();
    m_mapStatusByValue.clear();
    m_vecRecord.clear();
}

// The position is the size before the push. With a repeated name, id or value the later record
// takes over the map entry, while the earlier one stays in the vector.
void CTitleManager::AddRecord(const TitleRecord& rec) {
    const int nIndex = static_cast<int>(m_vecRecord.size());
    m_vecRecord.push_back(rec);
    if (rec.nKind == KIND_TITLE) {
        m_mapTitleByName[rec.strName] = nIndex;
        m_mapTitleById[Key{rec.nId, 0}] = nIndex;
    } else {
        m_mapStatusByName[rec.strName] = nIndex;
        m_mapStatusById[Key{rec.nId, 0}] = nIndex;
        m_mapStatusByValue[Key{rec.nValue, 0}] = nIndex;
    }
}

void CTitleManager::Load() {
    // Counted before the file is opened, so a failed attempt counts too.
    ++m_nLoads;
    CIniFileData file;
    if (!file.Open(kTitleFile)) return;
    Clear();
    char szKey[32];
    auto readTitle = [&](const CIniFileSection& section, int nKeyIndex, int nId, int nKind) {
        std::snprintf(szKey, sizeof szKey, "title%d", nKeyIndex);
        const char* pszName = section.GetString(szKey, nullptr);
        // An entry without a name is skipped and the others keep their ids: without "title4" there
        // is simply no title 5.
        if (!pszName) return;
        TitleRecord rec;
        rec.strName = pszName;
        std::snprintf(szKey, sizeof szKey, "intro%d", nKeyIndex);
        rec.strIntro = section.GetString(szKey, "");
        rec.nId = nId;
        rec.nKind = nKind;
        if (nKind == KIND_STATUS) {
            std::snprintf(szKey, sizeof szKey, "status%d", nKeyIndex);
            rec.nValue = section.GetData(szKey, 0);
        }
        AddRecord(rec);
    };
    int nPos = 0;
    CIniFileSection* pSection = nullptr;
    for (bool b = file.GetFirstSection(nPos, pSection); b; b = file.GetNextSection(nPos, pSection)) {
        const std::string strTitle = pSection->GetTitle();
        if (strTitle == "title") {
            const int n = pSection->GetData("amount", 0);
            // Keys count from 0 and ids from 1: "title0" becomes title 1. The limit of 4096 bounds
            // the loop whatever amount the file gives.
            for (int i = 0; i < n && i < 4096; ++i) readTitle(*pSection, i, i + 1, KIND_TITLE);
            // The special titles lie outside the amount and use one number for both key and id:
            // "title1005" is title 1005.
            for (int j = 1001; j <= 1008; ++j) readTitle(*pSection, j, j, KIND_TITLE);
        } else if (strTitle == "status") {
            const int m = pSection->GetData("amount", 0);
            for (int i = 0; i < m && i < 4096; ++i) readTitle(*pSection, i, i + 1, KIND_STATUS);
        }
    }
}

const TitleRecord* CTitleManager::GetTitleRecord(int nId, int nKind) const {
    const Key key{nId, 0};
    if (nKind != KIND_STATUS) {
        const auto it = m_mapTitleById.find(key);
        if (it != m_mapTitleById.end()) return &m_vecRecord[static_cast<size_t>(it->second)];
        // Only the title kind stops here; kinds other than title and status go on to the statuses.
        if (nKind == KIND_TITLE) return nullptr;
    }
    const auto it = m_mapStatusById.find(key);
    return it != m_mapStatusById.end() ? &m_vecRecord[static_cast<size_t>(it->second)] : nullptr;
}

const char* CTitleManager::GetTitleName(int nId, int nKind) const {
    const TitleRecord* pRec = GetTitleRecord(nId, nKind);
    return pRec ? pRec->strName.c_str() : "";
}

/*
 * Describes castle buildings and objects by type id. The ten-thousands digit of the id picks a
 * client data table, LookUpTexts reads name, description and level from it, and CBuildingList
 * stores the result per role while GetBuildingName returns just the name. Entries are owned by the
 * list, so pointers from the Find methods and GetPtrAt end with Remove or Clear.
 * CFacilityCatalogue works apart from this and gathers type ids once, on first use.
 */
#include "items/BuildingList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/LineTable.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"

namespace {

// Descriptions shared by all ids of a kind: the first for digits 3 to 5, the second for digit 2.
constexpr DWORD kTextObjectDesc = 145560;
constexpr DWORD kTextBuildingDesc = 145561;

struct EntryTexts {
    const char* pszName = "";
    const char* pszDesc = "";
    int nLevel = 0;
    bool bRecord = true;  // false for digits 3 to 5 without a record
};

// For example, 231234 / 10000 is 23, and 23 % 10 selects digit 3.
int TableDigit(DWORD idType) { return static_cast<int>(idType / 10000 % 10); }

// The texts and level of a type id; false when the record its digit selects
// is missing (digits 0 to 2) or the digit selects no table.
bool LookUpTexts(DWORD idType, bool bBuildingName, EntryTexts& out) {
    IClientDataMgr* pData = QueryClientDataMgr();
    if (!pData) return false;
    switch (TableDigit(idType)) {
    case 0:
    case 1: {
        const platform::data::CCastleObjectInfo* pInfo =
            TableDigit(idType) == 0 ? pData->GetTable19()->Find(idType) : pData->GetTable18()->Find(idType);
        if (!pInfo) return false;
        out = {pInfo->strName.c_str(), pInfo->strDesc.c_str(), pInfo->nLevel, true};
        return true;
    }
    case 2: {
        const platform::data::CBuildingTypeInfo* pInfo = pData->QueryBuildingTypeData()->Find(idType);
        if (!pInfo) return false;
        // The building-type record has two texts: GetBuildingName asks for strName, while the list
        // entries take strText1.
        out = {bBuildingName ? pInfo->strName.c_str() : pInfo->strText1.c_str(), GameText(kTextBuildingDesc), 0, true};
        return true;
    }
    case 3:
    case 4:
    case 5: {
        // The key is the three digits before the last one: 231234 / 10 is 23123, and % 1000 leaves
        // 123. A missing record still succeeds with an empty name, and bRecord lets the caller
        // tell the difference.
        const platform::data::CBuildingLookInfo* pInfo = pData->GetTable21()->Find(idType / 10 % 1000);
        out = {pInfo ? pInfo->strName.c_str() : "", GameText(kTextObjectDesc), 0, pInfo != nullptr};
        return true;
    }
    default: return false;
    }
}

// Leaves idRole alone, so Add sets it beforehand and Update keeps the role the entry already has.
void FillEntry(BuildingEntry& entry, DWORD idType, int nKey, WORD usParam1, WORD usParam2, const EntryTexts& texts) {
    entry.pszName = texts.pszName;
    entry.pszDesc = texts.pszDesc;
    entry.idType = idType;
    entry.nKey = nKey;
    entry.nLevel = texts.nLevel;
    entry.nParam1 = usParam1;
    entry.nParam2 = usParam2;
}

}  // namespace

CBuildingList::~CBuildingList() = default;

// Does not look for an existing entry of the role. After a second Add for the same role,
// FindByRole, Update and Remove act on the earlier entry.
int CBuildingList::Add(DWORD idType, OBJID idRole, int nKey, WORD usParam1, WORD usParam2) {
    // A nonzero answer is thus no proof that an entry was added: 265000 has digit 6, answers 2 and
    // adds nothing.
    if (TableDigit(idType) > 5) return static_cast<int>(idType / 100000);
    EntryTexts texts;
    if (!LookUpTexts(idType, false, texts)) return 0;
    auto pEntry = std::make_unique<BuildingEntry>();
    pEntry->idRole = idRole;
    FillEntry(*pEntry, idType, nKey, usParam1, usParam2, texts);
    m_vecEntry.push_back(std::move(pEntry));
    return 1;
}

int CBuildingList::Update(OBJID idRole, DWORD idType, int nKey, WORD usParam1, WORD usParam2) {
    BuildingEntry* pEntry = FindByRole(idRole);
    if (!pEntry) return 0;
    if (TableDigit(idType) > 5) return static_cast<int>(idType / 100000);
    EntryTexts texts;
    // The lookup fills a local first, so a failed one leaves the entry with its former values.
    if (!LookUpTexts(idType, false, texts)) return 0;
    FillEntry(*pEntry, idType, nKey, usParam1, usParam2, texts);
    return 1;
}

void CBuildingList::Remove(OBJID idRole) {
    auto it = std::find_if(m_vecEntry.begin(), m_vecEntry.end(),
                           [idRole](const std::unique_ptr<BuildingEntry>& p) { return p->idRole == idRole; });
    if (it != m_vecEntry.end()) m_vecEntry.erase(it);
}

void CBuildingList::Clear() {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    // The role ids come from the entries, so the roles must leave the scene before the list is
    // emptied. Without a map or player set only the list is cleared.
    for (const auto& pEntry : m_vecEntry)
        if (pSet) pSet->DelPlayer(pEntry->idRole, TRUE, FALSE);
    m_vecEntry.clear();
    m_vecId.clear();
    m_nCounter = 0;
}

BuildingEntry* CBuildingList::FindByRole(OBJID idRole) const {
    for (const auto& pEntry : m_vecEntry)
        if (pEntry->idRole == idRole) return pEntry.get();
    return nullptr;
}

BuildingEntry* CBuildingList::FindByKey(int nKey) const {
    for (const auto& pEntry : m_vecEntry)
        if (pEntry->nKey == nKey) return pEntry.get();
    return nullptr;
}

BuildingEntry* CBuildingList::GetPtrAt(int nIndex) const {
    return nIndex >= 0 && nIndex < GetPtrCount() ? m_vecEntry[static_cast<size_t>(nIndex)].get() : nullptr;
}

const char* GetBuildingName(DWORD idType) {
    if (TableDigit(idType) > 5) return nullptr;
    EntryTexts texts;
    // Digits 3 to 5 succeed even without a record, so bRecord is tested to answer null instead of
    // an empty name.
    if (!LookUpTexts(idType, true, texts) || !texts.bRecord) return nullptr;
    return texts.pszName;
}

int CFacilityCatalogue::GetCount() {
    if (!m_bLoaded) Load();
    return static_cast<int>(m_vecId.size());
}

DWORD CFacilityCatalogue::GetAt(int nIndex) {
    if (!m_bLoaded) Load();
    return nIndex >= 0 && nIndex < static_cast<int>(m_vecId.size()) ? m_vecId[static_cast<size_t>(nIndex)] : 0;
}

// Ids are appended in a fixed order, table 19, table 18, then the item file, and duplicates are
// not filtered out. If the file cannot be read or has no valid first row, the table ids remain.
void CFacilityCatalogue::Load() {
    m_bLoaded = TRUE;  // a failed load is not tried again
    if (IClientDataMgr* pData = QueryClientDataMgr()) {
        std::vector<const platform::data::CCastleObjectInfo*> vecRecord;
        pData->GetTable19()->List(vecRecord);
        // Adding 200000 leaves the ten-thousands digit unchanged: 1005 becomes 201005, still digit
        // 0.
        for (const auto* pInfo : vecRecord) m_vecId.push_back(pInfo->idType + 200000);
        vecRecord.clear();
        pData->GetTable18()->List(vecRecord);
        for (const auto* pInfo : vecRecord) m_vecId.push_back(pInfo->idType + 200000);
    }
    CLineTable objTable;
    if (!objTable.Load("ini/itemtype.dat", 1, ' ') || objTable.GetRowAmount() == 0) return;
    char szCount[60];
    SafeStrCopy(szCount, sizeof szCount, objTable.GetRow(0)->GetText(0, ""));
    unsigned int uAmount = 0;
    if (std::sscanf(szCount, "Amount=%u", &uAmount) != 1) return;
    const int nRows = objTable.GetRowAmount();
    // Row 0 holds the amount, so data starts at row 1, and the smaller of the stated amount and
    // the rows present ends the loop. Amount=3 with ten rows reads rows 1 to 3; Amount=10 with
    // four rows also stops after row 3.
    for (int i = 1; i < nRows && static_cast<unsigned int>(i) <= uAmount; ++i) {
        const DWORD idType = static_cast<DWORD>(std::strtoul(objTable.GetRow(i)->GetText(0, ""), nullptr, 10));
        // Division drops the last four digits: 231000 gives 23 and is kept, 250000 gives 25 and is
        // skipped.
        if (idType / 10000 == 23 || idType / 10000 == 24) m_vecId.push_back(idType);
    }
}

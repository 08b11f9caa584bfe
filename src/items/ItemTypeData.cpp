/*
 * Builds the item catalogue from two text files and answers lookups by type id. Each type line
 * becomes a record and lends its name to the name list, and the batch is then merged into one
 * vector sorted by id, which the binary searches depend on. Addition values live in a map keyed by
 * type and level. What is already held wins over what a file brings, whereas the Set methods
 * overwrite.
 */
#include "items/ItemTypeData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "base/BaseFunc.h"
#include "base/LineTable.h"
#include "platform/core/Files.h"

namespace {

// The 15-byte cut of a name, as the distinct-name test compares it.
std::string NameCut(const char* pszName) {
    char szCut[CItemTypeData::NAME_CUT + 1];
    SafeStrCopy(szCut, sizeof szCut, pszName);
    return szCut;
}

// A field's number is its column, with 0 as the fallback. The casts keep the low bits only, so 300
// in a BYTE column becomes 44.
void FillRecord(const CLineRow& row, ItemTypeInfo& info) {
    auto n = [&row](int nField) { return row.GetInt(nField, 0); };
    // Read with strtoul, since an id above 2147483647 does not fit an int.
    info.idType = static_cast<DWORD>(std::strtoul(row.GetText(0, ""), nullptr, 10));
    info.SetName(row.GetText(1, ""));
    info.ucReqProfession = static_cast<BYTE>(n(2));
    info.ucValue3 = static_cast<BYTE>(n(3));
    info.ucReqLevel = static_cast<BYTE>(n(4));
    info.ucReqSpiritLevel = static_cast<BYTE>(n(5));
    info.ucReqSex = static_cast<BYTE>(n(6));
    for (int i = 0; i < 4; ++i) info.usReqAttr[i] = static_cast<WORD>(n(7 + i));
    info.ucMonopoly = static_cast<BYTE>(n(11));
    info.usValue12 = static_cast<WORD>(n(12));
    info.dwPrice = static_cast<DWORD>(n(13));
    info.dwPointPrice = static_cast<DWORD>(n(14));
    info.usBase15 = static_cast<WORD>(n(15));
    info.usValue16 = static_cast<WORD>(n(16));
    info.sBase17 = static_cast<short>(n(17));
    info.usValue18 = static_cast<WORD>(n(18));
    info.usValue19 = static_cast<WORD>(n(19));
    info.dwLife = static_cast<DWORD>(n(20));
    info.usMana = static_cast<WORD>(n(21));
    info.usAmount = static_cast<WORD>(n(22));
    info.dwAmountLimit = static_cast<DWORD>(n(23));
    info.ucProperty = static_cast<BYTE>(n(24));
    info.ucSocket1 = static_cast<BYTE>(n(25));
    info.ucSocket2 = static_cast<BYTE>(n(26));
    info.ucAttr1 = static_cast<BYTE>(n(27));
    info.ucAttr2 = static_cast<BYTE>(n(28));
    info.ucAdditionLevel = static_cast<BYTE>(n(29));
    info.usBase30 = static_cast<WORD>(n(30));
    info.usBase31 = static_cast<WORD>(n(31));
    info.usValue32 = static_cast<WORD>(n(32));
    info.usValue33 = static_cast<WORD>(n(33));
    info.dwValue34 = static_cast<DWORD>(n(34));
    info.usTarget = static_cast<WORD>(n(35));
    info.dwValue36 = static_cast<DWORD>(n(36));
    for (int i = 0; i < ItemTypeInfo::TYPE_VALUES; ++i) info.usTypeValue[i] = static_cast<WORD>(n(37 + i));
    info.usMaxAddition = static_cast<WORD>(n(46));
    info.sCoolingGroup = static_cast<short>(n(47));
    info.usFlags48 = static_cast<WORD>(n(48));
    info.SetRemark(row.GetText(49, ""));
}

}  // namespace

void ItemTypeInfo::SetName(const char* pszName) { SafeStrCopy(szName, sizeof szName, pszName ? pszName : ""); }

void ItemTypeInfo::SetRemark(const char* pszRemark) {
    SafeStrCopy(szRemark, sizeof szRemark, pszRemark ? pszRemark : "");
}

CItemTypeData* GetItemTypeData() {
    // The lambda runs once, on the first call, so loading is over before the pointer is handed
    // out.
    static CItemTypeData* s_pData = [] {
        static CItemTypeData s_data;
        s_data.Load();
        return &s_data;
    }();
    return s_pData;
}

// Either name may be null to skip that file. Held entries survive a second load, so call Clear
// first to take up changed data.
void CItemTypeData::Load(const char* pszTypeFile, const char* pszAdditionFile) {
    if (pszTypeFile) ReadTypeFile(pszTypeFile);
    if (pszAdditionFile) ReadAdditionFile(pszAdditionFile);
}

void CItemTypeData::Clear() {
    m_vecType.clear();
    m_mapAddition.clear();
    m_vecName.clear();
    m_setNameCut.Clear();
}

void CItemTypeData::ReadTypeFile(const char* pszFile) {
    // The rows are read one by one, not kept: a record is built straight
    // from its line, and the records are filed by id once all are read.
    unsigned int uAmount = 0;
    bool bCounted = false, bAscending = true;
    std::vector<ItemTypeInfo> vecRead;
    // The callback's result says whether to go on: the first row must give the count, and reading
    // stops once that many records are in. With Amount=2 a third record line is not used.
    CLineTable::ReadRows(pszFile, 1, ' ', [&](const CLineRow& row) {
        if (!bCounted) {
            char szCount[60];
            SafeStrCopy(szCount, sizeof szCount, row.GetText(0, ""));
            bCounted = std::sscanf(szCount, "Amount=%u", &uAmount) == 1;
            if (bCounted) {
                // Caps only the room reserved up front, so a huge count in the file does not claim
                // memory by itself; the vector can still grow past 65536.
                const unsigned int uRoom = uAmount < 65536 ? uAmount : 65536;
                m_setNameCut.Reserve(uRoom);
                vecRead.reserve(uRoom);
            }
            return bCounted && uAmount > 0;
        }
        // Every record lends its name, a repeated id too.
        ItemTypeInfo& info = vecRead.emplace_back();
        FillRecord(row, info);
        AddName(info.szName);
        // Compares with the previous record. An equal id counts as out of order, because only the
        // full merge drops repeats.
        if (vecRead.size() > 1 && info.idType <= vecRead[vecRead.size() - 2].idType) bAscending = false;
        return vecRead.size() < uAmount;
    });
    MergeTypes(std::move(vecRead), bAscending);
}

void CItemTypeData::MergeTypes(std::vector<ItemTypeInfo>&& vecRead, bool bAscending) {
    // The quick way: strictly rising ids, with nothing held or all of them above the last held id,
    // need no merge.
    if (bAscending && (m_vecType.empty() || (!vecRead.empty() && vecRead.front().idType > m_vecType.back().idType))) {
        if (m_vecType.empty())
            m_vecType = std::move(vecRead);
        else
            m_vecType.insert(m_vecType.end(), vecRead.begin(), vecRead.end());
        return;
    }
    // File order by id, the earlier line first among equal ids.
    std::vector<size_t> vecOrder(vecRead.size());
    std::iota(vecOrder.begin(), vecOrder.end(), size_t{0});
    std::stable_sort(vecOrder.begin(), vecOrder.end(),
                     [&vecRead](size_t a, size_t b) { return vecRead[a].idType < vecRead[b].idType; });
    // Walks both sorted sequences at once. With 10 and 30 held and 30, 20, 20 read, the new ids
    // are taken as 20, 20, 30: 10 and the first 20 go in, the second 20 is skipped, the new 30
    // yields to the held one, and the result is 10, 20, 30.
    std::vector<ItemTypeInfo> vecMerged;
    vecMerged.reserve(m_vecType.size() + vecRead.size());
    auto held = m_vecType.begin();
    for (size_t i = 0; i < vecOrder.size(); ++i) {
        const ItemTypeInfo& info = vecRead[vecOrder[i]];
        if (i > 0 && vecRead[vecOrder[i - 1]].idType == info.idType) continue;
        while (held != m_vecType.end() && held->idType < info.idType) vecMerged.push_back(*held++);
        if (held != m_vecType.end() && held->idType == info.idType) continue;
        vecMerged.push_back(info);
    }
    vecMerged.insert(vecMerged.end(), held, m_vecType.end());
    m_vecType.swap(vecMerged);
}

void CItemTypeData::ReadAdditionFile(const char* pszFile) {
    FILE* pFile = platform::OpenConfigFile(pszFile, "r");
    if (!pFile) return;
    char szLine[1024];
    while (std::fgets(szLine, sizeof szLine, pFile)) {
        unsigned int idType = 0, uLevel = 0;
        int v[ADDITION_VALUES] = {};
        // All eleven numbers must parse or the line is skipped, which also passes over headings
        // and blank lines.
        if (std::sscanf(szLine, "%u %u %d %d %d %d %d %d %d %d %d", &idType, &uLevel, &v[0], &v[1], &v[2], &v[3], &v[4],
                        &v[5], &v[6], &v[7], &v[8]) != 11)
            continue;
        // The first line of a key wins, as emplace does not overwrite. The id is filed as written
        // while lookups round it down to tens, so only rows whose id ends in 0 are reached.
        m_mapAddition.emplace(AdditionKey(idType, static_cast<int>(uLevel)), std::vector<int>(v, v + ADDITION_VALUES));
    }
    std::fclose(pFile);
}

void CItemTypeData::AddName(const char* pszName) {
    // A name of up to 15 bytes is its own cut: one lookup decides. A longer
    // one never equals a cut, so it is always appended.
    if (std::strlen(pszName) <= NAME_CUT) {
        if (m_setNameCut.Insert(pszName)) m_vecName.emplace_back(pszName);
        return;
    }
    // Appended even if the same long name is already listed; its cut is stored so that a later
    // short name equal to it is left out.
    m_vecName.emplace_back(pszName);
    m_setNameCut.Insert(NameCut(pszName).c_str());
}

BOOL CItemTypeData::GetItemType(DWORD idType, ItemTypeInfo& info) const {
    const ItemTypeInfo* pInfo = GetItemType(idType);
    if (!pInfo) return FALSE;
    info = *pInfo;
    return TRUE;
}

namespace {

bool IdBelow(const ItemTypeInfo& info, DWORD idType) { return info.idType < idType; }

}  // namespace

// The pointer leads into the sorted vector, so a later SetItemType, Load or Clear can make it
// invalid.
const ItemTypeInfo* CItemTypeData::GetItemType(DWORD idType) const {
    auto it = std::lower_bound(m_vecType.begin(), m_vecType.end(), idType, IdBelow);
    return it != m_vecType.end() && it->idType == idType ? &*it : nullptr;
}

void CItemTypeData::SetItemType(DWORD idType, const ItemTypeInfo& info) {
    auto it = std::lower_bound(m_vecType.begin(), m_vecType.end(), idType, IdBelow);
    if (it == m_vecType.end() || it->idType != idType) it = m_vecType.insert(it, info);
    else *it = info;
    // The id argument wins over the one inside info; a differing id would break the sort order.
    it->idType = idType;
}

BOOL CItemTypeData::GetAddition(DWORD idType, int nLevel, int (&anValue)[ADDITION_VALUES]) const {
    const int* pnValue = GetAddition(idType, nLevel);
    if (!pnValue) return FALSE;
    std::memcpy(anValue, pnValue, sizeof anValue);
    return TRUE;
}

const int* CItemTypeData::GetAddition(DWORD idType, int nLevel) const {
    // The last digit of the id does not count: 123456 at level 3 is looked up as 123450 at level
    // 3.
    auto it = m_mapAddition.find(AdditionKey(idType / 10 * 10, nLevel));
    return it != m_mapAddition.end() ? it->second.data() : nullptr;
}

void CItemTypeData::SetAddition(DWORD idType, int nLevel, const int* pnValue) {
    // Without values the level is filed as nine zeros, and HasAddition is then true for it.
    std::vector<int> vecValue(ADDITION_VALUES, 0);
    if (pnValue) vecValue.assign(pnValue, pnValue + ADDITION_VALUES);
    m_mapAddition[AdditionKey(idType / 10 * 10, nLevel)] = std::move(vecValue);
}

// Levels 1, 2 and 4 give 2; level 0 is not looked at.
int CItemTypeData::GetAdditionCount(DWORD idType) const {
    int nCount = 0;
    // The run ends at the first missing level; a table holds finitely many.
    while (HasAddition(idType, nCount + 1)) ++nCount;
    return nCount;
}

WORD CItemTypeData::GetTypeValue(DWORD idType, int nIndex) const {
    const ItemTypeInfo* pInfo = GetItemType(idType);
    if (!pInfo || nIndex < 1 || nIndex > ItemTypeInfo::TYPE_VALUES) return 0;
    // Index 1 is column 37, the first array entry.
    return pInfo->usTypeValue[nIndex - 1];
}

const char* CItemTypeData::GetTypeName(DWORD idType) const {
    const ItemTypeInfo* pInfo = GetItemType(idType);
    return pInfo ? pInfo->szName : nullptr;
}

BOOL CItemTypeData::IsKnownName(const char* pszName) const { return m_setNameCut.Contains(pszName); }

/*
 * Keeps five pages of unlocked ids and a list of skill records in memory, and answers the book
 * queries from the role data at call time. SetUnlocked turns a bit mask into the ids of one page,
 * which the page getters read back. The lookups by key go through FindType to a type index, which
 * also serves as the number of the record holding that type's text, count and list. Without role
 * data the basic queries give 0 or an empty string, and the lookups built on them find no type.
 */
#include "creatures/PetHandbook.h"

#include <algorithm>
#include <cstring>

#include "platform/data/RoleData.h"

#include <cstdio>

#include "hero/Hero.h"
#include "platform/data/GameDataSet.h"

void CPetHandbook::Clear() {
    for (std::vector<DWORD>& page : m_vecPage) page.clear();
    m_vecSkill.clear();
}

int CPetHandbook::SetUnlocked(DWORD dwLow, DWORD dwHigh, int nPage) {
    if (nPage < 0 || nPage >= PAGE_AMOUNT) return 0;
    std::vector<DWORD>& page = m_vecPage[nPage];
    page.clear();
    // Both halves are widened before they are joined, because a 32-bit value can't be shifted by
    // 32. Bit 0 of dwHigh becomes i = 32, so on page 0 it gives 41320. The largest step, 10 x 63 =
    // 630, stays below 1000, so ids of different pages never meet.
    const UI64 u64Mask = static_cast<UI64>(dwLow) | (static_cast<UI64>(dwHigh) << 32);
    for (int i = 0; i < 64; ++i)
        if (u64Mask & (UI64{1} << i)) page.push_back(41000 + 1000 * static_cast<DWORD>(nPage) + 10 * static_cast<DWORD>(i));
    return 1;
}

int CPetHandbook::GetUnlockedAmount(int nPage) const { return static_cast<int>(GetPage(nPage).size()); }

DWORD CPetHandbook::GetUnlocked(int nIndex, int nPage) const {
    const std::vector<DWORD>& page = GetPage(nPage);
    // The sign is tested before the cast, since a negative index would turn into a huge size_t. 0
    // can't be mistaken for an entry, as the ids start at 41000.
    return nIndex >= 0 && static_cast<size_t>(nIndex) < page.size() ? page[static_cast<size_t>(nIndex)] : 0;
}

const std::vector<DWORD>& CPetHandbook::GetPage(int nPage) const {
    // Static, so the reference returned for a bad page number stays valid after the call.
    static const std::vector<DWORD> s_empty;
    return nPage >= 0 && nPage < PAGE_AMOUNT ? m_vecPage[nPage] : s_empty;
}

platform::data::IDataAni* CPetHandbook::GetPicture(DWORD idEntry, int nFrame) const {
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData) return nullptr;
    // Room for the ten digits of the largest 32-bit id and the terminator.
    char szTitle[16];
    std::snprintf(szTitle, sizeof szTitle, "%u", static_cast<unsigned>(idEntry));
    return pData->GetDataAni("ani/MonsterBook.Ani", szTitle, nFrame, 30000);
}

void CPetHandbook::SetSkill(DWORD dwKey, DWORD dwValue, DWORD dwExtra, BYTE ucFlags) {
    for (CSkillRecord& record : m_vecSkill) {
        if (record.dwKey != dwKey) continue;
        // Compared before the new value is stored; afterwards the change could no longer be seen.
        // A known key keeps its old dwExtra, which only SetSkillExtra changes.
        if (record.dwValue != dwValue) g_objHero.GetBodyEffect().Add("trainskilluplev");
        record.dwValue = dwValue;
        record.ucFlags = ucFlags;
        return;
    }
    m_vecSkill.push_back(CSkillRecord{dwKey, dwValue, dwExtra, ucFlags});
    g_objHero.GetBodyEffect().Add("trainskilluplev");
}

// Does nothing for an unknown key, so the record has to be made by SetSkill first.
void CPetHandbook::SetSkillExtra(DWORD dwKey, DWORD dwExtra) {
    for (CSkillRecord& record : m_vecSkill)
        if (record.dwKey == dwKey) {
            record.dwExtra = dwExtra;
            return;
        }
}

void CPetHandbook::ClearSkillFlag8() {
    for (CSkillRecord& record : m_vecSkill) record.ucFlags &= static_cast<BYTE>(~0x08);
}

// The pointer leads into the vector: a SetSkill that adds a record, or Clear, can leave it
// dangling.
const CPetHandbook::CSkillRecord* CPetHandbook::FindSkill(DWORD dwKey) const {
    for (const CSkillRecord& record : m_vecSkill)
        if (record.dwKey == dwKey) return &record;
    return nullptr;
}

const CPetHandbook::CSkillRecord* CPetHandbook::FindEntry(DWORD idType) const {
    // For type 41230: 41230 / 10 = 4123, 4123 % 100 = 23, so key 523. The last digit and the
    // thousands drop out, so 42230 finds the same record.
    return FindSkill(idType / 10 % 100 + 500);
}

CPetHandbook* GetPetHandbook() {
    static CPetHandbook s_objBook;
    return &s_objBook;
}

int CPetHandbook::QueryBookValue(int nIndex) const {
    int nValue = 0;
    // Book numbers start at 1 while nIndex starts at 0. nValue is preset so that missing role data
    // reads as 0.
    if (IRoleDataEx* pData = RoleDataQueryEx()) pData->QueryInfo40(nIndex + 1, &nValue);
    return nValue;
}

int CPetHandbook::GetBookAmount() const {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData ? pData->QueryInfo42() : 0;
}

const char* CPetHandbook::GetBookText(int nIndex) const {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData ? pData->QueryInfo43(nIndex) : "";
}

const char* CPetHandbook::GetRecordText(int nRecord) const {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData ? pData->QueryInfo44(nRecord) : "";
}

int CPetHandbook::GetRecordValue(int nRecord) const {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData ? pData->QueryInfo45(nRecord) : 0;
}

int CPetHandbook::GetRecordValueAt(int nRecord, int nIndex) const {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData ? pData->QueryInfo46(nRecord, nIndex) : 0;
}

const char* CPetHandbook::GetPairText(int nFirst, int nSecond) const {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData ? pData->QueryInfo47(nFirst, nSecond) : "";
}

int CPetHandbook::GetPairValue(int nFirst, int nSecond) const {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData ? pData->QueryInfo48(nFirst, nSecond) : 0;
}

int CPetHandbook::GetClassList(int nClass) const { return nClass >= 0 && nClass < 3 ? nClass : -1; }

int CPetHandbook::GetClassAmount(int nList) const {
    if (nList < 0) return 0;
    // The clamp also turns a negative record value into an empty list.
    return std::clamp(GetRecordValue(nList), 0, 64);
}

DWORD CPetHandbook::GetClassEntry(int nList, int k) const {
    if (nList < 0 || k < 0 || k >= GetClassAmount(nList)) return 0;
    return static_cast<DWORD>(GetRecordValueAt(nList, k));
}

int CPetHandbook::GetKindCount(const char* pszKey) const {
    const int nList = FindType(pszKey);
    if (nList < 0) return 0;
    const int nAmount = GetRecordValue(nList);
    int nCount = 0;
    while (nCount < nAmount && GetRecordValueAt(nList, nCount) != 0) ++nCount;
    return nCount;
}

DWORD CPetHandbook::GetKindId(const char* pszKey, int nIndex) const {
    const int nList = FindType(pszKey);
    // The limit here is the raw record value, not GetKindCount, so an index past the list's end
    // can still give 0.
    if (nList < 0 || nIndex < 0 || nIndex >= GetRecordValue(nList)) return 0;
    return static_cast<DWORD>(GetRecordValueAt(nList, nIndex));
}

const char* CPetHandbook::GetTypeKey(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetTypeCount()) return nullptr;
    return GetBookText(nIndex);
}

// Compares whole keys with case, and the first match wins. A null or empty key matches nothing,
// even if a book text is empty.
int CPetHandbook::FindType(const char* pszKey) const {
    if (!pszKey || !*pszKey) return -1;
    const int nTypes = GetTypeCount();
    for (int i = 0; i < nTypes; ++i) {
        const char* pszText = GetBookText(i);
        if (pszText && std::strcmp(pszText, pszKey) == 0) return i;
    }
    return -1;
}

const char* CPetHandbook::GetTypeSkin(const char* pszKey) const {
    const int nType = FindType(pszKey);
    return nType < 0 ? nullptr : GetRecordText(nType);
}

const char* CPetHandbook::GetKindName(const char* pszKey, int nIndex) const {
    const int nType = FindType(pszKey);
    return nType < 0 ? "" : GetPairText(nType, nIndex);
}

DWORD CPetHandbook::GetNeededExp(int nLevel) const {
    const int nValue = QueryBookValue(nLevel);
    // A negative value is cut to 0 here, as the cast to DWORD would make it enormous.
    return nValue > 0 ? static_cast<DWORD>(nValue) : 0;
}

const char* CPetHandbook::GetDescription(DWORD id, int nLevel) const {
    // Reads the same pair table as GetKindName, but with an id in first place instead of a type
    // index.
    return GetPairText(static_cast<int>(id), nLevel);
}

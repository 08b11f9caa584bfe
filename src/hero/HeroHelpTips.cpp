/*
 * Picks help-tip records out of the role data for the hero and keeps two separate results: entries
 * with a read flag, filled by SetHelpTip for one triple of event keys, and a flat list of texts,
 * filled by BuildHelpTipTexts from the hero's level, items and magics. The free functions scan the
 * same records for one field and touch no hero state. RunHelpTip joins the steps for a condition
 * type: it tests the type, rebuilds the entries and then sets the tip state. The getters read what
 * the last build left, so a build has to come before them.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "HeroHelpTips"
#include "hero/HeroHelpTips.h"

#include <cstring>
#include <functional>

#include "base/CrashGuard.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "social/Tutor.h"

namespace {

using platform::data::HelpTipRecord;

constexpr DWORD kTextNoMate = 100122;
constexpr int kItemPackages = 3;

// Stops at the first record that passes the test. Missing role data gives FALSE, and a null record
// is passed over, so the test can rely on a real reference.
BOOL AnyRecord(const std::function<bool(const HelpTipRecord&)>& test) {
    IRoleData* pData = RoleDataQuery();
    if (!pData) return FALSE;
    for (int i = 0; i < pData->GetHelpTipAmount(); ++i)
        if (const HelpTipRecord* pRecord = pData->GetHelpTipByIndex(i))
            if (test(*pRecord)) return TRUE;
    return FALSE;
}

// A field that is 0 or the hero's own value.
bool Matches(int nField, int nValue) { return nField == 0 || nField == nValue; }

// A range of 0 to 0 means no level limit. Only both zeros together have that meaning: 0 to 0
// accepts level 70, while 15 to 0 is an ordinary range that no level can satisfy.
bool LevelMatches(int nMin, int nMax, int nLevel) {
    return (nMin == 0 && nMax == 0) || (nMin <= nLevel && nLevel <= nMax);
}

bool HasMateName(const CHero& hero) { return std::strcmp(hero.GetMateName(), GameText(kTextNoMate)) != 0; }

}  // namespace

// Records hold the profession without its last digit, so profession 45 is looked up as 4. Unlike
// Matches, this treats a record's 0 as a plain value and not as a wildcard, so general tips do not
// count as tips for a profession.
BOOL HasTipForProfession(int nProfession) {
    return AnyRecord([&](const HelpTipRecord& r) { return r.nProfession == nProfession / 10; });
}

// A record without a map holds 0 and matches here only when idMap is 0 too.
BOOL HasTipForMap(DWORD idMap) {
    return AnyRecord([&](const HelpTipRecord& r) { return static_cast<DWORD>(r.nMap) == idMap; });
}

BOOL HasTipForKey(int nKeyA) {
    return AnyRecord([&](const HelpTipRecord& r) { return r.nKeyA == nKeyA; });
}

BOOL HasTipForSecondKey(int nKeyB) {
    return AnyRecord([&](const HelpTipRecord& r) { return r.nKeyB == nKeyB; });
}

// The condition types: 0 always; 1 no teacher, no mate, no role-data key
// and no user-information value; 2 a teacher and the nobility rank P; 3 and 5
// hold for P 0 and, with a teacher (3) or with the mate text (5), for P 1;
// 4 the role-data key P; 6 the user-information value P.
BOOL CHero::HoldsTipCondition(int nType, int nParam) {
    // Without a tutor object the hero counts as having no teachers, so both values below fall back
    // to 0 and the switch needs no null checks.
    ITutor* pTutor = GetTutor();
    const int nTeachers = pTutor ? pTutor->CountMembersOfKind(CRoleListInfo::KIND_TUTOR) : 0;
    const BOOL bTeacher = pTutor ? pTutor->HasKind4Member() : FALSE;
    switch (nType) {
    case 0: return TRUE;
    case 1:
        return nTeachers == 0 && !bTeacher && HasMateName(*this) && GetRoleDataKey() == 0 &&
               GetUserInfoValue() == 0;
    case 2: return nTeachers != 0 && GetNobilityRank() == nParam;
    case 3: return bTeacher ? (nParam == 1 || nParam == 0) : nParam == 0;
    case 4: return GetRoleDataKey() == static_cast<DWORD>(nParam);
    case 5: return !HasMateName(*this) ? (nParam == 1 || nParam == 0) : nParam == 0;
    case 6: return GetUserInfoValue() == nParam;
    // An unknown type fails, so SetHelpTip leaves out a record that carries one.
    default: return FALSE;
    }
}

// Rebuilds the entries from nothing, so the read flags of the previous list are lost. The return
// value is the number of entries, and it is 0 when the role data is missing, with the old list
// already cleared.
int CHero::SetHelpTip(int nKeyA, int nKeyB, int nKeyC, BOOL bForce) {
    DEBUG_TRY
    m_vecHelpTip.clear();
    IRoleData* pData = RoleDataQuery();
    if (!pData) return 0;
    CPlayer* pSpirit = GetHolySpirit();
    const int nLevel = GetLevel();
    const int nSpiritLevel = pSpirit ? pSpirit->GetLevel() : 0;
    const int nProfession = GetProfession() / 10;
    // The body is the last decimal digit of the look: look 1003 gives 3.
    const int nBody = static_cast<int>(GetLook() % 10);
    CGameMap* pMap = GetGameMap();
    // With the map switch off, or without a map, nMap is 0, and Matches then lets through only
    // records that name no map.
    const int nMap = m_ucHelpTipMapSwitch && pMap ? static_cast<int>(pMap->GetID()) : 0;
    // Runs from the last record to the first, so the entry with the highest record index comes
    // first in the list and GetLastTipSingleText sees the one with the lowest.
    for (int i = pData->GetHelpTipAmount() - 1; i >= 0; --i) {
        const HelpTipRecord* pRecord = pData->GetHelpTipByIndex(i);
        if (!pRecord) continue;
        const HelpTipRecord& r = *pRecord;
        // The subject chooses whose level is compared: 0 the hero's, 1 the holy spirit's, which
        // counts as 0 when there is no spirit. A range of 0 to 0 passes for whatever subject.
        const bool bLevel = (r.nLevelSubject == 0 && r.nMinLevel <= nLevel && nLevel <= r.nMaxLevel) ||
                            (r.nLevelSubject == 1 && r.nMinLevel <= nSpiritLevel && nSpiritLevel <= r.nMaxLevel) ||
                            (r.nMinLevel == 0 && r.nMaxLevel == 0);
        if (!bLevel || !Matches(r.nProfession, nProfession) || !Matches(r.nBody, nBody) || !Matches(r.nMap, nMap))
            continue;
        // The keys must be equal, with no wildcard: a call with keys 0, 0, 0 takes only records
        // whose three keys are all 0.
        if (r.nKeyA != nKeyA || r.nKeyB != nKeyB || r.nKeyC != nKeyC || !IsTipRecordFree(i)) continue;
        // With the switch off only unconditional records remain, and bForce does not lift this.
        if (!m_ucHelpTipMapSwitch && r.nCondition != 0) continue;
        // An unforced call without the first two keys drops records that start above level 2: a
        // range of 15 to 40 is skipped, while 1 to 10 and 0 to 0 stay.
        if (!bForce && nKeyA == 0 && nKeyB == 0 && r.nMaxLevel >= 2 && r.nMinLevel > 2) continue;
        if (!HoldsTipCondition(r.nCondition, r.nParam)) continue;
        // The entry starts unread and keeps its record index, which IsTipRecordFree compares.
        m_vecHelpTip.push_back(std::make_unique<HelpTipEntry>(HelpTipEntry{r.vecText, i, FALSE}));
    }
    DEBUG_CATCH("CHero::SetHelpTip")
    return GetTipAmount();
}

// Leaves the map switch off, so until it is turned on SetHelpTip yields only tips without a map
// and without a condition. The flat list of BuildHelpTipTexts is not cleared here.
void CHero::ResetHelpTips() {
    ClearHelpTipCounters();
    m_nHelpTipWord[0] = 0;
    m_nHelpTipWord[1] = 0;
    m_nHelpTipState = 0;
    m_ucHelpTipFlag = 1;
    m_ucHelpTipMapSwitch = 0;
    m_vecHelpTip.clear();
}

void CHero::ClearHelpTipCounters() {
    for (int& nCounter : m_nHelpTipCounter) nCounter = 0;
}

// n counts unread entries only, because the short circuit keeps n from dropping on read ones. With
// the first of three entries read, n = 1 gives the third. The entry belongs to the list, so the
// pointer ends with the next rebuild or reset.
const CHero::HelpTipEntry* CHero::GetUnreadTip(int n) const {
    for (const auto& pEntry : m_vecHelpTip)
        if (!pEntry->bRead && n-- == 0) return pEntry.get();
    return nullptr;
}

// Returns nullptr for a tip or line out of range. The text belongs to the entry, so the pointer
// must not outlive the next rebuild of the list.
const char* CHero::GetTipText(int nTip, int nLine) const {
    if (nTip < 0 || nTip >= GetTipAmount()) return nullptr;
    const HelpTipEntry& entry = *m_vecHelpTip[static_cast<size_t>(nTip)];
    return nLine >= 0 && nLine < static_cast<int>(entry.vecText.size()) ? entry.vecText[static_cast<size_t>(nLine)].c_str()
                                                                       : nullptr;
}

int CHero::GetTipTextAmount(int nTip) const {
    return nTip >= 0 && nTip < GetTipAmount() ? static_cast<int>(m_vecHelpTip[static_cast<size_t>(nTip)]->vecText.size())
                                              : 0;
}

int CHero::GetUnreadTipAmount() const {
    int n = 0;
    for (const auto& pEntry : m_vecHelpTip) n += pEntry->bRead ? 0 : 1;
    return n;
}

// n is a place among the unread tips, not in the whole list, so it shifts as soon as MarkTipsRead
// marks an earlier one.
const char* CHero::GetUnreadTipText(int n, int nLine) const {
    const HelpTipEntry* pEntry = n >= 0 ? GetUnreadTip(n) : nullptr;
    return pEntry && nLine >= 0 && nLine < static_cast<int>(pEntry->vecText.size())
               ? pEntry->vecText[static_cast<size_t>(nLine)].c_str()
               : nullptr;
}

int CHero::GetUnreadTipTextAmount(int n) const {
    const HelpTipEntry* pEntry = n >= 0 ? GetUnreadTip(n) : nullptr;
    return pEntry ? static_cast<int>(pEntry->vecText.size()) : 0;
}

// n is the index of the last unread tip to mark, so n + 1 tips are marked: with A, B and C unread,
// n = 1 marks A and B. A negative n marks nothing but still resets the last counter, while an n
// above the tip count returns before that reset.
void CHero::MarkTipsRead(int n) {
    if (n > GetTipAmount()) return;
    int nUnread = 0;
    for (const auto& pEntry : m_vecHelpTip) {
        if (nUnread > n) break;
        if (pEntry->bRead) continue;
        pEntry->bRead = TRUE;
        ++nUnread;
    }
    m_nHelpTipCounter[HELP_TIP_COUNTERS - 1] = 0;
}

// Answers only when the last entry has exactly one line; an empty list or a longer tip gives
// nullptr.
const char* CHero::GetLastTipSingleText() const {
    if (m_vecHelpTip.empty() || m_vecHelpTip.back()->vecText.size() != 1) return nullptr;
    return m_vecHelpTip.back()->vecText[0].c_str();
}

BOOL CHero::IsTipRecordFree(int nRecord) const {
    for (const auto& pEntry : m_vecHelpTip)
        if (pEntry->nRecord == nRecord) return FALSE;
    return TRUE;
}

// The tips of the hero's level, profession, body and map: an item record
// needs the item in a package, a magic record the magic at its level.
int CHero::BuildHelpTipTexts() {
    m_vecHelpTipText.clear();
    IRoleData* pData = RoleDataQuery();
    if (!pData) return 0;
    const int nLevel = GetLevel();
    const int nProfession = GetProfession() / 10;
    const int nBody = static_cast<int>(GetLook() % 10);
    CGameMap* pMap = GetGameMap();
    // The map always counts here, whatever the map switch says, which differs from SetHelpTip.
    const int nMap = pMap ? static_cast<int>(pMap->GetID()) : 0;
    for (int i = 0; i < pData->GetHelpTipAmount(); ++i) {
        const HelpTipRecord* pRecord = pData->GetHelpTipByIndex(i);
        if (!pRecord) continue;
        const HelpTipRecord& r = *pRecord;
        if (!LevelMatches(r.nMinLevel, r.nMaxLevel, nLevel) || !Matches(r.nProfession, nProfession) ||
            !Matches(r.nBody, nBody) || !Matches(r.nMap, nMap))
            continue;
        bool bTaken = false;
        // In this build the first key is read as an item type and the second as a magic type with
        // the third as its level. A record that names both needs both, since either one missing
        // skips it.
        if (r.nKeyA != 0) {
            if (!HoldsItemType(static_cast<DWORD>(r.nKeyA))) continue;
            bTaken = true;
        }
        if (r.nKeyB != 0) {
            if (!HoldsMagicLevel(static_cast<DWORD>(r.nKeyB), static_cast<DWORD>(r.nKeyC))) continue;
            bTaken = true;
        }
        // The condition is asked only of records that name neither an item nor a magic; a found
        // item or magic takes its place.
        if (!bTaken && !HoldsTipCondition(r.nCondition, r.nParam)) continue;
        m_vecHelpTipText.insert(m_vecHelpTipText.end(), r.vecText.begin(), r.vecText.end());
        // A "$" line closes each record's texts, and the returned amount includes it: a tip of
        // three lines adds four.
        m_vecHelpTipText.emplace_back("$");
    }
    return GetHelpTipTextAmount();
}

BOOL CHero::HoldsItemType(DWORD idType) {
    for (int nPackage = 0; nPackage < kItemPackages; ++nPackage)
        for (int i = 0; i < GetPackageAmount(nPackage); ++i)
            if (CItem* pItem = GetPackageItem(i, nPackage))
                if (pItem->GetTypeID() == idType) return TRUE;
    return FALSE;
}

// The level must be equal, not merely reached: a record for level 3 is not met by the same magic
// at level 4. Ordinary magics are searched first, then the XP magics.
BOOL CHero::HoldsMagicLevel(DWORD idType, DWORD dwLevel) {
    for (int i = 0; i < GetMagicAmount(); ++i)
        if (CMagic* pMagic = GetMagicByIndex(i))
            if (pMagic->GetType() == idType && pMagic->GetLevel() == dwLevel) return TRUE;
    for (int i = 0; i < GetXpMagicAmount(); ++i)
        if (CMagic* pMagic = GetXpMagicByIndex(i))
            if (pMagic->GetType() == idType && pMagic->GetLevel() == dwLevel) return TRUE;
    return FALSE;
}

const char* CHero::GetHelpTipText(int n) const {
    return n >= 0 && n < GetHelpTipTextAmount() ? m_vecHelpTipText[static_cast<size_t>(n)].c_str() : nullptr;
}

// The first record with this condition type decides with its own parameter; later records of the
// type are not tried. Type 0 is refused here although HoldsTipCondition accepts it.
BOOL CHero::TestTipCondition(int nType) {
    IRoleData* pData = RoleDataQuery();
    if (nType <= 0 || !pData) return FALSE;
    for (int i = 0; i < pData->GetHelpTipAmount(); ++i)
        if (const HelpTipRecord* pRecord = pData->GetHelpTipByIndex(i))
            if (pRecord->nCondition == nType) return HoldsTipCondition(nType, pRecord->nParam);
    return FALSE;
}

void CHero::RunHelpTip(int nType) {
    if (!m_bHelpTipsOn || !TestTipCondition(nType)) return;
    // The type is not passed on: the forced rebuild collects every fitting record with zero keys,
    // not just those of nType. The state becomes 1 even when the list stays empty.
    SetHelpTip(0, 0, 0, TRUE);
    SetHelpTipState(1);
}

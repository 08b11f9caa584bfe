/*
 * Decides whether a main creature and its deputies may be combined and works out the resulting
 * creature. GetRecord is the entry to the cached records, one per creature item, and GetRow finds
 * the rebirth rule for a record's type and grade. CheckRebirth collects every applicable refusal
 * as bits, while ComputeResult fills a separate record with the expected values without running
 * those checks itself. Score and talent tables are read on first use and stay until
 * UnloadScoreTables. The holder at the end keeps its own copy of a record.
 */
#include "creatures/RebornBestionItem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/Assert.h"
#include "base/IniFileData.h"
#include "hero/BestionRebornSelect.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Crt.h"
#include "platform/core/Files.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"

namespace {

constexpr const char* kScoreInfoDat = "./ini/BestionScoreInfo.dat";
constexpr const char* kScoreInfoIni = "./ini/BestionScoreInfo.ini";
constexpr const char* kTalentScoreIni = "./ini/TalentScoreInfo.ini";
constexpr int kCreatureClass = 107;

// At most nMax numbers of a line of numbers and spaces.
std::vector<int> ReadNumbers(const char* pszText, size_t nMax) {
    std::vector<int> vec;
    const char* p = pszText ? pszText : "";
    while (*p && vec.size() < nMax) {
        char* pEnd = nullptr;
        const long n = std::strtol(p, &pEnd, 10);
        // No progress means trailing spaces or something that isn't a number; stopping here also
        // keeps the loop from running forever.
        if (pEnd == p) break;
        vec.push_back(static_cast<int>(n));
        p = pEnd;
    }
    return vec;
}

}  // namespace

// Carries a value from one type's low-high range to the same relative place in another's. With 0
// to 8 mapped to 100 to 120, value 3 gives 0.375 * 20 + 100 = 107.5, rounded to 108. Values
// outside the source range are not clamped.
int MapScoreRange(int nValue, const CBestionScoreInfo& from, const CBestionScoreInfo& to, int nTriple) {
    if (nTriple < 0 || nTriple >= CBestionScoreInfo::TRIPLES) return nValue;
    const int nFromLow = from.nLow[nTriple], nFromHigh = from.nHigh[nTriple];
    const int nToLow = to.nLow[nTriple], nToHigh = to.nHigh[nTriple];
    if (nToHigh - nToLow == nFromHigh - nFromLow) return nValue;
    // Equal widths have already returned, so this catches an empty source range with a wider
    // target, which would otherwise divide by zero.
    if (nFromLow == nFromHigh) {
        LogAssert("nB - nA", __LINE__, "RebornBestionItem");
        return 0;
    }
    const double d = static_cast<double>(nValue - nFromLow) / (nFromHigh - nFromLow) * (nToHigh - nToLow);
    return static_cast<int>(d + nToLow + 0.5);
}

// Swaps the prefixes 1070 and 1071 and keeps the last four digits: 10701234 becomes 10711234 and
// the reverse. Other types have no counterpart and give 0.
DWORD RebornCounterpartType(DWORD idType) {
    if (idType / 10000 == 1070) return idType % 10000 + 10710000;
    if (idType / 10000 == 1071) return idType % 10000 + 10700000;
    return 0;
}

// Creates the record on first request and returns the same one afterwards. The map owns it through
// a pointer, so adding other records doesn't move it.
CRebornRecord* CRebornBestionItem::GetRecord(DWORD idItem) {
    CItem* pItem = g_objHero.FindItem(idItem, 1);
    if (!pItem) {
        // The item is gone, so its record goes too, and pointers to it handed out earlier become
        // invalid.
        m_mapRecord.erase(idItem);
        return nullptr;
    }
    if (pItem->GetTypeID() / 100000 != kCreatureClass) return nullptr;
    std::unique_ptr<CRebornRecord>& pRecord = m_mapRecord[idItem];
    if (!pRecord) {
        pRecord = std::make_unique<CRebornRecord>();
        pRecord->SetItemId(idItem);
    }
    return pRecord.get();
}

// Stricter than GetRecord: the item must also be among those listed by GetItem with 0.
CRebornRecord* CRebornBestionItem::GetRecordOf(DWORD idItem) {
    for (int i = 0; i < GetBagAmount(); ++i)
        if (CItem* pItem = g_objHero.GetItem(i, 0); pItem && pItem->GetID() == idItem) return GetRecord(idItem);
    return nullptr;
}

CRebornRecord* CRebornBestionItem::GetRecordByIndex(int nIndex) {
    CItem* pItem = nIndex >= 0 ? g_objHero.GetItem(nIndex, 0) : nullptr;
    return pItem ? GetRecord(pItem->GetID()) : nullptr;
}

int CRebornBestionItem::GetBagAmount() { return g_objHero.GetItemAmountIn(0); }

void CRebornBestionItem::LoadScoreTables() {
    // Set before reading, so missing files aren't tried again on each lookup; UnloadScoreTables
    // allows another attempt.
    m_bTablesLoaded = true;
    CIniFileData scores;
    const bool bOpen = platform::FileExists(kScoreInfoDat) ? scores.OpenScrambled(kScoreInfoDat)
                                                           : scores.Open(kScoreInfoIni);
    int nPos = 0;
    CIniFileSection* pSection = nullptr;
    for (bool b = bOpen && scores.GetFirstSection(nPos, pSection); b; b = scores.GetNextSection(nPos, pSection)) {
        char* pEnd = nullptr;
        const unsigned long ulType = std::strtoul(pSection->GetTitle(), &pEnd, 10);
        // The whole title must be a number, and the first section of a type wins over later ones.
        if (pEnd == pSection->GetTitle() || *pEnd != '\0' || m_mapScoreInfo.count(ulType)) continue;
        const std::vector<int> vec = ReadNumbers(pSection->GetString("info", ""), 54);
        CBestionScoreInfo info;
        info.idType = static_cast<DWORD>(ulType);
        // The first 51 numbers form 17 triples of low, high and weight: number 4 goes to nHigh[1],
        // since 4 % 3 is 1 and 4 / 3 is 1. The number at index 51 is passed over, and a short line
        // leaves the remaining fields at their defaults.
        for (size_t n = 0; n < vec.size() && n < 51; ++n) {
            int* pField[3] = {info.nLow, info.nHigh, info.nWeight};
            pField[n % 3][n / 3] = vec[n];
        }
        if (vec.size() > 52) info.nBase = vec[52];
        if (vec.size() > 53) info.nLast = vec[53];
        m_mapScoreInfo[info.idType] = info;
    }
    CIniFileData talents;
    if (!talents.Open(kTalentScoreIni)) return;
    for (bool b = talents.GetFirstSection(nPos, pSection); b; b = talents.GetNextSection(nPos, pSection)) {
        char* pEnd = nullptr;
        const long lId = std::strtol(pSection->GetTitle(), &pEnd, 10);
        if (pEnd == pSection->GetTitle() || *pEnd != '\0') continue;
        m_mapTalentScore.emplace(static_cast<int>(lId), pSection->GetData("info", 0));
    }
}

// The pointer stays good until UnloadScoreTables clears the map.
const CBestionScoreInfo* CRebornBestionItem::FindScoreInfo(DWORD idType) {
    if (!m_bTablesLoaded) LoadScoreTables();
    auto it = m_mapScoreInfo.find(idType);
    return it != m_mapScoreInfo.end() ? &it->second : nullptr;
}

int CRebornBestionItem::GetTalentScore(int idTalent) {
    if (!m_bTablesLoaded) LoadScoreTables();
    auto it = m_mapTalentScore.find(idTalent);
    return it != m_mapTalentScore.end() ? it->second : 0;
}

void CRebornBestionItem::UnloadScoreTables() {
    m_bTablesLoaded = false;
    m_mapScoreInfo.clear();
    m_mapTalentScore.clear();
}

// The second level is first turned into a grade, and type and grade together select the rule. Null
// covers a missing record, missing data or no matching rule, so callers must test it.
const platform::data::CRebirthRuleInfo* CRebornBestionItem::GetRow(DWORD idItem) {
    CRebornRecord* pRecord = GetRecord(idItem);
    IClientDataMgr* pData = QueryClientDataMgr();
    IRoleDataEx* pRole = RoleDataQueryEx();
    if (!pRecord || !pData || !pRole) return nullptr;
    const int nGrade = pRole->QueryInfo103(static_cast<int>(pRecord->GetSecondLevel()));
    return pData->GetTable13()->Find(pRecord->GetTypeId(), nGrade);
}

void CRebornBestionItem::GetRequirement(DWORD idItem, int* pMainLevel, int* pDeputyLevel) {
    const platform::data::CRebirthRuleInfo* pRow = GetRow(idItem);
    if (pMainLevel) *pMainLevel = pRow ? pRow->nMainMinLevel : 0;
    if (pDeputyLevel) *pDeputyLevel = pRow ? pRow->nDeputyMinLevel : 0;
}

// The main creature's rule sets the steps for the deputy's score. With nScore1 at 1000 and nScore2
// at 2000, 999 earns nothing, 1000 to 1999 earn nBonus1 and 2000 earns nBonus2.
int CRebornBestionItem::GetDeputyBonus(CRebornRecord* pMain, CRebornRecord* pDeputy) {
    const platform::data::CRebirthRuleInfo* pRow = pMain ? GetRow(pMain->GetItemId()) : nullptr;
    if (!pRow || !pDeputy) return 0;
    const int nScore = pDeputy->GetScore(FALSE);
    if (nScore < pRow->nScore1) return 0;
    return nScore < pRow->nScore2 ? pRow->nBonus1 : pRow->nBonus2;
}

// Returns 0 only when the main creature's value is strictly lower, meaning the other one can raise
// it; equal values count as not lower. ComputeResult uses this to choose its candidates.
DWORD CRebornBestionItem::Compare(CRebornRecord* pMain, CRebornRecord* pOther, int i, bool bA) {
    if (!pMain || !pOther) return CHECK_REFUSED;
    if (pMain->GetKindGroup() != pOther->GetKindGroup()) return CHECK_GROUP;
    const int nMain = bA ? pMain->GetA(i) : pMain->GetB(i);
    const int nOther = bA ? pOther->GetA(i) : pOther->GetB(i);
    return nMain < nOther ? 0 : CHECK_NOT_LOWER;
}

DWORD CRebornBestionItem::CompareA(CRebornRecord* pMain, CRebornRecord* pOther, int i) {
    return Compare(pMain, pOther, i, true);
}

DWORD CRebornBestionItem::CompareB(CRebornRecord* pMain, CRebornRecord* pOther, int i) {
    return Compare(pMain, pOther, i, false);
}

// The results are combined with OR, so 0 means that every A value of the main creature is lower.
DWORD CRebornBestionItem::CompareAllA(CRebornRecord* pMain, CRebornRecord* pOther) {
    DWORD dw = 0;
    for (int i = 0; i < CRebornRecord::ATTR_AMOUNT; ++i) dw |= CompareA(pMain, pOther, i);
    return dw;
}

DWORD CRebornBestionItem::CompareAllB(CRebornRecord* pMain, CRebornRecord* pOther) {
    DWORD dw = 0;
    // The B values have one index fewer than the A values, as ComputeResult also observes.
    for (int i = 0; i < CRebornRecord::ATTR_AMOUNT - 1; ++i) dw |= CompareB(pMain, pOther, i);
    return dw;
}

// Checks the main creature alone, before deputies are chosen. A missing item returns at once;
// otherwise all reasons are gathered.
DWORD CRebornBestionItem::CheckMain(CRebornRecord* pMain) {
    CItem* pItem = pMain ? g_objHero.FindItem(pMain->GetItemId(), 1) : nullptr;
    if (!pItem) return CHECK_REFUSED;
    DWORD dw = 0;
    if (pItem->TestProperty(1)) dw |= CHECK_PROPERTY;
    const platform::data::CRebirthRuleInfo* pRow = GetRow(pMain->GetItemId());
    if (!pRow || !pMain->IsOwnMark()) dw |= CHECK_REFUSED;
    if (pRow && static_cast<int>(pMain->GetLevel()) < pRow->nMainMinLevel) dw |= CHECK_MAIN_LEVEL;
    return dw;
}

// Entry 0 is the main creature, and a 0 among the rest is an empty place. The result 0 means
// allowed; otherwise several bits can be set together, so test them singly.
DWORD CRebornBestionItem::CheckRebirth(const DWORD idItems[1 + DEPUTIES]) {
    CHero& hero = g_objHero;
    const DWORD idMain = idItems[0];
    CItem* pMainItem = hero.FindItem(idMain, 1);
    CRebornRecord* pMain = GetRecord(idMain);
    const platform::data::CRebirthRuleInfo* pRow = GetRow(idMain);
    if (!pMainItem || !pMain || !pRow) return CHECK_REFUSED;
    DWORD dw = 0;
    if (static_cast<int>(pMain->GetLevel()) < pRow->nMainMinLevel) dw |= CHECK_MAIN_LEVEL;
    if (pMainItem->TestProperty(1)) dw |= CHECK_PROPERTY;
    if (!pMain->IsOwnMark()) dw |= CHECK_REFUSED;
    int nDeputies = 0;
    for (int k = 1; k <= DEPUTIES; ++k) {
        const DWORD idDeputy = idItems[k];
        if (idDeputy == 0) continue;
        // Counted before the item is looked up, so a deputy that can't be found still counts
        // towards the maximum.
        ++nDeputies;
        CItem* pItem = hero.FindItem(idDeputy, 1);
        CRebornRecord* pDeputy = GetRecord(idDeputy);
        if (!pItem || !pDeputy) {
            dw |= CHECK_REFUSED;
            continue;
        }
        // The tens and hundreds digits of the type: 10700985 gives 98. Families 98 and 99 may
        // serve as deputies for a main creature of another group.
        const DWORD dwFamily = pItem->GetTypeID() / 10 % 100;
        if (pDeputy->GetKindGroup() != pMain->GetKindGroup() && dwFamily != 98 && dwFamily != 99) dw |= CHECK_GROUP;
        // Searches only the places before this one, so of two equal deputies the later one raises
        // the refusal.
        if (idDeputy == idMain || std::find(idItems + 1, idItems + k, idDeputy) != idItems + k) dw |= CHECK_REFUSED;
        if (static_cast<int>(pDeputy->GetLevel()) < pRow->nDeputyMinLevel) dw |= CHECK_DEPUTY_LEVEL;
        // Only the tens digit matters here: bind states 20 and 121 both give 2.
        if (pItem->m_ucBindState / 10 % 10 == 2) dw |= CHECK_BOUND;
        if (pItem->TestPetBits(2)) dw |= CHECK_BITS_2;
        if (pItem->TestPetBits(8)) dw |= CHECK_BITS_8;
        const ItemPetInfo* pPet = pItem->GetPetInfo();
        if ((pPet && (pPet->dwDead || pPet->dwTag)) || pItem->m_dwData2 == 0 || pItem->TestProperty(64) ||
            !pDeputy->IsOwnMark())
            dw |= CHECK_REFUSED;
    }
    if (nDeputies == 0) dw |= CHECK_REFUSED;
    if (nDeputies > pRow->nMaxDeputy) dw |= CHECK_DEPUTIES;
    return dw;
}

// Resets pOut before any lookup, so a failure doesn't leave an earlier result in it. Pass a record
// of your own, not one from GetRecord, or the reset hits the input. Deputies without a record are
// left out.
BOOL CRebornBestionItem::ComputeResult(const DWORD idItems[1 + DEPUTIES], CRebornRecord* pOut) {
    if (!pOut) return FALSE;
    pOut->Reset();
    CRebornRecord* pMain = GetRecord(idItems[0]);
    const platform::data::CRebirthRuleInfo* pRow = GetRow(idItems[0]);
    if (!pMain || !pRow) return FALSE;
    pOut->CopyFrom(*pMain);
    std::vector<CRebornRecord*> deputies;
    for (int k = 1; k <= DEPUTIES; ++k)
        if (CRebornRecord* pDeputy = idItems[k] != 0 ? GetRecord(idItems[k]) : nullptr) deputies.push_back(pDeputy);
    DWORD dwLevel = pMain->GetSecondLevel();
    // The sum is kept apart from pMain because GetDeputyBonus finds the rule through the main
    // creature's second level; each deputy is thus rated by the same rule.
    for (CRebornRecord* pDeputy : deputies) dwLevel += static_cast<DWORD>(GetDeputyBonus(pMain, pDeputy));
    pOut->SetSecondLevel(dwLevel);
    // Each better deputy value pulls the attribute up by three quarters of
    // the gap, at least 1, the candidates taken in ascending order.
    auto absorb = [&](int i, bool bA) {
        // For a main value of 100 and deputies at 140 and 210, the first step adds 30 to reach 130
        // and the second adds 60 to reach 190. In descending order the 210 would pass 140 at once
        // and leave it without effect.
        int nValue = bA ? pMain->GetA(i) : pMain->GetB(i);
        std::vector<int> candidates;
        for (CRebornRecord* pDeputy : deputies)
            if (Compare(pMain, pDeputy, i, bA) == 0) candidates.push_back(bA ? pDeputy->GetA(i) : pDeputy->GetB(i));
        std::sort(candidates.begin(), candidates.end());
        for (int c : candidates)
            if (c > nValue) nValue += std::max(1, MulDiv(c - nValue, 75, 100));
        return nValue;
    };
    for (int i = 0; i < CRebornRecord::ATTR_AMOUNT; ++i) {
        const int nA = absorb(i, true);
        // The A value at index 8 is held to 1000; the others have no cap here.
        pOut->SetA(i, i == 8 ? std::min(nA, 1000) : nA);
        if (i < CRebornRecord::ATTR_AMOUNT - 1) pOut->SetB(i, absorb(i, false));
    }
    DWORD dwTalent = pMain->GetTalentValue();
    if (pRow->nRaiseFlag && !deputies.empty()) {
        IRoleDataEx* pRole = RoleDataQueryEx();
        // Without role data the limit is the present talent, so nothing is added. Otherwise 45
        // with a limit of 50 becomes 50, not 55.
        const DWORD dwLimit = pRole ? static_cast<DWORD>(pRole->QueryInfo04(pMain->GetTypeId())) : dwTalent;
        dwTalent = std::min(dwTalent + 10, dwLimit);
    }
    pOut->SetTalentValue(dwTalent);
    // Comes last, once the level, attributes and talent are in place.
    pOut->ComputeAllScores();
    return TRUE;
}

// The largest power of two within the value, as long as it is at most 4096: 20 gives 16, 8191
// gives 4096 and 8192 gives 0. Zero is answered first because the search would find no set bit to
// stop at.
DWORD CRebornBestionItem::HighestPowerOfTwo(DWORD dwValue) {
    if (dwValue == 0) return 0;
    int n = 31;
    while (!(dwValue & (1u << n))) --n;
    return n <= 12 ? 1u << n : 0;
}

CRebornBestionItem* GetRebornBestionItem() {
    static CRebornBestionItem s_obj;
    return &s_obj;
}

// Copies the record, so later changes to the cached one don't reach the holder. The talent is then
// replaced by the value in the item's pet info, if there is one.
BOOL CRebornHolder::LoadHolder(DWORD idItem) {
    CRebornRecord* pRecord = GetRebornBestionItem()->GetRecord(idItem);
    if (!pRecord) return FALSE;
    CopyFrom(*pRecord);
    m_nGrade = pRecord->GetScore(TRUE);
    const CItem* pItem = g_objHero.FindItem(idItem, 1);
    if (pItem && pItem->GetPetInfo()) SetTalentValue(pItem->GetPetInfo()->dwBitsValue[0]);
    // Called after the holder is filled, and not at all when the item has no record.
    GetBestionRebornSelect()->SendRebirth();
    return TRUE;
}

CRebornHolder* GetRebornHolder() {
    static CRebornHolder s_obj;
    return &s_obj;
}

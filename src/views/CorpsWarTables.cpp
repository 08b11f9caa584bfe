// The corps war's towers, entry tables, lists, rankings and marked roles.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgStringAction.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr int kDefaultFundsLimit = 200000000;
constexpr int kRankWordSize = 64;

// These three codes must match exactly, so a value between or above them, such as 985 or 1010,
// does not count.
bool IsCommanderRank(int nRank) { return nRank == 1000 || nRank == 990 || nRank == 980; }

}  // namespace

// A null or empty name leaves the slot as it was, so this cannot blank an entry; ClearTable does
// that.
void CCorpsWarManager::SetEntry(CTable& table, int nIndex, int nValue, const char* pszName) {
    if (nIndex < 0 || nIndex >= TABLE_ENTRIES || !pszName || !pszName[0]) return;
    table[nIndex].nValue = nValue;
    table[nIndex].strName = pszName;
}

void CCorpsWarManager::ClearTable(CTable& table) {
    for (CEntry& entry : table) entry = CEntry{};
}

// The result points into the table itself, so a later SetEntry or ClearTable changes what the
// caller sees through it.
const CCorpsWarManager::CEntry* CCorpsWarManager::EntryAt(const CTable& table, int nIndex) {
    return nIndex >= 0 && nIndex < TABLE_ENTRIES ? &table[nIndex] : nullptr;
}

// The index is 0 both when nothing matches and when the first slot matches, so callers must test
// the returned pointer, not the index.
const CCorpsWarManager::CEntry* CCorpsWarManager::FindOwn(const CTable& table, const char* pszName, int* pIndex) {
    if (pIndex) *pIndex = 0;
    // An empty entry is nobody's, whatever the name.
    if (!pszName || !pszName[0]) return nullptr;
    for (int i = 0; i < TABLE_ENTRIES; ++i) {
        // The comparison is exact and case-sensitive, and with duplicate names the lowest slot
        // wins.
        if (table[i].strName != pszName) continue;
        if (pIndex) *pIndex = i;
        return &table[i];
    }
    return nullptr;
}

const char* CCorpsWarManager::OwnSynName() {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    return pSyn ? pSyn->GetSynName() : nullptr;
}

const CCorpsWarManager::CEntry* CCorpsWarManager::FindOwnTopEntry(int* pIndex) const {
    return FindOwn(m_entryTop, g_objHero.GetName(), pIndex);
}

int CCorpsWarManager::GetFunds(int nTower, int* pFunds, int* pLimit) const {
    // The limit is kept as a game text: tower 0 has its own and every other index shares the
    // second. atoi gives 0 for text that does not start with a number, and the default then takes
    // over. nTower also indexes m_nFunds unchecked, so it must be a valid tower.
    int nLimit = std::atoi(GameText(nTower == 0 ? 161033 : 161034));
    if (nLimit == 0) nLimit = kDefaultFundsLimit;
    if (pFunds) *pFunds = m_nFunds[nTower];
    if (pLimit) *pLimit = nLimit;
    return nLimit;
}

void CCorpsWarManager::SetTowerName(int nTower, const char* pszName) {
    if (!pszName || !pszName[0]) return;
    char szName[NAME_SIZE] = {};
    SafeStrCopy(szName, NAME_SIZE, pszName);
    // The entries belong to the named holder, so a new name wipes that tower's entries while a
    // repeat of the same name keeps them. The test has to come before the copy below, which
    // overwrites the old name.
    if (std::strcmp(szName, m_szTowerName[nTower]) != 0) {
        if (nTower == 0) ClearTower1Entries();
        if (nTower == 1) ClearTower2Entries();
        if (nTower == 2) ClearTower3Entries();
    }
    std::memcpy(m_szTowerName[nTower], szName, NAME_SIZE);
}

// The selection is stored even if the message cannot be sent. SendDeposit and both repair cost
// methods work on this id, so it must be set before them.
void CCorpsWarManager::SelectTower(int idRole) {
    m_idSelectedTower = idRole;
    CMsgStringAction msg;
    if (msg.Create(420, static_cast<DWORD>(idRole))) msg.Send();
}

BOOL CCorpsWarManager::CanDeposit() const {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (m_nWarState != 0 || !pSyn || pSyn->GetSynId() != static_cast<DWORD>(m_nHolderSynId)) return FALSE;
    return IsCommanderRank(pSyn->GetRank()) ? TRUE : FALSE;
}

// The words go out as flag, amount, tower: 5000 with the flag set and tower 7 selected gives "1
// 5000 7". The longest text is 25 characters, which fits the buffer.
void CCorpsWarManager::SendDeposit(int nAmount, bool bFlag) {
    char szText[32];
    FormatString(szText, sizeof(szText), "%d %d %d", bFlag ? 1 : 0, nAmount, m_idSelectedTower);
    CMsgStringAction msg;
    if (msg.Create(421, szText, 0)) msg.Send();
}

// The role's own cost figure, not multiplied by its life as GetRepairCost does; 0.0 also stands
// for a role that is not in the player set.
double CCorpsWarManager::GetSelectedRepairCost() const {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    CPlayer* pRole = pSet ? pSet->GetPlayer(static_cast<OBJID>(m_idSelectedTower), FALSE) : nullptr;
    return pRole ? pRole->GetRepairCost() : 0.0;
}

int CCorpsWarManager::GetRepairCost() const {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    CPlayer* pRole = pSet ? pSet->GetPlayer(static_cast<OBJID>(m_idSelectedTower), FALSE) : nullptr;
    if (!pRole || pRole->GetMaxLife() == 0) return 0;
    const double dCost = pRole->GetRepairCost() * static_cast<double>(pRole->GetMaxLife());
    // Converting a double beyond the int range is undefined, so the cost is capped before the
    // cast. Smaller costs lose their fraction: 0.5 for each of 3001 life points is 1500.5 and
    // returns 1500.
    return dCost >= 2147483647.0 ? 2147483647 : static_cast<int>(dCost);
}

// Kind 141 ignores the name and compares syndicate ids with the holder; the other kinds need an
// exact match with the hero's syndicate name.
BOOL CCorpsWarManager::IsOwnSide(int nKind, const char* pszName) const {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (!pSyn) return FALSE;
    if (nKind == 141) return pSyn->GetSynId() == static_cast<DWORD>(m_nHolderSynId) ? TRUE : FALSE;
    const char* pszOwn = pSyn->GetSynName();
    return pszOwn && pszName && std::strcmp(pszOwn, pszName) == 0 ? TRUE : FALSE;
}

// Empty texts are skipped, so the indexes TextAt takes count only the stored ones.
void CCorpsWarManager::AddText(std::vector<std::string>& vec, const char* pszText) {
    if (pszText && pszText[0]) vec.emplace_back(pszText);
}

const char* CCorpsWarManager::TextAt(const std::vector<std::string>& vec, int nIndex) {
    return nIndex >= 0 && nIndex < static_cast<int>(vec.size()) ? vec[nIndex].c_str() : nullptr;
}

BOOL CCorpsWarManager::AddRankTo(std::vector<CRank>& vec, const char* pszText) {
    if (!pszText || !pszText[0]) return FALSE;
    // Each word must fit its 64-byte buffer: a longer one refuses the record.
    char szFirst[kRankWordSize + 1] = {};
    char szSecond[kRankWordSize + 1] = {};
    CRank rank;
    // The width is one more than a word may have, so a word that is too long shows up as 64
    // characters instead of being cut unnoticed: 63 pass, 64 are refused below. Only the first
    // number is required; words that are absent stay empty.
    if (std::sscanf(pszText, "%d %64s %64s %d", &rank.nHead, szFirst, szSecond, &rank.nTail) < 1) return FALSE;
    if (std::strlen(szFirst) >= kRankWordSize || std::strlen(szSecond) >= kRankWordSize) {
        char szExcerpt[LOG_EXCERPT_SIZE];
        LogMsgLimited("corps war rank", 0, "corps war rank refused, a word of over %d bytes: %s", kRankWordSize - 1,
                      LogExcerpt(pszText, szExcerpt));
        return FALSE;
    }
    rank.strFirst = szFirst;
    rank.strSecond = szSecond;
    vec.push_back(rank);
    return TRUE;
}

const CCorpsWarManager::CRank* CCorpsWarManager::RankAt(const std::vector<CRank>& vec, int nIndex) {
    return nIndex >= 0 && nIndex < static_cast<int>(vec.size()) ? &vec[nIndex] : nullptr;
}

// There is no break after a match, so all records of the role move together; an unknown role
// changes nothing.
void CCorpsWarManager::UpdateMarkPos(DWORD idRole, DWORD dwCellX, DWORD dwCellY) {
    for (CMarkRecord& mark : m_vecMark) {
        if (mark.idRole != idRole) continue;
        mark.dwCellX = dwCellX;
        mark.dwCellY = dwCellY;
    }
}

void CCorpsWarManager::ApplyMarkEffects() {
    CGameMap* pMap = GetGameMap();
    if (m_nWarState != 0 || !pMap || !(pMap->GetFlag() & 0x80)) return;
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    if (!pSet) return;
    for (const CMarkRecord& mark : m_vecMark) {
        // A marked role that is not in the player set is passed over and gets its effect on a
        // later call. The Test before Add keeps repeated calls from adding the effect twice.
        CPlayer* pRole = pSet->GetPlayer(mark.idRole, FALSE);
        // The role's 16-bit value of the original call is not read by the effect set.
        if (pRole && !pRole->m_objEffect.Test("pate")) pRole->m_objEffect.Add("pate", 0, 0, 0, 0);
    }
}

// The rankings, orderings and filters of the bridge object: the friend share
// ranking, the creature candidates, the crowd rule for other players, the
// location code by name and the masking of banned words.
#include <algorithm>
#include <bitset>
#include <cstring>
#include <string>

#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "social/LeaveMsgManager.h"
#include "views/BattlePowerManager.h"
#include "items/Item.h"
#include "platform/core/Gbk.h"
#include "platform/data/ClientData.h"
#include "role/GameUIImpl.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/GuideManager.h"

namespace {

// BuildFriendShareRank cuts the list to this length after sorting, so the highest values are the
// ones that stay.
constexpr size_t kShareRankLimit = 50;

// The three keys of a creature item, 0 without a record.
struct CreatureKeys {
    int nKey1;
    DWORD dwKey2;
    int nKey3;
};

// Accepts a null item. Keys 1 and 3 become signed here, so CandidateBefore compares them as signed
// numbers, while key 2 stays unsigned.
CreatureKeys KeysOf(CItem* pItem) {
    CCreatureRecord* pRecord = pItem ? pItem->GetCreatureRecord() : nullptr;
    if (!pRecord)
        return CreatureKeys{0, 0, 0};
    return CreatureKeys{static_cast<int>(pRecord->dwKey1), pRecord->dwKey2, static_cast<int>(pRecord->dwKey3)};
}

// Orders by key 1 descending, then key 2 ascending, then key 3 descending. Items equal in all
// three give false both ways, as a sort needs, and the stable sorts then keep their storage order.
bool CandidateBefore(CItem* a, CItem* b) {
    const CreatureKeys ka = KeysOf(a), kb = KeysOf(b);
    if (ka.nKey1 != kb.nKey1)
        return ka.nKey1 > kb.nKey1;
    if (ka.dwKey2 != kb.dwKey2)
        return ka.dwKey2 < kb.dwKey2;
    return ka.nKey3 > kb.nKey3;
}

// Folds only A to Z; other characters, including full-width letters, compare exactly.
wchar_t FoldAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

}  // namespace

// Compares the item with the others of the same sort in the package and in equipment positions 1
// to 34. A tie counts as beaten, so of two items with equal values neither is the best.
BOOL CGameUI::IsBestOfKind(CItem* pItem) {
    if (!pItem || !pItem->IsEquipment() || pItem->GetSort() == 110 || pItem->GetCompareValue() == 0)
        return FALSE;
    // The id test keeps the item from beating itself when the loops come across it in the package
    // or among the worn equipment.
    auto beats = [pItem](CItem* pOther) {
        return pOther && pOther->GetID() != pItem->GetID() && pOther->GetSort() == pItem->GetSort() &&
               pOther->GetCompareValue() >= pItem->GetCompareValue();
    };
    for (int i = 0; i < g_objHero.GetPackageAmount(0); ++i)
        if (beats(g_objHero.GetPackageItem(i, 0)))
            return FALSE;
    for (int nPosition = 1; nPosition <= 34; ++nPosition)
        if (beats(g_objHero.GetEquipment(nPosition)))
            return FALSE;
    return TRUE;
}

// The result is 0 on every path, so it says nothing about success. Command 1907 goes out for kind
// 1 even when no item was found.
int CGameUI::BoostCreature(int nKind, DWORD idItem) {
    if (nKind != 1)
        return 0;
    if (CItem* pItem = g_objHero.GetStorageItem(idItem, 0)) {
        if (CCreatureRecord* pRecord = pItem->GetCreatureRecord()) {
            // Ten points can lift an item over the limit in GetCounsellorCandidates: key 1 going
            // from 29995 to 30005 makes it eligible. State 2 also puts it in the second group
            // there.
            pRecord->dwKey3 += 10;
            pRecord->dwKey1 += 10;
            pRecord->dwState = 2;
        }
        if (CItem* pCarried = g_objHero.FindItem(idItem, 0))
            if (CCreatureRecord* pRecord = pCarried->GetCreatureRecord())
                pRecord->dwState = 2;
    }
    PostCmd(1907, 1);
    return 0;
}

// Sorts the package first, so the order after sorting decides which pet is called. The first item
// that passes CanAutoCallPet ends the search, and the result is that of CallOutPet; 0 means that
// no item passed.
int CGameUI::RunAutoCall() {
    g_objHero.SortPackage(1);
    int nResult = 0;
    for (int i = 0; i < g_objHero.GetItemAmountIn(0); ++i) {
        CItem* pItem = g_objHero.GetItem(i, 0);
        nResult = pItem ? g_objHero.CanAutoCallPet(pItem) : 0;
        if (nResult)
            return g_objHero.CallOutPet(pItem->GetID(), FALSE);
    }
    return nResult;
}

// Gives 0 without a region and 1 when there is a region but the flag is not armed.
int CGameUI::AutoUseOnRegion() {
    CGameMap* pMap = GetGameMap();
    const RegionInfo* pRegion = pMap ? pMap->GetHeroRegionRecord() : nullptr;
    if (!pRegion || !m_bAutoUseArmed)
        return pRegion ? 1 : 0;
    // Returning here leaves the flag armed, so a later region with this bit can still start the
    // run.
    if ((pRegion->dwRegionType & 0x8000) == 0)
        return 0;
    // Disarmed before the run, so one arming gives at most one automatic call, whether or not a
    // pet is found.
    m_bAutoUseArmed = FALSE;
    return RunAutoCall();
}

// Unlike AutoUseOnRegion, this does not need the flag to be armed, but it clears it before the
// run. A nonzero answer from the map is passed on and leaves the flag as it was.
int CGameUI::AutoUseItem() {
    CGameMap* pMap = GetGameMap();
    if (!pMap)
        return 0;
    if (const int nTest = pMap->TestHeroRegionCall())
        return nTest;
    m_bAutoUseArmed = FALSE;
    return RunAutoCall();
}

BOOL CGameUI::ShouldShowPowerHint() {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    pPower->SendPowerQuery();
    const int a = GetRemainingAllowance();
    if (a == 0)
        return FALSE;
    int nRange[2] = {0, 0};
    pPower->GetPowerRange(nRange);
    if (nRange[0] > 50)
        return TRUE;
    // Below 300 the hint needs an allowance of at least 3, for example a base of 2 plus 1 for the
    // role key, with a digit of 0.
    if (pPower->GetRankedPower(pPower->GetTotalPower()) < 300)
        return a > 2;
    return TRUE;
}

// Merges the friends into the existing ranking by role id: a known id is overwritten in place, a
// new one is appended. Entries that match no friend keep their old data and are still filtered,
// sorted and cut with the rest.
void CGameUI::BuildFriendShareRank() {
    const int nFriends = g_objHero.GetFriendAmount(0);
    for (int i = 0; i < nFriends; ++i) {
        const CFriendInfo* pFriend = g_objHero.GetFriendByIndex(i, 0);
        if (!pFriend)
            continue;
        auto it = std::find_if(m_vecShareRank.begin(), m_vecShareRank.end(),
                               [&](const CFriendShareInfo& info) { return info.idRole == pFriend->id; });
        CFriendShareInfo info{};
        info.idRole = pFriend->id;
        info.dwPortrait = pFriend->GetLookFace();
        info.dwOnline = static_cast<DWORD>(pFriend->online);
        std::memcpy(info.szName, pFriend->name, sizeof(info.szName));
        // The copy above fills the whole field, so a name without a terminator inside it is closed
        // here.
        info.szName[sizeof(info.szName) - 1] = '\0';
        info.nValue = static_cast<int>(static_cast<DWORD>(pFriend->i64ShareExp));
        if (it != m_vecShareRank.end())
            *it = info;
        else
            m_vecShareRank.push_back(info);
    }
    // Filtering comes before the sort and the cut, so entries of zero or less take up none of the
    // 50 places.
    m_vecShareRank.erase(std::remove_if(m_vecShareRank.begin(), m_vecShareRank.end(),
                                        [](const CFriendShareInfo& info) { return info.nValue <= 0; }),
                         m_vecShareRank.end());
    std::stable_sort(m_vecShareRank.begin(), m_vecShareRank.end(),
                     [](const CFriendShareInfo& a, const CFriendShareInfo& b) { return a.nValue > b.nValue; });
    if (m_vecShareRank.size() > kShareRankLimit)
        m_vecShareRank.resize(kShareRankLimit);
}

// Returns the member list itself, so the next call empties and refills what an earlier caller
// still refers to. It is empty unless the storage capacity reads 131, the number OpenWindow passes
// to OpenStore for window 60.
std::vector<CItem*>& CGameUI::GetCounsellorCandidates() {
    m_vecCandidate.clear();
    if (g_objHero.GetStorageCapacity() != 131)
        return m_vecCandidate;
    std::vector<CItem*> vecPreferred, vecOthers;
    const int nAmount = g_objHero.GetStorageAmount(0);
    for (int i = 0; i < nAmount; ++i) {
        CItem* pItem = g_objHero.GetStorageItemByIndex(i, 0);
        CCreatureRecord* pRecord = pItem ? pItem->GetCreatureRecord() : nullptr;
        // The integer division sets the limit at 30000: 29999 / 1000 is 29 and is skipped, 30000 /
        // 1000 is 30 and stays.
        if (!pRecord || pRecord->dwKey1 < 1000 || pRecord->dwKey1 / 1000 < 30)
            continue;
        (pRecord->dwState == 1 ? vecPreferred : vecOthers).push_back(pItem);
    }
    // Each group is sorted by itself, so an item in state 1 stays ahead of the others however high
    // their keys are.
    std::stable_sort(vecPreferred.begin(), vecPreferred.end(), CandidateBefore);
    std::stable_sort(vecOthers.begin(), vecOthers.end(), CandidateBefore);
    m_vecCandidate = vecPreferred;
    m_vecCandidate.insert(m_vecCandidate.end(), vecOthers.begin(), vecOthers.end());
    return m_vecCandidate;
}

// For example, a range start of 20 gives a base of 1, a role data key of 2 raises it to 2, and a
// digit of 1 leaves 1. A negative remainder becomes 0.
int CGameUI::GetRemainingAllowance() {
    const int d = GetGuideManager()->GetDigit(0);
    int nRange[2] = {0, 0};
    GetBattlePowerManager()->GetPowerRange(nRange);
    const int b = nRange[0];
    int nBase = b > 50 ? 0 : b > 10 ? 1 : 2;
    const int nKey = static_cast<int>(g_objHero.GetRoleDataKey());
    if (nKey >= 1 && nKey <= 3)
        ++nBase;
    const int nLeft = nBase - d;
    return nLeft < 1 ? 0 : nLeft;
}

// The exemptions shrink as the crowd grows. Up to 29 players nobody is simplified; from 30 to 59
// both the special roles and the hero's acquaintances are spared; from 60 to 89 only the special
// roles; from 90 on only the hero and roles with the hero's name.
BOOL CGameUI::ShouldSimplifyRole(CRole* pRole) {
    if (!pRole)
        return FALSE;
    const int n = GetPlayerSet().GetPlayerAmount();
    if (n <= 29 || pRole == &g_objHero || pRole->GetRoleId() == g_objHero.GetRoleId())
        return FALSE;
    if (std::strcmp(pRole->GetName(), g_objHero.GetName()) == 0)
        return FALSE;
    CPlayer* pPlayer = dynamic_cast<CPlayer*>(pRole);
    if (n < 90) {
        if (pPlayer && pPlayer->GetRoleDataKey() == 1)
            return FALSE;
        if (pRole->TestStatusBit(124))
            return FALSE;
        // The creature test holds while the role has no owner of its own.
        if (IsCreatureId(pRole->GetRoleId()) && pRole->m_Info.idOwner == 0) {
            CPet* pPet = dynamic_cast<CPet*>(pRole);
            if (pPet && pPet->GetStage() >= 1 && pPet->GetStage() <= 3)
                return FALSE;
        }
    }
    if (n > 59)
        return TRUE;
    const OBJID id = pRole->GetRoleId();
    CSyndicateManager* pHeroSyn = g_objHero.GetSynMgr();
    CSyndicateManager* pSyn = pPlayer ? pPlayer->GetSynMgr() : nullptr;
    // The nonzero test matters because two roles whose syndicate id is 0 would otherwise count as
    // members of the same one.
    if (pHeroSyn && pSyn && pHeroSyn->GetSynId() != 0 && pHeroSyn->GetSynId() == pSyn->GetSynId())
        return FALSE;
    if (g_objHero.FindFamilyMember(id) || g_objHero.GetFriend(id, 0))
        return FALSE;
    return g_objHero.GetFriend(id, 1) ? FALSE : TRUE;
}

// A '*' in a pattern matches any one character and leaves it as it is; the fixed characters are
// overwritten. Pattern "a*c" turns "xABCx" into "x*B*x". Patterns run in order on the already
// masked text, so an earlier match can keep a later pattern from matching.
void CGameUI::MaskBannedWords(char* pszText) {
    if (!pszText || !*pszText)
        return;
    IClientDataMgr* pData = QueryClientDataMgr();
    const std::vector<std::wstring>* pPatterns = pData ? &pData->GetTable52()->GetPatterns() : nullptr;
    if (!pPatterns || pPatterns->empty())
        return;
    const size_t nOldLength = std::strlen(pszText);
    std::wstring wide = platform::GbkToWide(pszText);
    // The folded characters of the line: a pattern whose first fixed
    // character is not among them cannot match. Masking only writes '*', so
    // the set taken before the first pattern stays a true superset.
    std::bitset<0x10000> present;
    for (wchar_t c : wide)
        if (static_cast<unsigned long>(c) <= 0xFFFF) present.set(static_cast<size_t>(FoldAscii(c)));
    bool bChanged = false;
    for (const std::wstring& pattern : *pPatterns) {
        const size_t nPattern = pattern.size();
        if (nPattern == 0 || nPattern > wide.size())
            continue;
        // A pattern made only of '*' has no fixed character to test, so it is scanned, but it
        // never changes the text.
        const size_t nFixed = pattern.find_first_not_of(L'*');
        if (nFixed != std::wstring::npos) {
            const wchar_t cFixed = FoldAscii(pattern[nFixed]);
            // Characters above 0xFFFF, possible where wchar_t is wider than 16 bits, are not in
            // the set, so a pattern starting with one has to be scanned instead of skipped.
            if (static_cast<unsigned long>(cFixed) <= 0xFFFF && !present.test(static_cast<size_t>(cFixed)))
                continue;
        }
        for (size_t start = 0; start + nPattern <= wide.size(); ++start) {
            bool bMatch = true;
            for (size_t i = 0; i < nPattern && bMatch; ++i)
                bMatch = pattern[i] == L'*' || FoldAscii(pattern[i]) == FoldAscii(wide[start + i]);
            if (!bMatch)
                continue;
            for (size_t i = 0; i < nPattern; ++i) {
                if (pattern[i] != L'*') {
                    wide[start + i] = L'*';
                    bChanged = true;
                }
            }
        }
    }
    // Without a match the caller's bytes stay untouched and are not replaced by a converted copy.
    if (!bChanged)
        return;
    const std::string gbk = platform::WideToGbk(wide);
    // The old length is the only known room in the buffer. Masking usually shortens the text,
    // since a two-byte GBK character becomes a one-byte '*'.
    const size_t nCopy = std::min(gbk.size(), nOldLength);
    std::memcpy(pszText, gbk.data(), nCopy);
    pszText[nCopy] = '\0';
}

// For a known name the first hit wins: friend list 0, then list 1, then the contacts.
int CGameUI::GetLocationCodeByName(const char* pszName) {
    if (!pszName)
        return 0;
    if (GetLeaveMsgManager()->IsKnownName(pszName)) {
        if (const CFriendInfo* pFriend = g_objHero.GetFriendByName(pszName, 0))
            return static_cast<int>(pFriend->GetLookFace());
        if (const CFriendInfo* pFriend = g_objHero.GetFriendByName(pszName, 1))
            return static_cast<int>(pFriend->GetLookFace());
        if (const CContactInfo* pContact = g_objHero.GetContactByName(pszName))
            return static_cast<int>(pContact->look + 10000 * pContact->face);
    }
    return GetZero();
}

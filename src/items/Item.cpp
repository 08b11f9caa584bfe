// The item object: creation from the catalogue, the values derived from the
// type id and the type record, smelting and the creature extension.
#include "items/Item.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Crt.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "views/CorpsWarManager.h"

namespace {

// Experience inside levels 0 to 12, and the experience at which levels 0 to
// 13 begin.
const int SMELT_LEVEL_EXP[13] = {20, 40, 120, 360, 585, 1125, 2250, 4500, 9000, 18000, 36000, 72000, 2147483647};
// Each base is the base before it plus that level's experience: level 4 begins at 540 and needs
// 585, so level 5 begins at 1125. The two tables must be changed together. Entry 13 gives level 12
// an upper bound for lookups at level + 1.
const int SMELT_LEVEL_BASE[14] = {0,    20,    60,    180,   540,    1125,   2250,
                                  4500, 9000, 18000, 36000, 72000, 144000, 2147483647};

// Levels outside 0 to 13 answer 0, which as an upper bound in CanAbsorb refuses the absorption.
int SmeltBase(int nLevel) { return nLevel >= 0 && nLevel <= 13 ? SMELT_LEVEL_BASE[nLevel] : 0; }

// Clears the whole field first, so a shorter text leaves no bytes of the old one and a null text
// empties the field.
void CopyItemText(char (&field)[16], const char* pszText) {
    std::memset(field, 0, sizeof field);
    if (pszText) SafeStrCopy(field, static_cast<int>(sizeof field), pszText);
}

// The buffer must already hold a terminated string. A buffer with no room for another character
// stays unchanged.
void AppendText(char* pszBuffer, size_t nSize, const char* pszText) {
    const size_t n = std::strlen(pszBuffer);
    if (n + 1 < nSize) SafeStrCopy(pszBuffer + n, static_cast<int>(nSize - n), pszText);
}

// The top smelt level of a type (column 46) and its unbroken addition run.
void SmeltLimits(DWORD idType, int& nTop, int& nCount) {
    const CItemTypeData* pTypes = GetItemTypeData();
    const ItemTypeInfo* pType = pTypes->GetItemType(idType);
    nTop = pType ? pType->usMaxAddition : 0;
    nCount = pTypes->GetAdditionCount(idType);
}

}  // namespace

// The item must come from new, and the caller's pointer is dangling afterwards.
int CItem::Release() {
    delete this;
    return 0;
}

// The checks that can fail come before the first write, so a refused call changes nothing.
BOOL CItem::Create(DWORD idItem, DWORD idType) {
    if (idItem == 0 || idType == 0) return FALSE;
    const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(idType);
    if (!pType) return FALSE;
    // Reads the type the item had before this call, because m_idType is assigned further down. The
    // later GetUseClass test sees the new type.
    const bool bRefreshCreature = GetUseClass() == 1;
    if (bRefreshCreature) {
        // A creature item being refreshed keeps its own values of these columns.
        const ItemTypeInfo old = m_info;
        // The whole record is taken over first and the kept columns are then put back, so price,
        // required level and the other columns follow the new type.
        m_info = *pType;
        m_info.dwPointPrice = old.dwPointPrice;
        m_info.usBase15 = old.usBase15;
        m_info.usValue16 = old.usValue16;
        m_info.sBase17 = old.sBase17;
        m_info.usAmount = old.usAmount;
        m_info.dwAmountLimit = old.dwAmountLimit;
        m_info.ucProperty = old.ucProperty;
        m_info.ucSocket1 = old.ucSocket1;
        m_info.ucAttr1 = old.ucAttr1;
        m_info.ucAttr2 = old.ucAttr2;
        m_info.ucAdditionLevel = old.ucAdditionLevel;
        m_info.usBase30 = old.usBase30;
        m_info.usBase31 = old.usBase31;
    } else {
        m_info = *pType;
    }
    // Must precede SetSmelt and the second GetUseClass call, which both work from m_idType.
    m_idType = idType;
    // The tip's buy price is the type's money price.
    m_objTip.dwBuyPrice = m_info.dwPrice;
    m_idItem = idItem;
    const DWORD dwClass = idType / 100000;
    // An extension that already exists is kept with its values, so refreshing a creature does not
    // wipe it.
    if ((dwClass == 107 || dwClass == 108) && !m_pPetInfo) {
        m_pPetInfo.reset(new ItemPetInfo);
        // A new ItemPetInfo already starts with these values; what the call adds is the removal of
        // old initial values from m_mapBstAttr.
        ResetPetInfo();
    }
    // On a refresh the item's own amount, property, sockets and requirements stay as they were,
    // like the kept columns above.
    if (!bRefreshCreature) {
        m_nAmount = m_info.usAmount;
        m_dwAmountLimit = m_info.dwAmountLimit;
        m_ucProperty = m_info.ucProperty;
        m_ucMonopoly = m_info.ucMonopoly;
        // The order is fixed by the readers: index 3 enters the sell price, index 4 is the
        // addition level used for the addition lookup.
        const BYTE aucAttr[5] = {m_info.ucSocket1, m_info.ucSocket2, m_info.ucAttr1, m_info.ucAttr2,
                                 m_info.ucAdditionLevel};
        std::memcpy(m_ucAttr, aucAttr, sizeof m_ucAttr);
        m_ucAdditionLevel = m_info.ucAdditionLevel;
        m_ucReqLevel = m_info.ucReqLevel;
        m_ucReqProfession = m_info.ucReqProfession;
    }
    // Type class 107 leaves here, so its original amounts and smelt values are not touched by
    // Create.
    if (GetUseClass() == 1) return TRUE;
    // GetSellPrice divides by this value, so it has to be recorded before use wears the amount
    // down.
    m_usOrigAmount = static_cast<WORD>(m_nAmount);
    m_dwOrigAmountLimit = m_dwAmountLimit;
    SetSmelt(0, 0);
    return TRUE;
}

// Resets part of the extension: life, link value, mapValue and the identified flag, among others,
// keep their contents. Does nothing without an extension.
void CItem::ResetPetInfo() {
    ItemPetInfo* p = m_pPetInfo.get();
    if (!p) return;
    p->ucMark = 0;
    p->dwDead = 0;
    p->nGrade = 0;
    p->ucGem[0] = p->ucGem[1] = 0;
    p->dwTag = 0;
    p->usValue28 = 0;
    p->dwValue32 = 0;
    p->dwValue200 = 0;
    p->dwFeedEnd = 0;
    p->usBits = 0;
    p->usClassBits = 0;
    std::memset(p->usAttr, 0, sizeof p->usAttr);
    std::memset(p->dwClearedValue, 0, sizeof p->dwClearedValue);
    // The initial values and the agility pair go with the reset; the growths stay.
    for (int nType : {26, 27, 28, 29, 48, 49}) m_mapBstAttr.erase(nType);
    p->dwResetFlag = 1;
    p->vecSaleRecord.clear();
}

// Answers FALSE while the client data manager or its kind table is unavailable, so a FALSE does
// not prove that the type is outside the kind.
BOOL CItem::IsKind(const char* pszKind) const {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable27* pTable = pData ? pData->QueryItemKindData() : nullptr;
    return pTable && pTable->IsKind(pszKind, m_idType);
}

BOOL IsDistillateType(DWORD idType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable27* pTable = pData ? pData->QueryItemKindData() : nullptr;
    return pTable && pTable->IsKind("Distillate", idType);
}

// Each base covers three consecutive ids, for example 10710420 to 10710422; the remaining four ids
// are matched singly.
BOOL CItem::IsSpecialMount() const {
    const DWORD id = m_idType;
    for (DWORD dwBase : {10710420u, 10790420u, 10710520u, 10790520u})
        if (id >= dwBase && id <= dwBase + 2) return TRUE;
    return id == 729060 || id == 729061 || id == 10810420 || id == 10810520;
}

// The type table is asked before the item's own copy in m_info, which serves when the table does
// not know the type. The pointer may refer to the item's own storage, so it must not outlive the
// item or a rename.
const char* CItem::GetName() const {
    if (m_pPetInfo && m_szPetName[0]) return m_szPetName;
    if (!m_strName.empty()) return m_strName.c_str();
    const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(m_idType);
    return pType ? pType->szName : m_info.szName;
}

const char* CItem::GetTypeName() const {
    const char* pszName = GetItemTypeData()->GetTypeName(m_idType);
    return pszName ? pszName : "";
}

// The star text of a score into a 64-byte buffer: the grade text below 1000,
// else text 120107 with the whole stars.
static const char* StarTextOf(char (&szText)[64], int nScore) {
    szText[0] = '\0';
    // Negative scores also take the other branch, which keeps them out of the unsigned lookup. The
    // division there drops the fraction: 2350 gives 2 stars.
    if (nScore >= 0 && nScore < 1000) {
        IRoleData* pRole = RoleDataQuery();
        const char* pszText = pRole ? pRole->QueryInfo61(static_cast<DWORD>(nScore)) : nullptr;
        SafeStrCopy(szText, sizeof szText, pszText ? pszText : "");
    } else {
        FormatGameText(szText, sizeof szText, GameText(120107), {nScore / 1000});
    }
    return szText;
}

// Works from the extension's nGrade, while GetStarText works from attribute 25. The static buffer
// is shared by all items and overwritten by the next call.
const char* CItem::GetTypeDesc() const {
    static char s_szDesc[64];
    if (!m_pPetInfo) {
        SafeStrCopy(s_szDesc, sizeof s_szDesc, GameText(140001));
        return s_szDesc;
    }
    return StarTextOf(s_szDesc, m_pPetInfo->nGrade);
}

const char* CItem::GetStarText() const {
    // A buffer separate from GetTypeDesc's, so a caller can hold one result of each at the same
    // time.
    static char s_szStar[64];
    if (!m_pPetInfo) {
        SafeStrCopy(s_szStar, sizeof s_szStar, GameText(140001));
        return s_szStar;
    }
    return StarTextOf(s_szStar, static_cast<int>(GetBstAttr(25)));
}

BOOL CItem::IsStarBestion() const {
    return m_pPetInfo && static_cast<int>(GetBstAttr(25)) >= 1000 && m_idType % 10 != 0;
}

static int TypeClassOf(DWORD idType) { return static_cast<int>(idType / 10 % 100); }
BOOL CItem::InTypeClassSetA() const {
    const int n = TypeClassOf(m_idType);
    return n == 98 || n == 99;
}
BOOL CItem::InTypeClassSetB() const {
    const int n = TypeClassOf(m_idType);
    return n == 46 || n == 70 || n == 71;
}
BOOL CItem::InTypeClassSetC() const {
    const int n = TypeClassOf(m_idType);
    return n == 46 || n == 56 || (n >= 70 && n <= 73);
}

// Attribute 47 wins whenever it is not 0, even if that end has passed; the feeding end is a
// fallback for 0 alone. The signed 64-bit difference lets a past end come out negative instead of
// wrapping.
int CItem::GetElixirSeconds() const {
    long long nEnd = static_cast<long long>(GetBstAttr(47));
    if (nEnd == 0 && m_pPetInfo) nEnd = m_pPetInfo->dwFeedEnd;
    const long long nLeft = nEnd - static_cast<long long>(platform::clock::Now());
    return nLeft > 0 ? static_cast<int>(std::min<long long>(nLeft, 0x7FFFFFFF)) : 0;
}

int CItem::GetLevelledValue() const {
    const CItemBestionAttr* pAttr = m_pBestionAttr.get();
    if (!pAttr) return 0;
    // Multiplying before dividing keeps the thousandths: F19 100, F20 1500 and level 11 give 100 +
    // 1500 * 10 / 1000 = 115.
    return pAttr->usF19 + static_cast<int>(pAttr->usF20) * (m_nCreatureLevel - 1) / 1000;
}

// A value of 0 or less is stored without a new tick, so the tick of the last positive value
// remains.
void CItem::SetSecondsLeft(int nSeconds) {
    m_nSecondsLeft = nSeconds;
    if (nSeconds > 0) m_dwLeftTick = timeGetTime();
}

int CItem::GetSecondsLeft() const {
    if (m_nSecondsLeft == 0 || m_dwLeftTick == 0) return 0;
    const DWORD dwNow = timeGetTime();
    const DWORD dwTotal = static_cast<DWORD>(m_nSecondsLeft) * 1000u;
    // The elapsed time is an unsigned difference, which stays right when timeGetTime wraps to 0
    // after about 49.7 days.
    if (dwTotal < dwNow - m_dwLeftTick) return 0;
    // Rounds down to whole seconds: 90 seconds set 30,500 ms ago leave 59.
    return static_cast<int>((dwTotal + m_dwLeftTick - dwNow) / 1000u);
}

void CItem::SetEngrave(const char* pszText) { CopyItemText(m_szEngrave, pszText); }

void CItem::SetPetName(const char* pszName) { CopyItemText(m_szPetName, pszName); }

BOOL CItem::IsSmeltable() const {
    // These ids belong to class 1, so they must be excluded before the class test accepts them.
    if (m_idType >= 190000 && m_idType <= 190999) return FALSE;
    const DWORD dwClass = m_idType / 100000;
    return dwClass == 1 || dwClass == 4 || dwClass == 9 || IsSmeltBall();
}

int CItem::GetEquipSide(int& nSide) const {
    const int nSort = GetSort();
    nSide = nSort >= 101 && nSort <= 112 ? 0 : nSort >= 113 && nSort <= 121 ? 1 : -1;
    return nSort;
}

int CItem::GetTypeCodeGroup() const {
    if (GetSort() != 0) return 0;
    // Type 10033500 has the code 33500, hence 33 and group 3.
    const int nGroup = GetTypeCode() / 1000;
    return nGroup >= 31 && nGroup <= 38 ? 3 : 0;
}

// An empty byte is 0, so a search for 0 is refused up front. The candidates are bytes, so a value
// above 255 finds nothing. m_ucAttr[1] takes no part.
BOOL CItem::HasSocketGem(WORD usGem) const {
    if (usGem == 0 || !m_pPetInfo) return FALSE;
    return usGem == m_ucAttr[0] || usGem == m_ucAttr[2] || usGem == m_ucAttr[3] || usGem == m_ucAttr[4] ||
           usGem == m_pPetInfo->ucGem[0] || usGem == m_pPetInfo->ucGem[1];
}

// Both 0 and 255 count as empty here, and neither of the first two attribute bytes is looked at.
BOOL CItem::HasSocketValue() const {
    if (!m_pPetInfo) return FALSE;
    for (BYTE uc : {m_ucAttr[2], m_ucAttr[3], m_ucAttr[4], m_pPetInfo->ucGem[0], m_pPetInfo->ucGem[1]})
        if (uc != 0 && uc != 255) return TRUE;
    return FALSE;
}

BOOL CItem::IsBindAllowed() const {
    const DWORD dwClass = m_idType / 100000;
    if (dwClass == 108) return TestStatus(16);
    if (dwClass == 107) return TestStatus(0x10000000);
    return TRUE;
}

// The text id is set on every path, and the result cannot be inferred from it: 220195 comes with
// TRUE and with FALSE. State 21 stops at its tens digit 2 with 310069; state 11 goes on to
// IsBindAllowed.
BOOL CItem::GetBindTextId(DWORD& idText) const {
    if (m_ucBindState / 10 % 10 == 2) {
        idText = 310069;
        return FALSE;
    }
    if (m_ucBindState % 10 != 1) {
        idText = 220195;
        return TRUE;
    }
    if (IsBindAllowed()) {
        idText = 220195;
        return FALSE;
    }
    idText = 340049;
    return TRUE;
}

BOOL CItem::IsChatEffectExpired() const {
    if (!IsChatEffect()) return TRUE;
    const std::tm* pTm = GetServerTm();
    // Without a server time the effect counts as still running.
    if (!pTm) return FALSE;
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets. Packed as yyyymmdd, dates
    // order like plain numbers, and an effect dated today is not yet expired.
    const DWORD dwToday = static_cast<DWORD>((pTm->tm_year + 1900) * 10000 + (pTm->tm_mon + 1) * 100 + pTm->tm_mday);
    return m_dwData4 < dwToday;
}

BOOL CItem::IsAmountTyped() const {
    const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(m_idType);
    return pType && (pType->usFlags48 & 64) && m_dwAmountLimit != 0;
}

DWORD CItem::GetRepairCost() const {
    const DWORD dwAmount = static_cast<DWORD>(m_nAmount);
    // Tested before the zero limit, so an item with amount 0 and limit 0 costs nothing. The next
    // test protects the division.
    if (dwAmount == m_dwAmountLimit) return 0;
    if (m_dwAmountLimit == 0) return 1;
    // The product needs 64 bits: 60,000 of durability at a price of 100,000
    // would wrap in 32.
    const unsigned long long c =
        static_cast<unsigned long long>(m_dwAmountLimit - dwAmount) * m_info.dwPrice / m_dwAmountLimit;
    // Half the proportional price, at least 1: limit 100, amount 40 and price 1000 give 60 * 1000
    // / 100 = 600, so 300.
    return c > 1 ? static_cast<DWORD>(c / 2) : 1;
}

DWORD CItem::GetSellPrice() const {
    if (m_dwAmountLimit == 0) return 0;
    // Without an original amount the share is undefined (the division would
    // answer -1): nothing.
    if (m_usOrigAmount == 0) return 0;
    if (TestProperty(1)) return 1;
    const DWORD dwAmount = static_cast<DWORD>(m_nAmount);
    // An amount above the limit earns nothing extra.
    const int a = static_cast<int>(dwAmount < m_dwAmountLimit ? dwAmount : m_dwAmountLimit);
    const int p = static_cast<int>(m_info.dwPrice);
    const int q = GetQualityRank();
    const int t = m_ucAttr[3];
    // A third of the price after adding 5 percent of it per quality rank and per step of
    // m_ucAttr[3]. Price 3000, rank 2 and step 1 give (3000 + 150 + 300) / 3 = 1150; with 50 of an
    // original 100 left, the result is 575.
    const DWORD v = static_cast<DWORD>(p + MulDiv(p, t * 5, 100) + MulDiv(p, q * 5, 100)) / 3;
    const int nPrice = MulDiv(static_cast<int>(v), a, m_usOrigAmount);
    // MulDiv answers -1 when its result overflows, which must not turn into a huge unsigned price.
    return nPrice < 0 ? 0 : static_cast<DWORD>(nPrice);
}

int CItem::GetAdditionValue(int nIndex) const {
    const int* pnValue = GetItemTypeData()->GetAddition(m_idType, m_ucAttr[4]);
    return pnValue && nIndex >= 0 && nIndex < CItemTypeData::ADDITION_VALUES ? pnValue[nIndex] : 0;
}

// The three queries take different inputs: creatures of class 107 their whole stars and attribute
// 1, equipment its sockets and addition level, other types, class 108 included, the type id alone.
// Without role data the score is 0.
int CItem::GetRoleDataInfo() const {
    IRoleDataEx* pRole = RoleDataQueryEx();
    if (!pRole) return 0;
    if (m_idType / 100000 == 107) {
        const int nGrade = m_pPetInfo ? m_pPetInfo->nGrade : 0;
        return pRole->QueryInfo34(m_idType, nGrade / 1000, GetPetAttr(1));
    }
    if (IsEquipmentSort(GetSort())) return pRole->QueryInfo33(m_idType, m_ucAttr[0], m_ucAttr[1], m_ucAttr[4]);
    return pRole->QueryInfo32(m_idType);
}

BOOL CItem::SetSmelt(int nLevel, int nExp) {
    int nTop = 0, nCount = 0;
    SmeltLimits(m_idType, nTop, nCount);
    // A smelt ball ignores the addition run. For other types a top of 12 with a run of 9 gives 9.
    // The maximum is stored before the level is tested, so it is updated even when the level is
    // refused.
    m_nSmeltMax = IsSmeltBall() ? nTop : (nTop < nCount ? nTop : nCount);
    if (nLevel > m_nSmeltMax) return FALSE;
    if (nLevel == m_nSmeltMax) nExp = 0;
    m_nSmeltLevel = nLevel;
    m_nSmeltExp = nExp;
    return TRUE;
}

double CItem::GetSmeltProgress() const {
    // Level 12 has no next level, so it reports 0 like the levels outside the table; the test also
    // guards the table index.
    if (m_nSmeltLevel == 12 || m_nSmeltLevel < 0 || m_nSmeltLevel > 12) return 0.0;
    return static_cast<double>(m_nSmeltExp) / SMELT_LEVEL_EXP[m_nSmeltLevel];
}

double CItem::GetSmeltProgressWith(int nAdd) const { return SmeltProgressOf(m_nSmeltLevel, m_nSmeltExp, nAdd); }

// Levels outside the table count as filled, unlike in GetSmeltProgress. Level 4 with 300 and an
// addition of 100 gives 400 / 585, about 0.68. The sum is 64-bit so that it cannot overflow.
double CItem::SmeltProgressOf(int nLevel, int nExp, int nAdd) {
    if (nLevel < 0 || nLevel > 12) return 1.0;
    const long long nTotal = static_cast<long long>(nExp) + nAdd;
    const int nNeed = SMELT_LEVEL_EXP[nLevel];
    return nTotal < nNeed ? static_cast<double>(nTotal) / nNeed : 1.0;
}

// Level 12 is left out because its table entry is a sentinel, not a real requirement.
int CItem::SmeltLevelExpOf(int nLevel) { return nLevel >= 0 && nLevel <= 11 ? SMELT_LEVEL_EXP[nLevel] : 0; }

int CItem::GetSmeltLevelExp() const { return SmeltLevelExpOf(m_nSmeltLevel); }

int CItem::GetSmeltBase() const { return SmeltBase(m_nSmeltLevel); }

// The absorbed item counts with the base of its level; its experience inside that level is not
// added. Level 3 with 100 absorbing a level 4 item makes 180 + 100 + 540 = 820, which must stay
// below the base of the level after the maximum.
BOOL CItem::CanAbsorb(const CItem& item, const CItem& other) {
    if (item.m_nSmeltLevel >= item.m_nSmeltMax) return FALSE;
    const long long nTotal =
        static_cast<long long>(item.m_nSmeltExp) + SmeltBase(item.m_nSmeltLevel) + SmeltBase(other.m_nSmeltLevel);
    return nTotal < SmeltBase(item.m_nSmeltMax + 1);
}

// The outputs are written when a matching level is found; after FALSE they hold whatever the
// caller put there.
BOOL CItem::PreviewAbsorb(const CItem& item, const CItem& other, int& nLevel, int& nExp, double& dProgress) {
    if (!CanAbsorb(item, other)) return FALSE;
    const long long nTotal =
        static_cast<long long>(item.m_nSmeltExp) + SmeltBase(item.m_nSmeltLevel) + SmeltBase(other.m_nSmeltLevel);
    for (int i = item.m_nSmeltLevel; i <= item.m_nSmeltMax && i >= 0 && i <= 12; ++i) {
        // A level owns its base but not the next one. A total of 820 lies in 540 to 1124, so level
        // 4 with experience 280 and progress 280 / 585.
        if (nTotal < SMELT_LEVEL_BASE[i] || nTotal >= SMELT_LEVEL_BASE[i + 1]) continue;
        nLevel = i;
        nExp = static_cast<int>(nTotal - SMELT_LEVEL_BASE[i]);
        dProgress = static_cast<double>(nExp) / SMELT_LEVEL_EXP[i];
        // The last level has no progress to show, although the total may exceed its base.
        if (i == 12) {
            nExp = 0;
            dProgress = 0.0;
        }
        break;
    }
    return TRUE;
}

void CItem::GetSmeltText(char* pszBuffer, int nSize) const {
    if (!pszBuffer || nSize <= 0) return;
    int nTop = 0, nCount = 0;
    SmeltLimits(m_idType, nTop, nCount);
    // The required level and top are shown when the type's own top is what limits smelting, not
    // the addition run.
    if (nTop < nCount && nTop != 0 && !IsSmeltBall()) {
        // Type 410050 gives 41 and so text 261041.
        const DWORD idText = m_idType % 1000000 / 10000 + 261000;
        FormatGameText(pszBuffer, nSize, GameText(idText), {static_cast<int>(m_info.ucReqLevel), nTop});
    } else {
        SafeStrCopy(pszBuffer, nSize, GameText(260093));
    }
}

const char* CItem::GetFlagText(int nKind) const {
    static char s_szText[512];
    s_szText[0] = '\0';
    DWORD dwState = 0;
    // The first bit found wins, so 0x2000000 hides the other three and bit 1 counts when it stands
    // alone.
    for (DWORD dwBit : {0x2000000u, 0x1000000u, 2u, 1u})
        if (m_dwFlags & dwBit) {
            dwState = dwBit;
            break;
        }
    // Also keeps the index into the kind table below in range.
    if (nKind < 1 || nKind > 11) return s_szText;
    const bool bFirst = dwState == 1 || dwState == 0x1000000;
    const bool bSecond = dwState == 2 || dwState == 0x2000000;
    // Kinds 6 and 7 put the state before the kind and name no class, so they return early; their 0
    // entries in the table below are not reached.
    if (nKind == 6 || nKind == 7) {
        if (bFirst) AppendText(s_szText, sizeof s_szText, GameText(170017));
        else if (bSecond) AppendText(s_szText, sizeof s_szText, GameText(170026));
        AppendText(s_szText, sizeof s_szText, GameText(nKind == 6 ? 170025 : 170024));
        return s_szText;
    }
    const DWORD dwClass = m_idType / 100000;
    // Builds class, state and kind in that order: kind 2 of a class 107 item with bit 1 joins
    // texts 170016, 170017 and 170021.
    AppendText(s_szText, sizeof s_szText, GameText(dwClass == 107 ? 170016 : dwClass == 108 ? 170015 : 170014));
    if (bFirst) AppendText(s_szText, sizeof s_szText, GameText(170017));
    else if (bSecond) AppendText(s_szText, sizeof s_szText, GameText(170018));
    static const DWORD s_adwKindText[12] = {0,      170023, 170021, 170022, 170019, 170020,
                                            0,      0,      170027, 170028, 170029, 170030};
    AppendText(s_szText, sizeof s_szText, GameText(s_adwKindText[nKind]));
    return s_szText;
}

void CItem::SetPetTimeLeft(int nSeconds) {
    // Kept as an absolute end time, so the remaining time needs no regular countdown.
    if (m_pPetInfo) m_pPetInfo->dwFeedEnd = static_cast<DWORD>(platform::clock::Now() + nSeconds);
}

BOOL CItem::IsPetTimeRunning() const {
    return m_pPetInfo && static_cast<DWORD>(platform::clock::Now()) < m_pPetInfo->dwFeedEnd;
}

int CItem::GetPetTimeLeft() const {
    if (!m_pPetInfo || m_pPetInfo->dwFeedEnd == 0) return 0;
    const DWORD dwNow = static_cast<DWORD>(platform::clock::Now());
    // The comparison comes first because the unsigned difference would wrap once the end has
    // passed.
    return m_pPetInfo->dwFeedEnd > dwNow ? static_cast<int>(m_pPetInfo->dwFeedEnd - dwNow) : 0;
}

int CItem::GetPetClassIndex() const {
    if (!m_pPetInfo) return 0;
    // The lowest set bit wins: 96 holds 32 and 64 and gives 2.
    for (int i = 0; i < 11; ++i)
        if (m_pPetInfo->usClassBits & (16u << i)) return i + 1;
    return 0;
}

// The flag is stored for any item with an extension, while the help command and war list concern
// class 107. The result is 0 unless a war flag stops the call.
int CItem::SetPetDead(int nDead) {
    if (!m_pPetInfo) return 0;
    m_pPetInfo->dwDead = static_cast<DWORD>(nDead);
    if (m_idType / 100000 != 107) return 0;
    if (nDead) {
        int nMaxLevel = 15;
        GetLevelData().GetLevel("ROLE", "DispHelpWhenPetDie_MaxLevel", &nMaxLevel);
        if (nMaxLevel >= g_objHero.GetLevel()) PostCmd(1239, m_idItem);
    }
    CGameMap* pMap = GetGameMap();
    if (!pMap || !(pMap->GetFlag() & 0x80)) return 0;
    CCorpsWarManager* pWar = GetCorpsWarManager();
    if (!pWar) return 0;
    // A war flag other than 0 ends the call with the pending list unchanged.
    if (const int nFlag = pWar->GetWarFlag()) return nFlag;
    // A death enters the item id in the pending list, and clearing the dead flag takes it out
    // again.
    if (nDead) pWar->QueuePendingId(static_cast<int>(m_idItem));
    else pWar->RemovePendingId(static_cast<int>(m_idItem));
    return 0;
}

void CItem::SetInvitation(DWORD dwCode, const char* pszText1, const char* pszText2) {
    m_dwInviteCode = dwCode;
    // A std::string must not be assigned a null pointer, so null becomes an empty text.
    m_strInvite1 = pszText1 ? pszText1 : "";
    m_strInvite2 = pszText2 ? pszText2 : "";
}

// Locked items, items with property 64 and those with status 1 or 2 drop out before the scoring.
BOOL CItem::IsPrecious() const {
    if (!IsEquipment() || !QueryLock(1) || TestProperty(64) || TestStatus(1) || TestStatus(2)) return FALSE;
    static const int s_anQuality[] = {5, 5, 10, 30, 80, 150};
    // GetQuality answers 0 to 5, which matches the six entries. Quality 5 with addition 9 scores
    // 150 + 50 = 200 and just qualifies; quality 4 with one socket scores 180 and does not.
    int nScore = s_anQuality[GetQuality()];
    // The second socket byte counts when the first is set.
    if (m_ucAttr[0] != 0) nScore += m_ucAttr[1] != 0 ? 200 : 100;
    const int nAddition = m_ucAttr[4];
    // An addition byte of 255 adds nothing.
    if (nAddition >= 9 && nAddition <= 11) nScore += 50;
    else if (nAddition >= 12 && nAddition <= 254) nScore += 100;
    return nScore >= 200;
}

int ItemTypeToSort(DWORD idType) {
    // Must come first: the modulo below would cut the leading digit, turning 10710420 into 710420
    // and so into class 7 with sort 1.
    if (idType > 10000000 && idType % 100000000 / 1000000 == 10) return 0;
    // For classes 1 and 2 these two digits choose the sort: 131020 gives 13 and so sort 103.
    const DWORD c = idType % 1000000 / 10000;
    switch (idType % 10000000 / 100000) {
    case 1: {
        static const int s_anSort[] = {101, 102, 103, 109, 107, 108, 111, 112, 110};
        return c >= 11 && c <= 19 ? s_anSort[c - 11] : -1;
    }
    case 2:
        switch (c) {
        case 21: return 113;
        case 22: return 114;
        case 23: return 115;
        case 24: return 116;
        case 26: return 117;
        case 27: return 118;
        case 28: return 119;
        default: return -1;
        }
    case 3: return 5;
    case 4: return 104;
    case 5: return 120;
    case 6: return 2;
    case 7: return 1;
    case 8: return 4;
    case 9: return 106;
    case 10: return 0;
    default: return -1;
    }
}

// The eight-digit test comes first here too: 10710420 gives 710420, while 723000 of class 7 gives
// 23000.
int ItemTypeCode(DWORD idType) {
    if (idType > 10000000 && idType % 100000000 / 1000000 == 10) return static_cast<int>(idType % 1000000);
    const DWORD k = idType % 10000000 / 100000;
    if (k < 4 || k > 10 || k == 6 || k == 9) return -1;
    return static_cast<int>(idType % 100000);
}

// The test of CItem::InTypeClassSetA for a bare type id, without an item.
BOOL IsTypeTens98Or99(DWORD idType) {
    const DWORD d = idType / 10 % 100;
    return d == 98 || d == 99;
}

// Holds the same values as CItem::InTypeClassSetB, not SetA: the letters of the two families are
// shifted by one.
BOOL IsTypeTensSetA(DWORD idType) {
    const DWORD d = idType / 10 % 100;
    return d == 46 || d == 70 || d == 71;
}

// Matches CItem::InTypeClassSetC; a change to either list should be made in both.
BOOL IsTypeTensSetB(DWORD idType) {
    const DWORD d = idType / 10 % 100;
    return d == 46 || d == 56 || (d >= 70 && d <= 73);
}

// The item object: creation from the item type table, the values the item
// records fill, the smelt level check and the creature extension.
#include "items/Item.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "items/ItemTypeData.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"

namespace {

constexpr DWORD kItemSmeltBallType = 2010020;

void CopyItemText(char (&field)[16], const char* pszText) {
    std::memset(field, 0, sizeof field);
    if (pszText) SafeStrCopy(field, static_cast<int>(sizeof field), pszText);
}

}  // namespace

int CItem::Release() {
    delete this;
    return 0;
}

BOOL CItem::Create(DWORD idItem, DWORD idType) {
    if (idItem == 0 || idType == 0) return FALSE;
    const CItemTypeRecord* pType = GetItemTypeData()->GetItemType(idType);
    if (!pType) return FALSE;
    const bool bRefreshCreature = GetUseClass() == 1;
    m_idType = idType;
    m_id = idItem;
    if (!bRefreshCreature) {
        m_nAmount = pType->usAmount;
        m_dwAmountLimit = pType->dwAmountLimit;
    }
    const DWORD dwClass = idType / 100000;
    if ((dwClass == 107 || dwClass == 108) && !m_pPetInfo) m_pPetInfo.reset(new ItemPetInfo);
    if (GetUseClass() != 1) SetSmelt(0, 0);
    return TRUE;
}

BOOL CItem::IsKind(const char* pszKind) const {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable27* pTable = pData ? pData->QueryItemKindData() : nullptr;
    return pTable && pTable->IsKind(pszKind, m_idType);
}

const char* CItem::GetName() const {
    if (m_pPetInfo && m_szPetName[0]) return m_szPetName;
    if (!m_strName.empty()) return m_strName.c_str();
    const CItemTypeRecord* pType = GetItemTypeData()->GetItemType(m_idType);
    return pType ? pType->strName.c_str() : "";
}

const char* CItem::GetTypeName() const {
    const CItemTypeRecord* pType = GetItemTypeData()->GetItemType(m_idType);
    return pType ? pType->strName.c_str() : "";
}

const char* CItem::GetTypeDesc() const {
    const CItemTypeRecord* pType = GetItemTypeData()->GetItemType(m_idType);
    return pType ? pType->strDesc.c_str() : "";
}

int CItem::GetLevelledValue() const {
    const CItemBestionAttr* pAttr = m_pBestionAttr.get();
    if (!pAttr) return 0;
    return pAttr->usF19 + static_cast<int>(pAttr->usF20) * (m_nCreatureLevel - 1) / 1000;
}

void CItem::SetSecondsLeft(int nSeconds) {
    m_nSecondsLeft = nSeconds;
    if (nSeconds > 0) m_dwLeftTick = timeGetTime();
}

void CItem::SetEngrave(const char* pszText) { CopyItemText(m_szEngrave, pszText); }

void CItem::SetPetName(const char* pszName) { CopyItemText(m_szPetName, pszName); }

BOOL CItem::SetSmelt(int nLevel, int nExp) {
    const CItemTypeData* pTypes = GetItemTypeData();
    const int nCount = pTypes->GetAdditionCount(m_idType);
    const CItemTypeRecord* pType = pTypes->GetItemType(m_idType);
    const int nTop = pType ? pType->usMaxAddition : 0;
    m_nSmeltMax = m_idType == kItemSmeltBallType ? nTop : (nTop < nCount ? nTop : nCount);
    if (nLevel > m_nSmeltMax) return FALSE;
    if (nLevel == m_nSmeltMax) nExp = 0;
    m_nSmeltLevel = nLevel;
    m_nSmeltExp = nExp;
    return TRUE;
}

void CItem::SetInvitation(DWORD dwCode, const char* pszText1, const char* pszText2) {
    m_dwInviteCode = dwCode;
    m_strInvite1 = pszText1 ? pszText1 : "";
    m_strInvite2 = pszText2 ? pszText2 : "";
}

BOOL CItem::IsPrecious() const {
    if (!IsEquipmentType() || m_dwLock != 0 || TestProperty(64) || TestStatus(1) || TestStatus(2)) return FALSE;
    static const int s_anQuality[] = {5, 5, 10, 30, 80, 150};
    const int nQuality = ItemTypeQuality(m_idType);
    int nScore = nQuality >= 1 && nQuality <= 5 ? s_anQuality[nQuality] : 5;
    if (m_ucAttr[0] != 0) nScore += m_ucAttr[1] != 0 ? 200 : 100;
    const int nAddition = m_ucAttr[4];
    if (nAddition >= 9 && nAddition <= 11) nScore += 50;
    else if (nAddition >= 12 && nAddition <= 254) nScore += 100;
    return nScore >= 200;
}

int ItemTypeToSort(DWORD idType) {
    if (idType > 10000000 && idType % 100000000 / 1000000 == 10) return 0;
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

// The hero's four packages: filing and removing the server's items, the
// searches and the queries the dialogs ask of them.
#include <algorithm>
#include <cstring>

#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/BoothBusiness.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Rand.h"
#include "platform/data/RoleData.h"
#include "messages/MsgItem.h"
#include "role/GameUI.h"
#include "social/SocialManagers.h"
#include "views/MonsterFace.h"

namespace {

// Files items by use class, finds them again by id and keeps the state that hangs on them in step.
// AddPackageItem and DelPackageItem are the two ends: both maintain the guard mark, the face list,
// the bindable list and the posted commands, so a change to one usually needs its mirror in the
// other. FindItem searches all four packages, while the indexed queries reach only packages 0 to
// 2. The counting and scoring methods walk package 0 through those queries, and ClearPackages
// drops packages, equipment and pending items together.
constexpr DWORD kWeaponMasterySort = 15;

// Kinds 0 to 2 answer the package queries; kind 3 is only searched.
CItemPackage* QueriedPackage(const CHero& hero, int nPackage) {
    return nPackage >= 0 && nPackage <= 2 ? hero.GetPackage(nPackage) : nullptr;
}

// Without a game UI the answer is false, so adding and removing both leave the bind manager alone.
bool BridgeBindsItems() {
    IGameUI* pUI = GetGameUI();
    return pUI && pUI->GetWordD() != 0;
}

// Asked after a removal, to tell whether the guard mark has to restart or go back to zero.
bool HasGuardItem(CItemPackage& package) {
    for (int i = 0; i < package.GetAmount(); ++i)
        if (CItem* pItem = package.GetItemByIndex(static_cast<unsigned>(i)); pItem && pItem->IsGuardBaby()) return true;
    return false;
}

}  // namespace

// The first match wins, in the order 0, 2, 1, 3, and a package that does not exist is passed over.
// Worn equipment is searched last, and only when bSkipEquipment is false.
CItem* CHero::FindItem(DWORD idItem, bool bSkipEquipment) {
    for (int nPackage : {0, 2, 1, 3})
        if (CItem* pItem = m_pPackage[nPackage] ? m_pPackage[nPackage]->GetItem(idItem) : nullptr) return pItem;
    if (bSkipEquipment) return nullptr;
    return FindEquipment(idItem);
}

void CHero::AddFaceItem(const CItem* pItem) {
    if (pItem) m_vecFaceItem.push_back(pItem->GetID());
}

void CHero::RemoveFaceItem(OBJID idItem) {
    // An id that was never listed is ignored.
    const auto it = std::find(m_vecFaceItem.begin(), m_vecFaceItem.end(), idItem);
    if (it != m_vecFaceItem.end()) m_vecFaceItem.erase(it);
}

void CHero::RefreshFaceItems() {
    IRoleData* pRoles = RoleDataQuery();
    if (!pRoles) return;
    for (OBJID idItem : m_vecFaceItem) {
        // An id whose item is no longer in a package is skipped but stays in the list.
        CItem* pItem = FindItem(idItem, true);
        if (!pItem) continue;
        // The counter's monster kind; its face count, asked of the server when the client holds none.
        if (const platform::data::CMonsterTypeInfo* pMonster = pRoles->QueryInfo10(pItem->m_dwData2))
            GetMonsterFace()->GetFaceValue(static_cast<DWORD>(pMonster->nNameId), 1);
    }
}

CItem* CHero::GetPackageItem(int nIndex, int nPackage) {
    CItemPackage* pPackage = QueriedPackage(*this, nPackage);
    // The sign is tested before the cast, because -1 would otherwise become 4294967295.
    return pPackage && nIndex >= 0 ? pPackage->GetItemByIndex(static_cast<unsigned>(nIndex)) : nullptr;
}

// A missing package counts as empty, so loops bounded by this amount simply do not run.
int CHero::GetPackageAmount(int nPackage) const {
    CItemPackage* pPackage = QueriedPackage(*this, nPackage);
    return pPackage ? pPackage->GetAmount() : 0;
}

int CHero::GetPackageCapacity(int nPackage) {
    switch (nPackage) {
    case 0: return 40;
    case 1: return 12;
    case 2: return 6;
    default: return 0;
    }
}

// The item's use class is also the number of its package, so nothing is filed in package 3 from
// here. A null item, another class or a missing package returns 0 before any state changes or
// command is posted.
int CHero::AddPackageItem(CItem* pItem, bool bNotify, bool bCheckStack) {
    if (!pItem) return 0;
    const int nUseClass = pItem->GetUseClass();
    if (nUseClass < 0 || nUseClass > 2 || !m_pPackage[nUseClass]) return 0;
    if (nUseClass == 0) {
        // Zero means that no guard item is being timed. Only the first one starts the mark; a
        // second leaves the running time as it is.
        if (pItem->IsGuardBaby() && m_dwGuardMark == 0) m_dwGuardMark = timeGetTime();
        if (pItem->IsKillCounting()) {
            AddFaceItem(pItem);
            PostCmd(1606, 1);
        }
        if (IsSpecialBagType(pItem->GetTypeID())) PostCmd(4149, 0);
    }
    const int nResult = m_pPackage[nUseClass]->AddItem(pItem, bCheckStack ? TRUE : FALSE);
    // A filed item belongs to its package from now on.
    if (nResult) m_setItemPool.erase(pItem);
    if (nUseClass == 1) PostCmd(1003, 1);
    if (m_bLogItems) PostCmd(1311, pItem->GetID());
    if (bNotify && BridgeBindsItems()) GetEquipBindManager()->UpdateBindable(pItem);
    PostCmd(3119, pItem->GetTypeID());
    return nResult;
}

// With bDestroy the item's creature, hand slot and holder slots go too; without it they are left
// alone. The packages are tried in the order 0, 1, 2, 3 and the pending items last, and 0 means
// that none of them held the id.
int CHero::DelPackageItem(DWORD idItem, bool bDestroy) {
    if (bDestroy) {
        if (CPlayer* pRole = FindPetRoleByItemId(idItem, 1)) DelPet(pRole->GetID(), 0);
        if (m_pHandItem && m_pHandItem->GetID() == idItem) ClearHandItem();
        if (m_pHolderItem[0] && m_pHolderItem[0]->GetID() == idItem) ClearHolderItem1();
        if (m_pHolderItem[1] && m_pHolderItem[1]->GetID() == idItem) ClearHolderItem2();
        if (m_pHolderItem[2] && m_pHolderItem[2]->GetID() == idItem) ClearHolderItem3();
    }
    if (BridgeBindsItems()) GetEquipBindManager()->RemoveBindable(idItem);
    if (CItem* pMain = m_pPackage[0] ? m_pPackage[0]->GetItem(idItem) : nullptr) {
        if (pMain->IsKillCounting()) {
            RemoveFaceItem(idItem);
            PostCmd(1606, 0);
        }
        CGameMap* pMap = GetGameMap();
        if (pMap && pMap->IsCastleMap()) GetCastleManager()->RemovePlacementByKey(idItem);
        // Read before DelItem, since pMain may no longer exist afterwards.
        const bool bGuard = pMain->IsGuardBaby();
        const int nResult = m_pPackage[0]->DelItem(idItem, bDestroy ? TRUE : FALSE);
        // If another guard item remains, its time starts afresh now. Otherwise zero lets the next
        // AddPackageItem start the mark again.
        if (bGuard) m_dwGuardMark = HasGuardItem(*m_pPackage[0]) ? timeGetTime() : 0;
        return nResult;
    }
    if (m_pPackage[1] && m_pPackage[1]->DelItem(idItem, bDestroy ? TRUE : FALSE)) {
        PostCmd(1003, 1);
        return 1;
    }
    for (int nPackage : {2, 3})
        if (m_pPackage[nPackage] && m_pPackage[nPackage]->DelItem(idItem, bDestroy ? TRUE : FALSE)) return 1;
    for (auto it = m_vecPendingItem.begin(); it != m_vecPendingItem.end(); ++it) {
        if (!*it || (*it)->GetID() != idItem) continue;
        // Without bDestroy the entry only leaves the list and the object is not released here.
        if (bDestroy) (*it)->Release();
        // The erase invalidates the iterator, so the method must return straight after it.
        m_vecPendingItem.erase(it);
        return 1;
    }
    return 0;
}

void CHero::ClearPackages() {
    GetBoothBusiness()->DeleteAll();
    for (CItemPackage* pPackage : m_pPackage)
        if (pPackage) pPackage->Clear(TRUE);
    // The reference matters: it sets the slot itself to null, where a copy would leave a pointer
    // to a released item.
    for (CItem*& pItem : m_pEquipment) {
        if (pItem) pItem->Release();
        pItem = nullptr;
    }
    for (CItem* pItem : m_vecPendingItem)
        if (pItem) pItem->Release();
    m_vecPendingItem.clear();
    ClearHandItem();
    m_dwGuardMark = 0;
    m_vecFaceItem.clear();
}

// Mode 0 orders by descending id, mode 1 by grade and then sale offer, mode 2 by descending amount
// limit. Any other mode leaves the order as it is.
void CHero::SortCreaturePackage(int nMode) {
    CItemPackage* pPackage = m_pPackage[1];
    if (!pPackage) return;
    switch (nMode) {
    case 0: pPackage->Sort([](const CItem* a, const CItem* b) { return a->GetID() > b->GetID(); }); break;
    case 1:
        pPackage->Sort([](const CItem* a, const CItem* b) {
            // An item without pet info ranks as grade 0.
            const int ga = a->GetPetInfo() ? a->GetPetInfo()->nGrade : 0;
            const int gb = b->GetPetInfo() ? b->GetPetInfo()->nGrade : 0;
            if (ga != gb) return ga > gb;
            const DWORD ta = a->GetSaleOffer() ? a->GetSaleOffer()[0] : 0;
            const DWORD tb = b->GetSaleOffer() ? b->GetSaleOffer()[0] : 0;
            // Offered items come before those without an offer; comparing the values alone would
            // put 0 first. Within one grade, offers of 500, 0 and 200 end up as 200, 500, 0.
            if ((ta != 0) != (tb != 0)) return ta != 0;
            return ta < tb;
        });
        break;
    case 2:
        pPackage->Sort([](const CItem* a, const CItem* b) { return a->m_dwAmountLimit > b->m_dwAmountLimit; });
        break;
    default: break;
    }
}

// Counts package entries, so a stack adds one whatever its size.
int CHero::CountItemsOfType(DWORD idType) {
    int nCount = 0;
    for (int i = 0; i < GetPackageAmount(0); ++i)
        if (CItem* pItem = GetPackageItem(i, 0); pItem && pItem->GetTypeID() == idType) ++nCount;
    return nCount;
}

BOOL CHero::HasFullExpBall() {
    for (int i = 0; i < GetPackageAmount(0); ++i) {
        CItem* pItem = GetPackageItem(i, 0);
        if (!pItem) continue;
        // A stored value of 100000 is the first that passes.
        if ((pItem->IsExpBall() && pItem->m_nStoredExp > 99999) || pItem->IsVirtualMTExpball()) return TRUE;
    }
    return FALSE;
}

int CHero::GetBestItemScore(int nSort) {
    // Starting at 1 means the result is 1 when nothing matches.
    int nBest = 1;
    auto consider = [&](const CItem* pItem) {
        if (!pItem || pItem->GetSort() != nSort) return;
        // The profession must be exactly equal; an item with any other requirement does not count.
        if (pItem->GetInfo().ucReqProfession != GetProfession()) return;
        nBest = std::max(nBest, pItem->GetRoleDataInfo());
    };
    for (int nPosition : {1, 2, 3, 4, 7, 8, 13, 14, 15, 6}) consider(GetEquipment(nPosition));
    for (int i = 0; i < GetPackageAmount(0); ++i) {
        const CItem* pItem = GetPackageItem(i, 0);
        // Sort 110 is left out here only, so a worn item of that sort can still count.
        if (pItem && pItem->IsEquipment() && pItem->GetSort() != 110) consider(pItem);
    }
    return nBest;
}

BOOL CHero::HasWeaponKind562() {
    const CItem* pWeapon = GetEquipment(4);
    // The division drops the last three digits and the remainder drops those above the kind:
    // 562019 gives 562, and so does 1562019.
    return pWeapon && pWeapon->GetTypeID() / 1000 % 1000 == 562;
}

int CHero::GetWeaponValue() {
    // This state overrides everything, including the mastery bonus below.
    if (GetTimedViewState() == 18) return 1;
    const CItem* pRight = GetEquipment(4);
    const CItem* pLeft = GetEquipment(5);
    const int a = pRight ? pRight->GetInfo().usValue32 : 0;
    const int b = pLeft ? pLeft->GetInfo().usValue32 : 0;
    // Two non-zero values are averaged with integer division, so 40 and 25 give 32. A single
    // non-zero value is used whole, and with none the base is 1.
    int nValue = a && b ? (a + b) / 2 : (a ? a : (b ? b : 1));
    // Weapon mastery: each magic of sort 15 made for a weapon kind in hand
    // (its weapon type, column 22) adds its value (column 14).
    const int nRightKind = pRight ? pRight->GetWeaponKind() : 0;
    const int nLeftKind = pLeft ? pLeft->GetWeaponKind() : 0;
    for (const CMagic* pMagic : m_setMagic) {
        const MagicTypeRecord& r = pMagic->m_infoMagicType;
        const int nKind = static_cast<int>(r.dwWeaponType);
        // An empty hand has kind 0, so without the zero test a magic with no weapon type would
        // match it. A magic that fits both hands still adds its value once.
        if (r.dwSort == kWeaponMasterySort && nKind != 0 && (nKind == nRightKind || nKind == nLeftKind))
            nValue += static_cast<int>(r.dwColumn14);
    }
    return nValue;
}

// TRUE means that the remembered item is still usable. FALSE covers both a fresh choice, with the
// outputs filled, and no usable item, with the outputs untouched, so a caller must preset them to
// tell these apart.
BOOL CHero::ChooseChatEffect(int& nIndex, DWORD& idItem) {
    CItem* pCurrent = FindItem(m_idChatEffectItem, false);
    if (pCurrent && pCurrent->IsChatEffect() && !pCurrent->IsChatEffectExpired()) {
        nIndex = static_cast<int>(pCurrent->GetTypeID() % 100);
        idItem = pCurrent->GetID();
        return TRUE;
    }
    std::vector<CItem*> effects;
    CItem* pRanked = nullptr;
    int nBestRank = 0;
    for (int i = 0; i < GetPackageAmount(0); ++i) {
        CItem* pItem = GetPackageItem(i, 0);
        if (!pItem || !pItem->IsChatEffect() || pItem->IsChatEffectExpired()) continue;
        effects.push_back(pItem);
        int nRank = 0;
        switch (pItem->GetTypeID()) {
        case 820604: nRank = 1; break;
        case 820602: nRank = 2; break;
        case 820603: nRank = 3; break;
        case 820601: nRank = 4; break;
        default: break;
        }
        // A lower rank is better, and the first item found keeps its place on a tie.
        if (nRank && (!pRanked || nRank < nBestRank)) {
            pRanked = pItem;
            nBestRank = nRank;
        }
    }
    if (effects.empty()) return FALSE;
    srand(timeGetTime());
    CItem* pPick = effects[static_cast<size_t>(rand()) % effects.size()];
    nIndex = static_cast<int>(pPick->GetTypeID() % 100);
    idItem = pPick->GetID();
    // A pick with index 1 to 4 gives way to the best ranked item. If 820601 is drawn while 820604
    // is also carried, the result is index 4. Picks with other indexes stand.
    if (nIndex >= 1 && nIndex <= 4 && pRanked) {
        nIndex = static_cast<int>(pRanked->GetTypeID() % 100);
        idItem = pRanked->GetID();
    }
    return FALSE;
}

void CHero::ClearHandItem() {
    m_dwHandValue[0] = m_dwHandValue[1] = 0;
    std::memset(m_szHandText, 0, sizeof m_szHandText);
    if (m_pHandItem) m_pHandItem->Release();
    m_pHandItem = nullptr;
}

// A null item leaves the slot and its record unchanged, but the command is still posted. A record,
// when given, must be at least as long as m_ucHolderRecord.
void CHero::SetHolderItem1(CItem* pItem, const BYTE* pRecord) {
    if (pItem) {
        m_pHolderItem[0] = pItem;
        if (pRecord) std::memcpy(m_ucHolderRecord, pRecord, sizeof m_ucHolderRecord);
    }
    PostCmd(1430, 0);
}

void CHero::ClearHolderItem1() {
    if (m_pHolderItem[0]) m_pHolderItem[0]->Release();
    m_pHolderItem[0] = nullptr;
    m_dwHolderValue[0] = m_dwHolderValue[1] = 0;
}

// Value 2 belongs to this slot, values 0 and 1 to the first; the third slot has none.
void CHero::ClearHolderItem2() {
    if (m_pHolderItem[1]) m_pHolderItem[1]->Release();
    m_pHolderItem[1] = nullptr;
    m_dwHolderValue[2] = 0;
}

void CHero::ClearHolderItem3() {
    if (m_pHolderItem[2]) m_pHolderItem[2]->Release();
    m_pHolderItem[2] = nullptr;
}

BOOL IsSpecialBagType(DWORD idType) { return idType == 729098 || idType == 729099 || idType == 729100; }

// Only sends the request; the packages are not changed here.
void CHero::CombineItems(OBJID idItem, OBJID idOther) {
    CMsgItem msg;
    if (msg.Create(idItem, idOther, 8)) msg.Send();
}

// The hero's packages: the bag and the two creature packages, searched by
// item id and by place.
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgItem.h"

namespace {

std::vector<CItem*>* PackageOf(std::vector<CItem*>& bag, std::vector<CItem*>* pEx, int nPackage) {
    if (nPackage == 0) return &bag;
    if (nPackage == 1 || nPackage == 2) return &pEx[nPackage - 1];
    return nullptr;
}

}  // namespace

CItem* CHero::FindItem(DWORD idItem, int nPackagesOnly) {
    for (int nPackage = 0; nPackage < 3; ++nPackage)
        for (CItem* pItem : *PackageOf(m_vecPackage, m_vecPackageEx, nPackage))
            if (pItem && pItem->GetID() == idItem) return pItem;
    if (nPackagesOnly) return nullptr;
    for (CItem* pItem : m_pEquipment)
        if (pItem && pItem->GetID() == idItem) return pItem;
    return nullptr;
}

CItem* CHero::GetPackageItem(int nIndex, int nPackage) {
    std::vector<CItem*>* pList = PackageOf(m_vecPackage, m_vecPackageEx, nPackage);
    if (!pList || nIndex < 0 || nIndex >= static_cast<int>(pList->size())) return nullptr;
    return (*pList)[static_cast<size_t>(nIndex)];
}

int CHero::GetPackageAmount(int nPackage) const {
    if (nPackage == 0) return static_cast<int>(m_vecPackage.size());
    if (nPackage == 1 || nPackage == 2) return static_cast<int>(m_vecPackageEx[nPackage - 1].size());
    return 0;
}

int CHero::GetPackageCapacity(int nPackage) {
    switch (nPackage) {
    case 0: return 40;
    case 1: return 12;
    case 2: return 6;
    default: return 0;
    }
}

void CHero::AddPackageItem(CItem* pItem, int nPackage) {
    std::vector<CItem*>* pList = PackageOf(m_vecPackage, m_vecPackageEx, nPackage);
    if (pList && pItem && static_cast<int>(pList->size()) < GetPackageCapacity(nPackage)) pList->push_back(pItem);
}

void CHero::ClearPackages() {
    m_vecPackage.clear();
    m_vecPackageEx[0].clear();
    m_vecPackageEx[1].clear();
}

BOOL CHero::CheckInEquipment(OBJID idItem, int nStore) {
    CItem* pItem = FindItem(idItem, 1);
    if (!pItem || pItem->TestMonopoly(2)) return FALSE;
    m_vecItemRequest.push_back({9, idItem, nStore});
    return TRUE;
}

BOOL CHero::MoveStoreItemToPackage(OBJID idItem, int nStore, DWORD dwValue) {
    if (!GetStorageItem(idItem, nStore)) return FALSE;
    m_vecItemRequest.push_back({10, idItem, nStore, dwValue});
    return TRUE;
}

BOOL CHero::MoveStore2ItemToPackage(OBJID idItem) {
    if (!GetBstStorageItem(idItem, kOwnStoreKind)) return FALSE;
    m_vecItemRequest.push_back({12, idItem, kOwnStoreKind});
    return TRUE;
}

CItem* CHero::GetStore2ItemByIndex(int nIndex) {
    auto it = m_mapBstStore.find(kOwnStoreKind);
    if (it == m_mapBstStore.end() || nIndex < 0 || nIndex >= static_cast<int>(it->second.size())) return nullptr;
    return it->second[static_cast<size_t>(nIndex)];
}

BOOL CHero::UnequipItem(int nPosition) {
    CItem* pItem = GetEquipment(nPosition);
    if (!pItem) return FALSE;
    m_vecItemRequest.push_back({11, pItem->GetID(), nPosition});
    return TRUE;
}

void CHero::CombineItems(OBJID idItem, OBJID idOther) {
    CMsgItem msg;
    if (msg.Create(idItem, idOther, 8)) msg.Send();
}

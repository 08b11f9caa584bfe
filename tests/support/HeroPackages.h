// Puts items straight into the hero's packages for a test: the package owns
// the item from then on (ClearPackages deletes it).
#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"

namespace testkit {

inline CItem* PutInPackage(CItem* pItem, int nKind = 0) {
    CItemPackage* pPackage = g_objHero.GetPackage(nKind);
    if (!pPackage || !pPackage->AddItem(pItem, FALSE)) ADD_FAILURE() << "the package refused item " << (pItem ? pItem->GetID() : 0);
    return pItem;
}

inline CItem* PutInPackage(DWORD idItem, DWORD idType, int nKind = 0) { return PutInPackage(new CItem(idItem, idType), nKind); }

// An item type in the item type table under that name: added when missing,
// renamed when an earlier test gave it another name.
inline void KnowItemType(DWORD idType, const char* pszName) {
    const ItemTypeInfo* pKnown = GetItemTypeData()->GetItemType(idType);
    if (pKnown && std::strcmp(pKnown->szName, pszName) == 0) return;
    ItemTypeInfo info = pKnown ? *pKnown : ItemTypeInfo{};
    std::snprintf(info.szName, sizeof info.szName, "%s", pszName);
    GetItemTypeData()->SetItemType(idType, info);
}

// A bestion or egg item with its creature extension, not yet put anywhere
// (a package, store or list of the hero that takes it owns it); its type is
// known under the name asked for.
inline CItem* MakeBestion(DWORD idItem, DWORD idType, const char* pszName = "Bestion") {
    KnowItemType(idType, pszName);
    CItem* pItem = new CItem;
    if (!pItem->Create(idItem, idType)) ADD_FAILURE() << "no bestion of type " << idType;
    return pItem;
}

// A bestion (a creature type, with its creature extension) of that name in a
// package.
inline CItem* PutBestion(DWORD idItem, DWORD idType, const char* pszName = "Bestion", int nKind = 1) {
    return PutInPackage(MakeBestion(idItem, idType, pszName), nKind);
}

// The same with creature attributes set: each (attribute, value) in turn.
inline CItem* PutBestion(DWORD idItem, DWORD idType, const char* pszName, int nKind,
                         std::initializer_list<std::pair<int, unsigned long long>> attrs) {
    CItem* pItem = PutBestion(idItem, idType, pszName, nKind);
    for (const auto& a : attrs) pItem->SetBstAttr(a.first, a.second);
    return pItem;
}

}  // namespace testkit

// Puts items straight into the hero's packages for a test: the package owns
// the item from then on (ClearPackages deletes it).
#pragma once

#include "hero/Hero.h"
#include "items/Item.h"

namespace testkit {

inline CItem* PutInPackage(CItem* pItem, int nKind = 0) {
    CItemPackage* pPackage = g_objHero.GetPackage(nKind);
    if (!pPackage || !pPackage->AddItem(pItem, FALSE)) ADD_FAILURE() << "the package refused item " << (pItem ? pItem->GetID() : 0);
    return pItem;
}

inline CItem* PutInPackage(DWORD idItem, DWORD idType, int nKind = 0) { return PutInPackage(new CItem(idItem, idType), nKind); }

}  // namespace testkit

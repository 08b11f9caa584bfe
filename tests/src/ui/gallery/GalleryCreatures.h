// The hero's Ember Fox as the gallery rows put it in his bag, a store or a
// depot: every picture gives it the values of the world sheet.
#pragma once

#include "items/Item.h"
#include "tests/support/GalleryWorld.h"
#include "tests/support/HeroPackages.h"

namespace gallery_creatures {

// The fox's name, level, identity number and star score on an item of the
// fox's type.
inline CItem* FoxFacts(CItem* pItem) {
    namespace gw = gallery_world;
    pItem->SetName(gw::kFoxName);
    pItem->SetBstAttr(10, gw::kFoxLevel);
    pItem->SetBstAttr(23, gw::kFoxIdentity);
    pItem->SetBstAttr(25, gw::kFoxStarScore);
    return pItem;
}

// The fox in a package of the hero.
inline CItem* PutEmberFox(DWORD idItem, int nKind = 1) {
    return FoxFacts(testkit::PutBestion(idItem, gallery_world::kFoxType, gallery_world::kFoxName, nKind));
}

}  // namespace gallery_creatures

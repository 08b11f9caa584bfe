// The hero's Ember Fox as the gallery rows put it in his bag, a store or a
// depot: every picture gives it the values of the world sheet, and its
// fighting values follow from its initial values and growths at its level.
#pragma once

#include <initializer_list>
#include <utility>

#include "items/Item.h"
#include "tests/support/GalleryWorld.h"
#include "tests/support/HeroPackages.h"

namespace gallery_creatures {

// The fox's name, level, identity number, star score, rebirth, luck, fire
// affinity, life and attributes on an item of the fox's type: attack 120 to
// 150, defence 75, magic attack 60 to 80, magic defence 40, agility 114 at
// level 57.
inline CItem* FoxFacts(CItem* pItem) {
    namespace gw = gallery_world;
    pItem->SetName(gw::kFoxName);
    for (const auto& [nAttr, uValue] : std::initializer_list<std::pair<int, unsigned long long>>{
             {10, gw::kFoxLevel}, {23, gw::kFoxIdentity}, {25, gw::kFoxStarScore}, {20, 1}, {13, 55}, {12, 1},
             // Life and maximum life; attack high and low, magic attack high
             // and low, defence, magic defence.
             {6, 900}, {7, 1000}, {0, 150}, {1, 120}, {2, 80}, {3, 60}, {4, 75}, {5, 40},
             // Initial attack 12/34, magic attack 11/22, defence 15 and magic
             // defence 10, life 320, agility 30 and its growth 1.500.
             {26, 1234}, {27, 1122}, {28, 1510}, {29, 320}, {48, 30}, {49, 1500},
             // Growths of life, the attack pair, the magic pair, defence and
             // magic defence.
             {30, 1215}, {31, 1929}, {32, 2072}, {33, 875}, {34, 1036}, {35, 1072}, {36, 536}})
        pItem->SetBstAttr(nAttr, uValue);
    return pItem;
}

// The hero's second creature: its type and star score (four stars).
constexpr DWORD kHeronType = 10700023;
constexpr unsigned kHeronStarScore = 4000;

// The fox in a package of the hero.
inline CItem* PutEmberFox(DWORD idItem, int nKind = 1) {
    return FoxFacts(testkit::PutBestion(idItem, gallery_world::kFoxType, gallery_world::kFoxName, nKind));
}

}  // namespace gallery_creatures

// What the bestion bar's files share: the values they read of a bestion
// item and the role of a bestion that is out.
#pragma once

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"

namespace bestionbar {

constexpr int kPackageBestions = 1;
constexpr int kAttrLife = 6, kAttrMaxLife = 7, kAttrIntimacy = 8, kAttrExp = 9, kAttrLevel = 10, kAttrIdentity = 23,
              kAttrStarScore = 25, kAttrExpHigh = 42;
// A bestion needs more intimacy than this to be called out.
constexpr int kCallIntimacy = 49;
constexpr DWORD kCmdSlotsMoved = 234;
constexpr DWORD kTextReviveOut = 290241, kTextReviveHome = 290242;
const char* const kReviveGlow = "button_death";

inline long long Attr(const CItem& item, int nType) { return static_cast<long long>(item.GetBstAttr(nType)); }

// The called-out role of a bestion; null when it is not out (a role with
// flag 28 is leaving).
inline CPet* OutRole(DWORD idItem) {
    CPet* pPet = g_objHero.GetPetByItemId(idItem);
    return pPet && !pPet->TestFlag(28) ? pPet : nullptr;
}

}  // namespace bestionbar

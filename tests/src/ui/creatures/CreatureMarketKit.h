// What the creature market's tests share: the values of the data-array
// requests the market sends, a creature of the hero called out, and the
// hero's creatures, pets in use, lock, money, counsellors and packages put
// back after a test.
#pragma once

#include <string>
#include <vector>

#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/ItemList.h"
#include "tests/support/Packet.h"
#include "tests/support/HeroPurse.h"

namespace creaturemarketkit {

// The role id of the hero's creature kept as an item.
inline OBJID RoleOf(DWORD idItem) { return 2000000000u + idItem; }

// The 32-bit values of a data-array request: their count at 5, the values from 8.
inline std::vector<DWORD> Values(const std::string& packet) {
    testkit::PacketReader r(packet);
    r.Seek(5);
    const int nCount = r.U8();
    r.Seek(8);
    std::vector<DWORD> out;
    for (int i = 0; i < nCount; ++i) out.push_back(r.U32());
    return out;
}

// The hero's creature of the item called out: its role among the hero's creatures, active.
inline void CallOut(DWORD idItem) {
    CPet* pPet = new CPet;
    pPet->SetID(RoleOf(idItem));
    pPet->SetItemId(idItem);
    g_objHero.AddPetRole(pPet, 0);
    g_objHero.AddActivePet(RoleOf(idItem));
}

// The hero without creatures, pets in use, lock, money, counsellors and the
// items of its bag and of the creature package `nCreatureKind`.
inline void ResetHeroCreatures(int nCreatureKind) {
    CHero& hero = g_objHero;
    hero.ClearActivePets();
    hero.ClearPets(0);
    hero.m_nAccountLock = 0;
    for (DWORD& id : hero.m_idPetItemInUse) id = 0;
    testkit::SetHeroGold(0);
    if (CCounsellorManager* pCounsellors = GetCounsellorManager()) pCounsellors->ClearCounsellors();
    for (int nKind : {0, nCreatureKind})
        if (CItemPackage* pPackage = hero.GetPackage(nKind)) pPackage->Clear(TRUE);
}

}  // namespace creaturemarketkit

// The creature roles a test gives the hero for its bestions: each role (kind
// 70020) is tied to its bestion item and kept among the hero's creatures, at
// home or called out; Release takes every one off the hero and frees it.
#pragma once

#include <vector>

#include "creatures/Pet.h"
#include "hero/Hero.h"

namespace testkit {

class BestionRoles {
public:
    BestionRoles() = default;
    BestionRoles(const BestionRoles&) = delete;
    BestionRoles& operator=(const BestionRoles&) = delete;
    ~BestionRoles() { Release(); }

    CPet* Home(OBJID idRole, DWORD idItem) {
        CPet* pPet = CreatePet(idRole, 70020, idItem);
        pPet->SetItemId(idItem);
        g_objHero.AddPetRole(pPet, 0);
        m_pets.push_back(pPet);
        return pPet;
    }
    CPet* CallOut(OBJID idRole, DWORD idItem) {
        CPet* pPet = Home(idRole, idItem);
        g_objHero.m_vecActivePet.push_back(pPet->GetRoleId());
        return pPet;
    }
    void Release() {
        for (CPet* pPet : m_pets) {
            g_objHero.RemovePetRole(pPet->GetRoleId());
            pPet->Release();
        }
        m_pets.clear();
    }

private:
    std::vector<CPet*> m_pets;
};

}  // namespace testkit

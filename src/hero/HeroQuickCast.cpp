// The hero's side of the quick-bar casts: the magic-carrying items, the
// creatures by item id and the requests handed on to later steps.
#include <cstring>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"

const CHero::CMagicItemRecord* CHero::FindMagicItem(DWORD dwKey) const {
    for (const CMagicItemRecord& record : m_vecMagicItem)
        if (record.dwKey == dwKey) return &record;
    return nullptr;
}

void CHero::QueueMagic(DWORD idMagicType, DWORD dwKey, BOOL bCtrl, BOOL bHold, BOOL bHotKey) {
    m_vecMagicRequest.push_back({4, idMagicType, dwKey, bCtrl, bHold, 0, 0, 0, bHotKey});
}

void CHero::SwitchStateOn(OBJID idRole) { m_vecMagicRequest.push_back({5, 0, idRole, 0, 0, 0, 0, 0, 0}); }

void CHero::SwitchStateOff(OBJID idRole) { m_vecMagicRequest.push_back({6, 0, idRole, 0, 0, 0, 0, 0, 0}); }


BOOL CHero::IsWearingItem562() const {
    for (const CItem* pItem : m_pEquipment)
        if (pItem && pItem->GetTypeID() / 1000 % 1000 == 562) return TRUE;
    return FALSE;
}

CPet* CHero::GetPetByItemId(DWORD idItem) {
    CPet* pPet = dynamic_cast<CPet*>(FindPetRoleByItemId(idItem, 0));
    if (!pPet) return nullptr;
    for (OBJID id : m_vecActivePet)
        if (id == pPet->GetRoleId()) return pPet;
    return nullptr;
}

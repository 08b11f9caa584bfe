// The hero's side of the quick-bar casts: the magic lists, the magic-carrying
// items, the creatures by item id and the cast requests handed on.
#include <cstring>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"

namespace {

constexpr DWORD kXpKind = 1;
constexpr DWORD kKind3 = 3;
constexpr DWORD kClickSort11 = 11;
constexpr DWORD kSortHidden = 29;

CMagic* FindMagicOfType(const std::vector<CMagic*>& list, DWORD idMagicType) {
    for (CMagic* pMagic : list)
        if (pMagic && pMagic->GetType() == idMagicType) return pMagic;
    return nullptr;
}

template <class Pred>
int CountMagics(const std::vector<CMagic*>& list, Pred pred) {
    int n = 0;
    for (CMagic* pMagic : list) n += pMagic && pred(*pMagic) ? 1 : 0;
    return n;
}

template <class Pred>
CMagic* MagicAt(const std::vector<CMagic*>& list, int nIndex, Pred pred) {
    if (nIndex < 0) return nullptr;
    for (CMagic* pMagic : list) {
        if (!pMagic || !pred(*pMagic)) continue;
        if (nIndex-- == 0) return pMagic;
    }
    return nullptr;
}

}  // namespace

void CHero::InsertMagic(CMagic* pMagic, int nList) {
    if (!pMagic) return;
    std::vector<CMagic*>& list = nList == 1 ? m_vecSecondMagic : nList == 2 ? m_vecPetMagic : m_setMagic;
    list.push_back(pMagic);
}

void CHero::ClearMagic() {
    for (std::vector<CMagic*>* pList : {&m_setMagic, &m_vecSecondMagic, &m_vecPetMagic}) {
        for (CMagic* pMagic : *pList) delete pMagic;
        pList->clear();
    }
}

CMagic* CHero::GetMagic(DWORD idMagicType) {
    if (CMagic* pMagic = FindMagicOfType(m_setMagic, idMagicType)) return pMagic;
    return FindMagicOfType(m_vecSecondMagic, idMagicType);
}

CMagic* CHero::GetSecondMagic(DWORD idMagicType) { return FindMagicOfType(m_vecSecondMagic, idMagicType); }

CMagic* CHero::GetPetMagic(DWORD idMagicType) { return FindMagicOfType(m_vecPetMagic, idMagicType); }

int CHero::GetMagicAmount() {
    return CountMagics(m_setMagic, [](const CMagic& m) { return m.GetSort() != kSortHidden; }) +
           static_cast<int>(m_vecSecondMagic.size());
}

CMagic* CHero::GetMagicByIndex(int nIndex) {
    const int nOwn = CountMagics(m_setMagic, [](const CMagic& m) { return m.GetSort() != kSortHidden; });
    if (nIndex < nOwn) return MagicAt(m_setMagic, nIndex, [](const CMagic& m) { return m.GetSort() != kSortHidden; });
    return MagicAt(m_vecSecondMagic, nIndex - nOwn, [](const CMagic&) { return true; });
}

int CHero::GetXpMagicAmount() {
    return CountMagics(m_setMagic, [](const CMagic& m) { return m.m_infoMagicType.dwKind == kXpKind; });
}

CMagic* CHero::GetXpMagicByIndex(int nIndex) {
    return MagicAt(m_setMagic, nIndex, [](const CMagic& m) { return m.m_infoMagicType.dwKind == kXpKind; });
}

int CHero::GetKind3MagicAmount() {
    return CountMagics(m_setMagic, [](const CMagic& m) { return m.m_infoMagicType.dwKind == kKind3; });
}

CMagic* CHero::GetKind3MagicByIndex(int nIndex) {
    return MagicAt(m_setMagic, nIndex, [](const CMagic& m) { return m.m_infoMagicType.dwKind == kKind3; });
}

BOOL CHero::IsClickSort11Magic(DWORD idMagicType) {
    const CMagic* pMagic = FindMagicOfType(m_setMagic, idMagicType);
    return pMagic && pMagic->m_infoMagicType.dwClickSort == kClickSort11;
}

const CHero::CMagicItemRecord* CHero::FindMagicItem(DWORD dwKey) const {
    for (const CMagicItemRecord& record : m_vecMagicItem)
        if (record.dwKey == dwKey) return &record;
    return nullptr;
}

int CHero::UseMagic(DWORD idMagicType, OBJID idTarget, int nForce, DWORD idItem, int, OBJID idCreature, int nHotKey) {
    m_vecMagicRequest.push_back({1, idMagicType, idTarget, 0, 0, nForce, idItem, idCreature, nHotKey});
    return 1;
}

int CHero::UseMagicEx(DWORD idMagicType, int nPosX, int nPosY, DWORD idItem, OBJID idTarget, OBJID idCreature) {
    m_vecMagicRequest.push_back({2, idMagicType, idTarget, nPosX, nPosY, 0, idItem, idCreature, 0});
    return 1;
}

void CHero::CastSecondMagic(DWORD idMagicType, OBJID idTarget) {
    m_vecMagicRequest.push_back({3, idMagicType, idTarget, 0, 0, 0, 0, 0, 0});
}

void CHero::QueueMagic(DWORD idMagicType, DWORD dwKey, BOOL bCtrl, BOOL bHold, BOOL bHotKey) {
    m_vecMagicRequest.push_back({4, idMagicType, dwKey, bCtrl, bHold, 0, 0, 0, bHotKey});
}

void CHero::SwitchStateOn(OBJID idRole) { m_vecMagicRequest.push_back({5, 0, idRole, 0, 0, 0, 0, 0, 0}); }

void CHero::SwitchStateOff(OBJID idRole) { m_vecMagicRequest.push_back({6, 0, idRole, 0, 0, 0, 0, 0, 0}); }

void CHero::ToggleMount(BOOL bSort76) { m_vecMagicRequest.push_back({7, 0, 0, bSort76, 0, 0, 0, 0, 0}); }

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

BOOL CHero::IsPetItemInUse(const CItem* pItem) const { return pItem && m_setPetItemInUse.count(pItem->GetID()) != 0; }

const CFriendInfo* CHero::GetRelationRecordByName(const char* pszName) const {
    if (!pszName) return nullptr;
    for (const CFriendInfo& info : m_vecRelation)
        if (std::strcmp(info.szName, pszName) == 0) return &info;
    return nullptr;
}

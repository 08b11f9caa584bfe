// The hero's creature roster: the carried and depot lists, calling out with
// room made under the creature limit, remembering and restoring, the creature
// work requests, item use on a creature and the viewed creatures of another
// player.
#include <algorithm>

#include "base/Assert.h"
#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "effects/MagicFieldManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "messages/MsgAction.h"
#include "messages/MsgItem.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/GameUI.h"

namespace {

// Keeps the hero's creatures in a carried and a depot list that own them, and turns requests about
// them into messages. Most requests start from an item id, resolve it to a creature and pass
// through SendBuilt, which sends only a message that was built and otherwise returns 0. Creatures
// that are out and creatures that are attached are tracked by id apart from the owning lists, and
// count together against the limit. Recalling or detaching all notes their item ids for the
// matching restore calls. Using an item passes CheckPetItemUse before anything is sent.
int SendBuilt(CNetMsg& msg, BOOL bBuilt) { return bBuilt ? msg.Send() : 0; }

}  // namespace

// On TRUE the list owns pPet; on FALSE it stays with the caller. The depot refuses an id it
// already holds, while the carried list replaces the old entry. So pPet must be a fresh object,
// because DelPet drops the listed one before pPet is used.
BOOL CHero::AddPet(CPet* pPet, int nList) {
    if (!pPet) return FALSE;
    if (nList == 1) {
        for (const auto& pKept : m_deqDepotPet)
            if (pKept->GetID() == pPet->GetID()) return FALSE;
        if (CItem* pItem = GetStorageItem(pPet->GetItemId(), -1)) {
            // Life and its maximum are read from the creature's item. If the item is not found,
            // the creature keeps the values it came with.
            pPet->SetLife(pItem->m_dwData2);
            pPet->SetMaxLife(pItem->m_dwOrigAmountLimit);
        }
        m_deqDepotPet.emplace_back(pPet);
        return TRUE;
    }
    if (nList != 0) return FALSE;
    DelPet(pPet->GetID(), 0);
    if (CItem* pItem = FindItem(pPet->GetItemId(), 1)) {
        pPet->SetLife(pItem->m_dwData2);
        pPet->SetMaxLife(pItem->m_dwOrigAmountLimit);
    }
    m_vecOwnedPet.emplace_back(pPet);
    AddPetRole(pPet, 0);
    return TRUE;
}

void CHero::DelPet(OBJID idRole, int nList) {
    if (nList == 1) {
        for (size_t i = m_deqDepotPet.size(); i-- > 0;)
            if (m_deqDepotPet[i]->GetID() == idRole) {
                m_deqDepotPet.erase(m_deqDepotPet.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        return;
    }
    if (nList != 0) return;
    for (size_t i = m_vecOwnedPet.size(); i-- > 0;) {
        if (m_vecOwnedPet[i]->GetID() != idRole) continue;
        // The role list holds a plain pointer to the creature, so it must let go before the erase
        // destroys the object. ClearPets keeps the same order.
        ForgetPetRole(m_vecOwnedPet[i].get());
        m_vecOwnedPet.erase(m_vecOwnedPet.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
    // A role the scene owns leaves the list only.
    RemovePetRole(idRole);
}

void CHero::ClearPets(int nList) {
    if (nList == 1) {
        m_deqDepotPet.clear();
        return;
    }
    if (nList != 0) return;
    for (const auto& pPet : m_vecOwnedPet) ForgetPetRole(pPet.get());
    m_vecOwnedPet.clear();
}

// List 1 reads the depot, and any other number reads the current roles. A role that is not a CPet
// gives null, so null does not prove that the end was reached.
CPet* CHero::GetPetAt(int nIndex, int nList) {
    if (nIndex < 0) return nullptr;
    if (nList == 1) return static_cast<size_t>(nIndex) < m_deqDepotPet.size() ? m_deqDepotPet[static_cast<size_t>(nIndex)].get() : nullptr;
    const std::vector<CPlayer*> vec = GetPetRoles();
    return static_cast<size_t>(nIndex) < vec.size() ? dynamic_cast<CPet*>(vec[static_cast<size_t>(nIndex)]) : nullptr;
}

// The item ids of the out creatures, in their order.
static std::vector<DWORD> OutItemIds(CHero& hero) {
    std::vector<DWORD> out;
    // An id without a matching creature role is skipped, so the result can be shorter than
    // m_vecActivePet.
    for (OBJID id : hero.m_vecActivePet)
        if (CPet* pPet = dynamic_cast<CPet*>(hero.FindPetRole(id, 0))) out.push_back(pPet->GetItemId());
    return out;
}

// Returns 1 when the creature is already out and 0 once the call has been made. At most one other
// creature is displaced to make room, and idKeep names one that must be spared.
int CHero::CallOutPetChecked(DWORD idItem, DWORD idKeep) {
    const std::vector<DWORD> out = OutItemIds(*this);
    if (std::find(out.begin(), out.end(), idItem) != out.end()) return 1;
    if (FindPetId(idItem)) SendPetAction36(idItem);
    // Out and attached creatures share the limit: with a limit of 3, two out and one attached
    // leave no room.
    if (static_cast<int>(out.size() + m_vecAttachedPet.size()) >= GetPetLimit()) {
        // An idKeep of 0 spares nobody. With a limit of 2, ids 11 and 12 out and idKeep 11, it is
        // 12 that gets recalled. Attached creatures are considered only when no out creature can
        // go.
        const auto other = [idKeep](DWORD id) { return idKeep == 0 || id != idKeep; };
        const auto itOut = std::find_if(out.begin(), out.end(), other);
        const auto itJoined = std::find_if(m_vecAttachedPet.begin(), m_vecAttachedPet.end(), other);
        if (itOut != out.end())
            RecallPet(*itOut);
        else if (itJoined != m_vecAttachedPet.end())
            SendPetAction36(*itJoined);
    }
    CallOutPet(idItem, FALSE);
    return 0;
}

void CHero::RecallAllPets() {
    // Each call starts a new memory, so calling this with nothing out forgets the earlier set.
    m_vecRememberedOut.clear();
    // The loop runs over a separate list of ids, so it does not depend on what RecallPet does to
    // m_vecActivePet.
    for (DWORD idItem : OutItemIds(*this)) {
        m_vecRememberedOut.push_back(idItem);
        RecallPet(idItem);
    }
}

void CHero::CallOutRememberedPets() {
    for (DWORD idItem : m_vecRememberedOut) CallOutPet(idItem, FALSE);
    // Cleared so that a second call does not call the same creatures out again.
    m_vecRememberedOut.clear();
}

void CHero::DetachAllPets() {
    m_vecRememberedAttached.clear();
    // Copied first, so the loop stays valid if SendPetAction36 changes the attached list.
    const std::vector<DWORD> attached = m_vecAttachedPet;
    for (DWORD idItem : attached) {
        m_vecRememberedAttached.push_back(idItem);
        SendPetAction36(idItem);
    }
}

// The second of three steps, after DetachAllPets. The memory is kept on purpose, because
// ReattachRememberedPets still needs it and is the one to clear it.
void CHero::CallOutRememberedAttached() {
    for (DWORD idItem : m_vecRememberedAttached) CallOutPet(idItem, FALSE);
}

void CHero::ReattachRememberedPets() {
    for (DWORD idItem : m_vecRememberedAttached)
        if (CPet* pPet = dynamic_cast<CPet*>(FindPetRoleByItemId(idItem, 0))) SendPetAction35(pPet->GetID());
    m_vecRememberedAttached.clear();
}

// The carried creature of an item the hero holds.
CPet* CHero::WorkPet(DWORD idItem) {
    // The item must be in a package; the second argument leaves worn equipment out.
    if (!FindItem(idItem, 1)) return nullptr;
    return dynamic_cast<CPet*>(FindPetRoleByItemId(idItem, 0));
}

// The message carries the creature's role id, not the item id. A zero value or an unresolved item
// sends nothing and returns 0, as in the other work requests.
int CHero::SendPetAction9740(DWORD dwValue, DWORD idItem) {
    CPet* pPet = dwValue != 0 ? WorkPet(idItem) : nullptr;
    CMsgAction msg;
    return pPet ? SendBuilt(msg, msg.CreateValued(dwValue, pPet->GetID(), 0, 9740)) : 0;
}

int CHero::SendPetAction9738(DWORD dwValue, DWORD idItem, DWORD dwCode) {
    CPet* pPet = dwValue != 0 ? WorkPet(idItem) : nullptr;
    if (!pPet) return 0;
    // Not null here, because WorkPet has just found the same id with the same search.
    const CItem* pItem = FindItem(idItem, 1);
    // Slots 1 to 3 stand for m_ucAttr[2] to m_ucAttr[4], and the lowest match wins. A code equal
    // to m_ucAttr[3] sends slot 2; a code found in none of them sends 255.
    DWORD dwSlot = 255;
    for (DWORD n = 1; n <= 3; ++n)
        if (dwCode == pItem->m_ucAttr[n + 1]) {
            dwSlot = n;
            break;
        }
    CMsgAction msg;
    return SendBuilt(msg, msg.CreateValued(dwValue, pPet->GetID(), dwSlot, 9738));
}

int CHero::SendPetAction9739(DWORD dwValue, DWORD idItem, DWORD dwCode) {
    CPet* pPet = dwValue != 0 ? WorkPet(idItem) : nullptr;
    CMsgAction msg;
    // The code goes out as given, without the slot lookup that SendPetAction9738 makes.
    return pPet ? SendBuilt(msg, msg.CreateValued(dwValue, pPet->GetID(), dwCode, 9739)) : 0;
}

int CHero::SendPetAction9742(DWORD dwValue, DWORD idItem, DWORD dwCode, DWORD dwSecond) {
    CPet* pPet = dwValue != 0 ? WorkPet(idItem) : nullptr;
    CMsgAction msg;
    return pPet ? SendBuilt(msg, msg.CreateValuedKeyed(dwValue, pPet->GetID(), dwCode, 9742, dwSecond)) : 0;
}

int CHero::SendPetAction9741(DWORD dwValue, DWORD idItem) {
    CPet* pPet = dwValue != 0 && idItem != 0 ? WorkPet(idItem) : nullptr;
    CMsgAction msg;
    return pPet ? SendBuilt(msg, msg.CreateValued(dwValue, pPet->GetID(), 0, 9741)) : 0;
}

int CHero::UnlearnPetMagic(DWORD idItem, DWORD idMagicType) {
    CPet* pPet = dynamic_cast<CPet*>(FindPetRoleByItemId(idItem, 1));
    // Nothing is sent unless the creature has the magic, and the magic is not removed here.
    if (!pPet || !pPet->GetMagic(idMagicType)) return 0;
    CMsgItem msg;
    return SendBuilt(msg, msg.Create(idItem, idMagicType, 41));
}

// TRUE lets the use go ahead. Most refusals show a text of their own, but a record of the wrong
// kind or a creature without a role fails silently.
BOOL CHero::CheckPetItemUse(DWORD idItem, int nUseKind) {
    CPet* pPet = GetPetByItemId(idItem);
    if (!pPet) {
        if (!FindPetId(idItem)) return ShowRefusal(127030), FALSE;
        pPet = dynamic_cast<CPet*>(FindPetRoleByItemId(idItem, 0));
        // The id is known but its creature has no role here, so there is nothing left to test and
        // the use is allowed.
        if (!pPet) return TRUE;
    }
    if (pPet->TestStatusBit(66)) return ShowRefusal(127031), FALSE;
    const CItem* pItem = FindItem(idItem, 1);
    // The use kind must appear among the item's attribute bytes. A missing item leaves this false
    // and is refused in the same way.
    bool bHeld = false;
    if (pItem)
        for (BYTE uc : pItem->m_ucAttr) bHeld = bHeld || uc == static_cast<BYTE>(nUseKind);
    if (!bHeld) return ShowRefusal(127032), FALSE;
    IRoleData* pData = RoleDataQuery();
    const platform::data::CMagicTypeInfo* pRecord = pData ? pData->QueryInfo56(static_cast<DWORD>(nUseKind)) : nullptr;
    // A use kind without a record carries no further conditions.
    if (!pRecord) return TRUE;
    CPet* pCarried = dynamic_cast<CPet*>(FindPetRoleByItemId(idItem, 0));
    if (pRecord->nKind != 1 || !pCarried) return FALSE;
    if (pCarried->IsKindFlagged(static_cast<WORD>(nUseKind))) return ShowRefusal(127033), FALSE;
    const int nHeroValue = GetLevel();
    if (nUseKind == 54) {
        // Kind 54 adds 100 to the required level: with nPower 20, level 119 is refused and 120
        // passes. The refusal also sets the creature's timer for this kind. Other kinds compare
        // with nPower alone.
        if (nHeroValue < pRecord->nPower + 100) {
            ShowRefusal(127650);
            pCarried->SetKindTimer(54, timeGetTime(), 1);
            return FALSE;
        }
        return TRUE;
    }
    if (nHeroValue < pRecord->nPower) return ShowRefusal(127034), FALSE;
    return TRUE;
}

BOOL CHero::UsePetItem(DWORD idItem, int nUseKind) {
    if (!CheckPetItemUse(idItem, nUseKind)) return FALSE;
    IGameUI* pUI = GetGameUI();
    if (!pUI) return FALSE;
    IClientDataMgr* pData = QueryClientDataMgr();
    // Only kinds listed in the table have to pass the field manager; the others go straight on.
    if (const platform::data::CUseKindInfo* pKind = pData ? pData->GetTable25()->Find(static_cast<DWORD>(nUseKind)) : nullptr) {
        CMagicFieldManager* pGate = pUI->GetMagicFieldManager();
        if (!pGate || !pGate->CanCreateField(pKind)) return FALSE;
    }
    // These two kinds send nothing here. The item and kind are stored in the UI before the command
    // is posted, so they are in place when it is handled.
    if (nUseKind == 54 || nUseKind == 55) {
        pUI->SetWordB(idItem);
        pUI->SetWordC(static_cast<DWORD>(nUseKind));
        PostCmd(nUseKind == 55 ? 1478 : 1479);
        return TRUE;
    }
    // The timer below is set only after a successful send, so a failed one does not start it.
    if (!pUI->SendCreatureData227(idItem, static_cast<DWORD>(nUseKind), 0, 0, 0)) return FALSE;
    CPet* pPet = GetPetByItemId(idItem);
    if (!pPet) pPet = dynamic_cast<CPet*>(FindPetRoleByItemId(idItem, 0));
    if (pPet) pPet->SetKindTimer(static_cast<WORD>(nUseKind), timeGetTime(), 1);
    return TRUE;
}

// If no entry has the creature's id, pPet is added and the list owns it. Otherwise the listed
// entry is removed and pPet is not taken over.
void CHero::ToggleViewedPet(CPet* pPet) {
    if (!pPet) return;
    for (size_t i = m_vecViewedPet.size(); i-- > 0;)
        if (m_vecViewedPet[i]->GetID() == pPet->GetID()) {
            m_vecViewedPet.erase(m_vecViewedPet.begin() + static_cast<std::ptrdiff_t>(i));
            PostCmd(1180);
            return;
        }
    m_vecViewedPet.emplace_back(pPet);
    PostCmd(1180);
}

// Toggles like ToggleViewedPet, with the same ownership, but posts no command.
void CHero::ToggleViewedItem(CItem* pItem) {
    if (!pItem) return;
    for (size_t i = m_vecViewedItem.size(); i-- > 0;)
        if (m_vecViewedItem[i]->GetID() == pItem->GetID()) {
            m_vecViewedItem.erase(m_vecViewedItem.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    m_vecViewedItem.emplace_back(pItem);
}

void CHero::ClearViewed() {
    m_vecViewedPet.clear();
    m_vecViewedItem.clear();
}

void CHero::QueryViewedPets(DWORD dwValue) {
    if (dwValue == 0) return;
    CMsgAction msg;
    if (!msg.Create(GetID(), 0, 0, 0, 9743, dwValue)) return;
    // Cleared only once the message is built, so a failed build keeps the present view. The lists
    // must be empty before new entries come, since toggling in a creature that is still listed
    // would remove it.
    ClearViewed();
    msg.Send();
}

CPet* CHero::FindViewedPet(OBJID idRole) {
    for (size_t i = m_vecViewedPet.size(); i-- > 0;)
        if (m_vecViewedPet[i]->GetID() == idRole) return m_vecViewedPet[i].get();
    return nullptr;
}

CPet* CHero::FindViewedPetByItemId(DWORD idItem) {
    for (size_t i = m_vecViewedPet.size(); i-- > 0;)
        if (m_vecViewedPet[i]->GetItemId() == idItem) return m_vecViewedPet[i].get();
    return nullptr;
}

CPet* CHero::GetViewedPet(int nIndex) {
    return nIndex >= 0 && static_cast<size_t>(nIndex) < m_vecViewedPet.size() ? m_vecViewedPet[static_cast<size_t>(nIndex)].get() : nullptr;
}

CItem* CHero::GetViewedItem(int nIndex) {
    return nIndex >= 0 && static_cast<size_t>(nIndex) < m_vecViewedItem.size() ? m_vecViewedItem[static_cast<size_t>(nIndex)].get() : nullptr;
}

CItem* CHero::FindViewedItem(DWORD idItem) {
    for (size_t i = m_vecViewedItem.size(); i-- > 0;)
        if (m_vecViewedItem[i]->GetID() == idItem) return m_vecViewedItem[i].get();
    return nullptr;
}

// Despite the name, the value is an item id, as DetachAllPets uses the same list. An empty list
// returns 0 quietly, while a bad index into a filled one is also logged.
DWORD CHero::GetPetRoleByIndex(int nIndex) const {
    const int nAmount = GetPetIdAmount();
    if (nAmount == 0) return 0;
    if (nIndex >= nAmount || nIndex < 0) {
        LogAssert("nIndex <nAmount && nIndex >=0", 267, "HeroPet");
        return 0;
    }
    return m_vecAttachedPet[static_cast<size_t>(nIndex)];
}

int CHero::GetViewedItemAmount() const { return static_cast<int>(m_vecViewedItem.size()); }

// Takes the first three items of package 1 that pass the type test, so the choice depends on the
// package's order and must be made again after a sort. Places left over stay 0.
void CHero::FillPetItemsInUse() {
    for (DWORD& idItem : m_idPetItemInUse) idItem = 0;
    size_t nTaken = 0;
    const int nAmount = GetPackageAmount(1);
    for (int i = 0; i < nAmount && nTaken < 3; ++i) {
        const CItem* pItem = GetPackageItem(i, 1);
        if (pItem && !IsTypeTens98Or99(pItem->GetTypeID())) m_idPetItemInUse[nTaken++] = pItem->GetID();
    }
}

BOOL CHero::IsPetItemInUse(const CItem* pItem) const {
    // Id 0 is refused because it would match the unfilled places.
    if (!pItem || pItem->GetID() == 0) return FALSE;
    for (DWORD idItem : m_idPetItemInUse)
        if (idItem == pItem->GetID()) return TRUE;
    return FALSE;
}

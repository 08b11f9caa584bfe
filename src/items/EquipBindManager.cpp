/*
 * Keeps ids of bindable equipment, unbinding equipment and partners, and looks the objects up in
 * the hero when they are asked for. Only the held copies are owned here, and they are released
 * when dropped. The unbinding list is rebuilt from the hero's items plus the held copies, so it
 * changes through UpdateHeldItem or RebuildUnbinding. Confirmations live in separate maps keyed by
 * id, and 0 means not confirmed. RebuildConfirmations reads the unbinding and partner lists, so
 * those must be current before it runs.
 */
#include "items/EquipBindManager.h"

#include <algorithm>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgItem.h"
#include "messages/MsgStringAction.h"

namespace {

constexpr int kEquipBindListQuery = 235;
// Held copies are few; the oldest goes first.
constexpr size_t kEquipBindHeldLimit = 200;
// One-based: callers subtract 1 for GetEquipment, so 1 reads index 0. The order is also the search
// and listing order, which puts 6 last.
constexpr int kBindPositions[] = {1, 2, 3, 4, 7, 8, 13, 14, 15, 6};
constexpr int kMainPackage = 0;

// Visits the main package, then the positions, and skips empty places; the flag is true for
// package items. The package amount is read once, so fn must not add or remove package items.
template <typename Fn>
void ForEachHeroEquipment(Fn fn) {
    CHero& hero = g_objHero;
    const int nAmount = hero.GetPackageAmount(kMainPackage);
    for (int i = 0; i < nAmount; ++i)
        if (CItem* pItem = hero.GetPackageItem(i, kMainPackage)) fn(pItem, true);
    for (int nPosition : kBindPositions)
        if (CItem* pItem = hero.GetEquipment(nPosition - 1)) fn(pItem, false);
}

bool IsUnbinding(const CItem* pItem) { return pItem && pItem->QueryLock(4); }

void SendItemAction(DWORD idItem, DWORD dwData, int nAction) {
    CMsgItem msg;
    if (msg.Create(idItem, dwData, nAction)) msg.Send();
}

}  // namespace

// Items found in the hero are not released here; just the held copies are this object's own.
CEquipBindManager::~CEquipBindManager() { ClearHeld(); }

void CEquipBindManager::UpdateBindable(CItem* pItem) {
    if (!pItem) return;
    auto it = std::find(m_vecBindable.begin(), m_vecBindable.end(), pItem->GetID());
    const bool bListed = it != m_vecBindable.end();
    if (pItem->IsPrecious()) {
        if (bListed) return;
        m_vecBindable.push_back(pItem->GetID());
    } else {
        if (!bListed) return;
        m_vecBindable.erase(it);
    }
    PostCmd(1922, 0);
}

// Starts from an empty list, so an id put in by AddBindable is lost unless its item is with the
// hero and qualifies here.
BOOL CEquipBindManager::CollectBindable() {
    m_vecBindable.clear();
    ForEachHeroEquipment([this](CItem* pItem, bool) {
        if (!pItem->IsEquipment() || !pItem->IsPrecious()) return;
        if (std::find(m_vecBindable.begin(), m_vecBindable.end(), pItem->GetID()) == m_vecBindable.end())
            m_vecBindable.push_back(pItem->GetID());
    });
    return m_vecBindable.empty() ? FALSE : TRUE;
}

void CEquipBindManager::RemoveBindable(DWORD idItem) {
    if (m_vecBindable.empty()) return;
    m_vecBindable.erase(std::remove(m_vecBindable.begin(), m_vecBindable.end(), idItem), m_vecBindable.end());
    // Posted even when the id was not listed, as long as the list had entries before the call.
    PostCmd(1934, 0);
}

DWORD CEquipBindManager::GetBindable(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetBindableAmount()) return 0;
    return m_vecBindable[static_cast<size_t>(nIndex)];
}

void CEquipBindManager::SendAction120(DWORD idItem, DWORD dwData) { SendItemAction(idItem, dwData, 120); }

void CEquipBindManager::SendAction121(DWORD idItem, DWORD dwData) { SendItemAction(idItem, dwData, 121); }

void CEquipBindManager::QueryData() {
    CMsgStringAction msg;
    if (msg.Create(kEquipBindListQuery, "", 0)) msg.Send();
}

void CEquipBindManager::ClearConfirmations() {
    m_mapUnbindConfirm.clear();
    m_mapPartnerConfirm.clear();
}

void CEquipBindManager::ClearUnbinding() {
    m_dqUnbinding.clear();
    ClearConfirmations();
    ClearHeld();
}

// A held copy counts as unbinding even when the hero has no such item. One held copy and one
// partner of positive grade give 2 | 4 = 6. Bits are only added, so a bit left from before is
// enough to post 1912 again; ClearReminder starts afresh.
void CEquipBindManager::UpdateReminder() {
    bool bUnbinding = !m_dqHeld.empty();
    ForEachHeroEquipment([&bUnbinding](CItem* pItem, bool) { bUnbinding = bUnbinding || IsUnbinding(pItem); });
    if (bUnbinding) m_dwReminder |= 2;
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetFriendAmount(1); ++i) {
        const CFriendInfo* pInfo = hero.GetFriendByIndex(i, 1);
        if (pInfo && pInfo->partnerGrade > 0) {
            m_dwReminder |= 4;
            break;
        }
    }
    // This call also replaces the bindable list, not just the bit.
    if (CollectBindable()) m_dwReminder |= 1;
    if (m_dwReminder & 7) PostCmd(1912, 0);
}

// Mode 0 uses pItem and mode 1 uses idItem. The copy made in mode 0 outlives the hero's own item,
// which lets the entry stay visible after that item is gone. The rebuild and the command follow
// even when no copy was added or removed.
void CEquipBindManager::UpdateHeldItem(const CItem* pItem, DWORD idItem, int nMode) {
    if (nMode == 0 && pItem && pItem->IsEquipment() && IsUnbinding(pItem))
        AddHeldItem(new CItem(*pItem));
    else if (nMode == 1)
        for (auto it = m_dqHeld.begin(); it != m_dqHeld.end(); ++it)
            if ((*it)->GetID() == idItem) {
                (*it)->Release();
                m_dqHeld.erase(it);
                // The erase invalidates the iterator, so the loop has to end here; one call
                // removes one copy.
                break;
            }
    RebuildUnbinding();
    PostCmd(1913, 0);
}

// emplace leaves an existing confirmation as it is, so a rebuild does not undo an answer already
// given; a new id starts at 0. An id that is both with the hero and held is listed twice but
// shares one confirmation.
void CEquipBindManager::RebuildUnbinding() {
    m_dqUnbinding.clear();
    auto add = [this](DWORD idItem) {
        m_dqUnbinding.push_back(idItem);
        m_mapUnbindConfirm.emplace(idItem, 0);
    };
    ForEachHeroEquipment([&add](CItem* pItem, bool) {
        if (IsUnbinding(pItem)) add(pItem->GetID());
    });
    for (CItem* pItem : m_dqHeld) add(pItem->GetID());
}

void CEquipBindManager::AddHeldItem(CItem* pItem) {
    if (!pItem) return;
    // With 200 copies held, the front one is released before the new one goes in, so the amount
    // stays at 200.
    if (m_dqHeld.size() >= kEquipBindHeldLimit) {
        m_dqHeld.front()->Release();
        m_dqHeld.pop_front();
    }
    m_dqHeld.push_back(pItem);
}

// The order decides which object is returned when an id exists in several places: the package
// item, then a worn piece still unbinding, then the held copy.
CItem* CEquipBindManager::FindUnbinding(DWORD idItem) const {
    if (CItem* pItem = g_objHero.FindItem(idItem, 0)) return pItem;
    for (int nPosition : kBindPositions) {
        CItem* pItem = g_objHero.GetEquipment(nPosition - 1);
        if (pItem && pItem->GetID() == idItem && IsUnbinding(pItem)) return pItem;
    }
    return FindHeldItem(idItem);
}

CItem* CEquipBindManager::GetUnbindingItem(int nIndex) {
    if (nIndex < 0 || nIndex >= GetUnbindingAmount()) return nullptr;
    const DWORD idItem = m_dqUnbinding[static_cast<size_t>(nIndex)];
    CItem* pItem = FindUnbinding(idItem);
    // The next id moves into nIndex and the amount drops by one, so a caller that loops upwards
    // must read the amount again and not skip the moved entry.
    if (!pItem) m_dqUnbinding.erase(m_dqUnbinding.begin() + nIndex);
    return pItem;
}

CItem* CEquipBindManager::GetUnbindingItemById(DWORD idItem) {
    auto it = std::find(m_dqUnbinding.begin(), m_dqUnbinding.end(), idItem);
    if (it == m_dqUnbinding.end()) return nullptr;
    CItem* pItem = FindUnbinding(idItem);
    if (!pItem) m_dqUnbinding.erase(it);
    return pItem;
}

void CEquipBindManager::RemoveUnbinding(DWORD idItem) {
    if (!GetUnbindingItemById(idItem)) return;
    // Removes every occurrence, since an id can be listed twice. The call below then rebuilds the
    // list from the hero, so an item still unbinding there is listed again.
    m_dqUnbinding.erase(std::remove(m_dqUnbinding.begin(), m_dqUnbinding.end(), idItem), m_dqUnbinding.end());
    UpdateHeldItem(nullptr, idItem, 1);
}

// Answers already given are lost: each entry made here starts at 0.
void CEquipBindManager::RebuildConfirmations() {
    ClearConfirmations();
    for (DWORD idItem : m_dqUnbinding)
        if (g_objHero.FindItem(idItem, 0) || FindHeldItem(idItem)) m_mapUnbindConfirm.emplace(idItem, 0);
    for (DWORD idRole : m_dqPartner) m_mapPartnerConfirm.emplace(idRole, 0);
}

void CEquipBindManager::SetConfirmation(int nKind, DWORD id, DWORD dwValue) {
    auto& map = ConfirmMap(nKind);
    auto it = map.find(id);
    if (it != map.end()) it->second = dwValue;
}

DWORD CEquipBindManager::GetConfirmation(int nKind, DWORD id) const {
    const auto& map = ConfirmMap(nKind);
    auto it = map.find(id);
    return it != map.end() ? it->second : 0;
}

void CEquipBindManager::EraseConfirmation(int nKind, DWORD id) { ConfirmMap(nKind).erase(id); }

// An unbinding id without a map entry does not block, while each partner entry must be nonzero.
// With nothing to confirm the result is TRUE.
BOOL CEquipBindManager::AllConfirmed() const {
    for (DWORD idItem : m_dqUnbinding) {
        auto it = m_mapUnbindConfirm.find(idItem);
        if (it != m_mapUnbindConfirm.end() && it->second == 0) return FALSE;
    }
    for (const auto& entry : m_mapPartnerConfirm)
        if (entry.second == 0) return FALSE;
    return TRUE;
}

void CEquipBindManager::RebuildPartners() {
    m_dqPartner.clear();
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetFriendAmount(1); ++i) {
        const CFriendInfo* pInfo = hero.GetFriendByIndex(i, 1);
        if (!pInfo || pInfo->partnerGrade <= 0) continue;
        // The id is stored, not pInfo, because the record belongs to the hero's list. The emplace
        // below keeps an earlier answer.
        m_dqPartner.push_back(pInfo->id);
        m_mapPartnerConfirm.emplace(pInfo->id, 0);
    }
    // On-line partners first: the first off-line one from the front swaps
    // with the last on-line one from the back until they meet.
    auto online = [](DWORD id) {
        const CFriendInfo* pInfo = g_objHero.GetFriend(id, 1);
        return pInfo && pInfo->online != 0;
    };
    size_t nFront = 0, nBack = m_dqPartner.size();
    while (true) {
        while (nFront < nBack && online(m_dqPartner[nFront])) ++nFront;
        while (nBack > nFront && !online(m_dqPartner[nBack - 1])) --nBack;
        // Off A, on B, off C, on D: A and D swap to D, B, C, A, then both ends meet at 2 and the
        // loop stops. The order inside each group is not kept.
        if (nFront + 1 >= nBack) break;
        std::swap(m_dqPartner[nFront], m_dqPartner[nBack - 1]);
    }
}

void CEquipBindManager::RemovePartner(DWORD idRole) {
    auto it = std::find(m_dqPartner.begin(), m_dqPartner.end(), idRole);
    if (it != m_dqPartner.end()) m_dqPartner.erase(it);
    m_mapPartnerConfirm.erase(idRole);
}

const CFriendInfo* CEquipBindManager::GetPartner(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetPartnerAmount()) return nullptr;
    return g_objHero.GetFriend(m_dqPartner[static_cast<size_t>(nIndex)], 1);
}

// The rebuild reads the hero's friend list again, so a partner still there with positive grade
// returns with confirmation 0.
void CEquipBindManager::RemovePartnerAndRefresh(DWORD idRole) {
    RemovePartner(idRole);
    EraseConfirmation(1, idRole);
    RebuildPartners();
    PostCmd(1913, 1);
}

void CEquipBindManager::AnnouncePending() {
    for (DWORD idItem : m_vecPending) PostCmd(1914, idItem);
}

void CEquipBindManager::Reset() {
    m_dwReminder = 0;
    ClearBindable();
    m_dqPartner.clear();
    m_vecPending.clear();
    ClearHeld();
    m_dqUnbinding.clear();
}

CItem* CEquipBindManager::GetListItem(int nIndex) const {
    const DWORD idItem = GetBindable(nIndex);
    return idItem ? g_objHero.FindItem(idItem, 0) : nullptr;
}

CItem* CEquipBindManager::FindHeldItem(DWORD idItem) const {
    for (CItem* pItem : m_dqHeld)
        if (pItem->GetID() == idItem) return pItem;
    return nullptr;
}

// The ids of the released copies stay in the unbinding list; ClearUnbinding and Reset empty that
// list as well.
void CEquipBindManager::ClearHeld() {
    for (CItem* pItem : m_dqHeld) pItem->Release();
    m_dqHeld.clear();
}

CEquipBindManager* GetEquipBindManager() {
    static CEquipBindManager s_objMgr;
    return &s_objMgr;
}

#include "items/EquipBindManager.h"

#include "hero/Hero.h"

#include <algorithm>

#include "base/PostCmd.h"
#include "items/Item.h"
#include "messages/MsgStringAction.h"

namespace {
constexpr int kEquipBindListQuery = 235;
// Held copies are few; the oldest goes first.
constexpr size_t kEquipBindHeldLimit = 200;

}  // namespace

CEquipBindManager::~CEquipBindManager() { ClearHeld(); }

void CEquipBindManager::QueryData() {
    CMsgStringAction msg;
    if (msg.Create(kEquipBindListQuery)) msg.Send();
}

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

void CEquipBindManager::RemoveBindable(DWORD idItem) {
    if (m_vecBindable.empty()) return;
    m_vecBindable.erase(std::remove(m_vecBindable.begin(), m_vecBindable.end(), idItem), m_vecBindable.end());
    PostCmd(1934, 0);
}

void CEquipBindManager::AddHeldItem(CItem* pItem) {
    if (!pItem) return;
    if (m_deqHeld.size() >= kEquipBindHeldLimit) {
        m_deqHeld.front()->Release();
        m_deqHeld.pop_front();
    }
    m_deqHeld.push_back(pItem);
}

CItem* CEquipBindManager::FindHeldItem(DWORD idItem) const {
    for (CItem* pItem : m_deqHeld)
        if (pItem->GetID() == idItem) return pItem;
    return nullptr;
}

void CEquipBindManager::ClearHeld() {
    for (CItem* pItem : m_deqHeld) pItem->Release();
    m_deqHeld.clear();
}

void CEquipBindManager::AnnouncePending() {
    for (DWORD idItem : m_vecPending) PostCmd(1914, idItem);
}

void CEquipBindManager::Reset() {
    m_vecBindable.clear();
    m_vecPending.clear();
    ClearHeld();
}

CEquipBindManager* GetEquipBindManager() {
    static CEquipBindManager s_objMgr;
    return &s_objMgr;
}

CItem* CEquipBindManager::GetListItem(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetBindableAmount()) return nullptr;
    return g_objHero.FindItem(m_vecBindable[static_cast<size_t>(nIndex)], 0);
}

void CEquipBindManager::RemoveRole(DWORD /*idRole*/) { PostCmd(1913, 1); }

// The equipment binding manager: equipment that reached the binding
// standard, and the held copies of equipment being unbound that are no
// longer with the hero.
#pragma once

#include <deque>
#include <vector>

#include "platform/core/Types.h"

class CItem;

class CEquipBindManager {
public:
    CEquipBindManager() = default;
    CEquipBindManager(const CEquipBindManager&) = delete;
    CEquipBindManager& operator=(const CEquipBindManager&) = delete;
    virtual ~CEquipBindManager();

    // Asks the server for the bound equipment (string action 235).
    void QueryData();
    // An item that reached the binding standard is listed, one that did not
    // is removed; 1922 is posted when the list changed. Null is ignored.
    void UpdateBindable(CItem* pItem);
    // Forgets a role (a friend of the second list who left); posts 1913 with 1.
    void RemoveRole(DWORD idRole);
    // Removes the id when listed and posts 1934 (nothing for an empty list).
    void RemoveBindable(DWORD idItem);
    int GetBindableAmount() const { return static_cast<int>(m_vecBindable.size()); }
    // The hero's item behind entry n of the binding list; null out of range.
    CItem* GetListItem(int nIndex) const;
    // The manager takes the item (null ignored).
    void AddHeldItem(CItem* pItem);
    CItem* FindHeldItem(DWORD idItem) const;
    int GetHeldAmount() const { return static_cast<int>(m_deqHeld.size()); }
    // Deletes the held items.
    void ClearHeld();
    // Back to the state before login: both lists emptied, the held items deleted.
    void Reset();
    // The equipment ids the server announced unlocked. They stay listed, so
    // every announcement posts 1914 for each of them again, in order.
    enum { MAX_PENDING = 1024 };
    void AddPending(DWORD idItem) {
        if (m_vecPending.size() < MAX_PENDING) m_vecPending.push_back(idItem);
    }
    void AnnouncePending();
    void PostUnlocked() { AnnouncePending(); }
    // Re-checks the hero's items against the binding standard.
    void CheckHeroItems() { ++m_nHeroChecks; }
    int m_nHeroChecks = 0;
    const std::vector<DWORD>& GetPending() const { return m_vecPending; }

private:
    std::vector<DWORD> m_vecBindable;
    std::deque<CItem*> m_deqHeld;
    std::vector<DWORD> m_vecPending;
};

CEquipBindManager* GetEquipBindManager();

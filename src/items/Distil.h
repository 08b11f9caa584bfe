// The distilling list of the hero's items: whether an item of the main or
// the second package is being distilled, and the distillates with running
// time, kept sorted by their remaining time.
#pragma once

#include <vector>

#include "platform/core/Types.h"

class CItem;

class CDistil {
public:
    BOOL HasDistilling() const { return m_bDistilling; }
    BOOL HasSecondDistilling() const { return m_bSecondDistilling; }
    void SetDistilling(BOOL bMain, BOOL bSecond) {
        m_bDistilling = bMain;
        m_bSecondDistilling = bSecond;
    }
    // The player left the game: nothing is distilled any more.
    void Reset() {
        SetDistilling(FALSE, FALSE);
        m_vecItem.clear();
    }

    // The list holds the items, it does not own them.
    void UpdateItem(CItem* pItem);
    void RemoveItem(DWORD idItem);
    // An item about to be freed leaves the list.
    void ForgetItem(const CItem* pItem);
    // Shortest remaining time first.
    void SortList();
    int GetAmount() const { return static_cast<int>(m_vecItem.size()); }
    BOOL HasItem(DWORD idItem) const;
    // Non-zero while the item is being distilled (it is in the list).
    int CheckItemTime(DWORD idItem) const { return HasItem(idItem) ? 1 : 0; }

private:
    BOOL m_bDistilling = FALSE;
    BOOL m_bSecondDistilling = FALSE;
    std::vector<CItem*> m_vecItem;
};

CDistil* GetDistil();

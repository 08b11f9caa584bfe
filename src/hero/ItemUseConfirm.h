// The items picked for an item-use confirmation: the ids in the order the
// player picked them, each once. The creature-item confirmation fills and
// sends the list.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Types.h"

class CItemUseConfirm {
public:
    void Select(DWORD idItem) {
        if (idItem != 0 && std::find(m_vecItem.begin(), m_vecItem.end(), idItem) == m_vecItem.end())
            m_vecItem.push_back(idItem);
    }
    void Reset() { m_vecItem.clear(); }
    const std::vector<DWORD>& GetItems() const { return m_vecItem; }

private:
    std::vector<DWORD> m_vecItem;
};

CItemUseConfirm& GetItemUseConfirm();

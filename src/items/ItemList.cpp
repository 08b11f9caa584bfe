#include "items/ItemList.h"

#include "items/Item.h"

CItem* CItemList::GetItem(DWORD idItem) const {
    for (CItem* pItem : m_vecItem)
        if (pItem->GetID() == idItem) return pItem;
    return nullptr;
}

// The two containers of owned items: the plain item list and the hero's item
// package. Both keep insertion order, find items by their id and delete them
// through the item's own Release.
#pragma once

#include <deque>
#include <functional>

#include "platform/core/Types.h"

class CItem;

class CItemList {
public:
    CItemList() = default;
    CItemList(const CItemList&) = delete;
    CItemList& operator=(const CItemList&) = delete;
    virtual ~CItemList() { Clear(); }

    // Appends a non-null item (the list owns it); the new count, 0 for null.
    int AddItem(CItem* pItem);
    // Null outside 0 to count - 1.
    CItem* GetItemByIndex(int nIndex) const {
        return nIndex >= 0 && nIndex < GetItemAmount() ? m_deqItem[static_cast<size_t>(nIndex)] : nullptr;
    }
    // The last item of that id.
    CItem* GetItem(DWORD idItem) const;
    // Deletes the first item of that id.
    void DelItem(DWORD idItem);
    int GetItemAmount() const { return static_cast<int>(m_deqItem.size()); }
    // Deletes every item.
    void Clear();
    void SetKind(int nKind) { m_nKind = nKind; }
    int GetKind() const { return m_nKind; }
    void SetOwner(DWORD idOwner) { m_idOwner = idOwner; }
    DWORD GetOwner() const { return m_idOwner; }

private:
    std::deque<CItem*> m_deqItem;
    int m_nKind = 0;
    DWORD m_idOwner = 0;
};

class CItemPackage {
public:
    virtual int Release();
    // The first item of that id, or null.
    virtual CItem* GetItem(DWORD idItem);
    virtual CItem* GetItemByIndex(unsigned int uIndex);
    virtual int GetAmount();
    // 0 for null or an item (or id) already held: the caller keeps it. With
    // checkStack a stack of the main package that can take it is combined.
    virtual int AddItem(CItem* pItem, BOOL bCheckStack);
    // Replaces (and releases) the held item of the same id, or appends.
    virtual int AddOrReplaceItem(CItem* pItem);
    virtual int DelItem(DWORD idItem, BOOL bDestroy);
    virtual int DelItemByIndex(unsigned int uIndex, BOOL bDestroy);
    virtual void Clear(BOOL bDestroy);
    // compare(a, b): a goes before b.
    virtual void Sort(const std::function<bool(const CItem*, const CItem*)>& compare);
    virtual ~CItemPackage() { Clear(TRUE); }

private:
    void CheckStack(const CItem* pItem);
    std::deque<CItem*> m_deqItem;
};

// A new empty package, or null when out of memory.
CItemPackage* CreateItemPackage();

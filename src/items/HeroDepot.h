// The hero's depot record: the depot's item and creature lists, the staging
// list, three linked containers, copies kept of items that leave while the
// flag is set, an id word, two value words and the depot money. Its items
// are its own.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CItem;

class CHeroDepot {
public:
    CHeroDepot() = default;
    CHeroDepot(const CHeroDepot&) = delete;
    CHeroDepot& operator=(const CHeroDepot&) = delete;
    ~CHeroDepot() { Clear(); }

    enum { LIST_ITEM, LIST_BST, LIST_STAGED, LIST_A, LIST_B, LIST_C, LIST_KEPT, LIST_AMOUNT };

    BYTE GetFlag() const { return m_ucFlag; }
    void SetFlag(BYTE uc) { m_ucFlag = uc; }
    OBJID GetId() const { return m_idDepot; }
    void SetId(OBJID id) { m_idDepot = id; }
    // TRUE for the depot's id (never for 0).
    BOOL IsOwner(OBJID id) const { return id != 0 && id == m_idDepot; }

    // Keeps a copy of the item in the list of kept copies.
    void AddItem(const CItem& item);
    // The depot's item list and creature list (the depot takes the item).
    void AddListItem(CItem* pItem) { Add(LIST_ITEM, pItem); }
    void ClearList() { ClearOf(LIST_ITEM); }
    void AddBstItem(CItem* pItem) { Add(LIST_BST, pItem); }
    void ClearBstList() { ClearOf(LIST_BST); }
    // The staging list: items put aside for an exchange.
    void AddStagedItem(CItem* pItem) { Add(LIST_STAGED, pItem); }
    CItem* GetStagedItem(DWORD idItem) const { return Find(LIST_STAGED, idItem); }
    BOOL DelStagedItem(DWORD idItem) { return Del(LIST_STAGED, idItem); }
    // The three linked containers.
    CItem* FindItemA(DWORD idItem) const { return Find(LIST_A, idItem); }
    CItem* FindItemB(DWORD idItem) const { return Find(LIST_B, idItem); }
    CItem* FindItemC(DWORD idItem) const { return Find(LIST_C, idItem); }

    // By list number: add (FALSE and not taken for a null item), find, delete.
    BOOL Add(int nList, CItem* pItem);
    CItem* Find(int nList, DWORD idItem) const;
    BOOL Del(int nList, DWORD idItem);
    int GetAmount(int nList) const;
    void ClearOf(int nList);
    void Clear();

    DWORD GetValue() const { return m_dwValue; }
    void SetValue(DWORD dw) { m_dwValue = dw; }
    DWORD GetValue2() const { return m_dwValue2; }
    void SetValue2(DWORD dw) { m_dwValue2 = dw; }
    UI64 GetDepotMoney() const { return m_u64Money; }
    void SetDepotMoney(UI64 u64) { m_u64Money = u64; }

private:
    static bool ValidList(int nList) { return nList >= 0 && nList < LIST_AMOUNT; }

    BYTE m_ucFlag = 0;
    OBJID m_idDepot = 0;
    DWORD m_dwValue = 0;
    DWORD m_dwValue2 = 0;
    UI64 m_u64Money = 0;
    std::vector<CItem*> m_vecList[LIST_AMOUNT];
};

CHeroDepot* GetHeroDepot();

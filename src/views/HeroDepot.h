// The hero's side of a transfer link with one partner character (normally the
// hero of the other client on this machine): the partner's id and name, three
// linked packages, the partner's creature list (list 1) and item list
// (list 2) as the server lists them, staged copies of the hero's own items
// and the money values of the link. Its items are its own.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CItem;

class CHeroDepot {
public:
    CHeroDepot() = default;
    CHeroDepot(const CHeroDepot&) = delete;
    CHeroDepot& operator=(const CHeroDepot&) = delete;
    virtual ~CHeroDepot() { Reset(); }

    enum { LIST_1, LIST_2, LIST_STAGED, LIST_A, LIST_B, LIST_C, LIST_AMOUNT };
    // Inclusive limits of the package-full tests.
    enum { PACKAGE_A_SIZE = 40, PACKAGE_B_SIZE = 12, LIST_1_SIZE = 10, LIST_2_SIZE = 100 };

    // Linking. The hero's own id never links; a linked partner with a name
    // and bSend sends action 1, an unlink with bSend action 2.
    void SetPartner(OBJID id, const char* pszName, BOOL bLinked, BOOL bSend);
    BOOL IsPartner(OBJID id) const { return id != 0 && id == m_idPartner ? TRUE : FALSE; }
    BYTE GetFlag() const { return m_ucFlag; }
    OBJID GetPartnerId() const { return m_idPartner; }
    const char* GetName() const { return m_strName.c_str(); }

    // Requests to the server for the current partner.
    // Moves amount (or an item) towards roleId: 0 for a zero amount or role;
    // a role out of view or a hero or partner under status 65 or 66 posts the
    // message box text and command 4217 and returns FALSE.
    BOOL Move(BYTE ucKind, DWORD dwAmount, OBJID idRole, BYTE ucFlag, DWORD dwThird, DWORD dwFourth);
    void CloseLinkedPackage(int nCode);
    void CloseEggPackage();
    void RequestOpen();
    void SendItemAction125();
    void SendItemAction126();
    void OpenCreaturePackage(DWORD dwLimit, int nType, int nCapacity);
    void OpenItemPackage(DWORD dwLimit, int nType, int nCapacity);

    // The packages and lists (an add takes the item; FALSE and not taken for null).
    BOOL AddToPackageA(CItem* pItem) { return Add(LIST_A, pItem); }
    CItem* FindItemA(DWORD idItem) const { return Find(LIST_A, idItem); }
    BOOL RemoveFromPackageA(DWORD idItem) { return Del(LIST_A, idItem); }
    void ClearPackageA() { ClearOf(LIST_A); }
    BOOL IsPackageAFull() const { return GetAmount(LIST_A) >= PACKAGE_A_SIZE; }
    BOOL AddToPackageB(CItem* pItem) { return Add(LIST_B, pItem); }
    int GetPackageBAmount() const { return GetAmount(LIST_B); }
    CItem* GetPackageBItem(int nIndex) const { return At(LIST_B, nIndex); }
    CItem* FindItemB(DWORD idItem) const { return Find(LIST_B, idItem); }
    BOOL RemoveFromPackageB(DWORD idItem) { return Del(LIST_B, idItem); }
    void ClearPackageB() { ClearOf(LIST_B); }
    BOOL IsPackageBFull() const { return GetAmount(LIST_B) >= PACKAGE_B_SIZE; }
    BOOL AddToPackageC(CItem* pItem) { return Add(LIST_C, pItem); }
    int GetPackageCAmount() const { return GetAmount(LIST_C); }
    CItem* GetPackageCItem(int nIndex) const { return At(LIST_C, nIndex); }
    CItem* FindItemC(DWORD idItem) const { return Find(LIST_C, idItem); }
    BOOL RemoveFromPackageC(DWORD idItem) { return Del(LIST_C, idItem); }
    void ClearPackageC() { ClearOf(LIST_C); }
    // List 1: the partner's creatures.
    BOOL AddListItem(CItem* pItem) { return Add(LIST_1, pItem); }
    int GetListAmount() const { return GetAmount(LIST_1); }
    CItem* GetItemByIndex(int nIndex) const { return At(LIST_1, nIndex); }
    CItem* GetItem(DWORD idItem) const { return Find(LIST_1, idItem); }
    BOOL RemoveListItem(DWORD idItem) { return Del(LIST_1, idItem); }
    void ClearList() { ClearOf(LIST_1); }
    BOOL IsFull() const { return GetAmount(LIST_1) >= LIST_1_SIZE; }
    // List 2: the partner's items.
    BOOL AddListItem2(CItem* pItem) { return Add(LIST_2, pItem); }
    int GetListAmount2() const { return GetAmount(LIST_2); }
    CItem* GetItemByIndex2(int nIndex) const { return At(LIST_2, nIndex); }
    CItem* GetItem2(DWORD idItem) const { return Find(LIST_2, idItem); }
    BOOL RemoveListItem2(DWORD idItem) { return Del(LIST_2, idItem); }
    void ClearList2() { ClearOf(LIST_2); }
    BOOL IsFull2() const { return GetAmount(LIST_2) >= LIST_2_SIZE; }
    // The staging list keeps copies of the hero's items (the oldest go first
    // past a bound).
    void AddItem(const CItem& item);
    CItem* GetStagedItem(DWORD idItem) const { return Find(LIST_STAGED, idItem); }
    BOOL RemoveStagedItem(DWORD idItem) { return Del(LIST_STAGED, idItem); }
    void ClearStaged() { ClearOf(LIST_STAGED); }

    // By list number.
    BOOL Add(int nList, CItem* pItem);
    CItem* Find(int nList, DWORD idItem) const;
    CItem* At(int nList, int nIndex) const;
    BOOL Del(int nList, DWORD idItem);
    int GetAmount(int nList) const;
    void ClearOf(int nList);
    // Empties every package and list.
    void Reset();

    int GetListType(int nList) const { return ValidList(nList) ? m_meta[nList].nType : 0; }
    int GetListCapacity(int nList) const { return ValidList(nList) ? m_meta[nList].nCapacity : 0; }
    DWORD GetListLimit(int nList) const { return ValidList(nList) ? m_meta[nList].dwLimit : 0; }

    DWORD GetValue() const { return m_dwValue; }
    void SetValue(DWORD dw) { m_dwValue = dw; }
    DWORD GetValue2() const { return m_dwMoney; }
    void SetMoney(DWORD dw) { m_dwMoney = dw; }
    DWORD GetValue3() const { return m_dwValue3; }
    DWORD GetValue4() const { return m_dwValue4; }
    UI64 GetDepotMoney() const { return m_u64DepotMoney; }
    void SetDepotMoney(UI64 u64) { m_u64DepotMoney = u64; }

private:
    struct ListMeta {
        int nType = 0;
        int nCapacity = 0;
        DWORD dwLimit = 0;
    };
    static bool ValidList(int nList) { return nList >= 0 && nList < LIST_AMOUNT; }
    BOOL SendAction(WORD usAction, DWORD dwFirst, DWORD dwSecond, BYTE ucKind, BYTE ucFlag, DWORD dwThird,
                    DWORD dwFourth);

    BYTE m_ucFlag = 0;
    OBJID m_idPartner = 0;
    std::string m_strName;
    std::vector<CItem*> m_vecList[LIST_AMOUNT];
    ListMeta m_meta[LIST_AMOUNT];
    DWORD m_dwMoney = 0;
    DWORD m_dwValue = 0;
    DWORD m_dwValue3 = 0;
    DWORD m_dwValue4 = 0;
    UI64 m_u64DepotMoney = 0;
};

// The hero's depot record.
CHeroDepot* GetHeroDepot();

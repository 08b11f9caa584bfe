// The player's own character: the one role that the user drives. A static
// object, never allocated from the role heap.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "hero/VipInfo.h"
#include "role/Player.h"
#include "social/SyndicateManager.h"

class CItem;

class CHero : public CPlayer {
public:
    CHero();
    ~CHero() override;

    // One of the hero's creatures by role id (list 0: the called-out ones).
    CPlayer* FindPetRole(OBJID idRole, int nList);
    void AddPetRole(CPlayer* pPet, int nList);
    void RemovePetRole(OBJID idRole);
    // The hero's reaction to entering a map region.
    int OnEnterRegion(int nValue2, int nValue3, int nValue1);
    // TRUE while the cell-snap byte is 0; SetCellSnap(0) turns the switch off.
    BOOL IsCellSnapOn() const { return m_ucCellSnap == 0; }
    void SetCellSnap(int nFlag) { m_ucCellSnap = nFlag == 0 ? 1 : 0; }
    // Removes the id from the table of bound roles.
    void ForgetBoundRole(OBJID id) { m_setBoundRole.erase(id); }
    void AddBoundRole(OBJID id) { m_setBoundRole.insert(id); }
    BOOL IsBoundRole(OBJID id) const { return m_setBoundRole.count(id) != 0; }

    // Id of the role the hero is interacting with; 0 when none.
    OBJID GetInteractRoleId() const { return m_idInteractRole; }
    void SetInteractRoleId(OBJID id) { m_idInteractRole = id; }
    // Asks the server for offline training time of the kind.
    void RequestOfflineTraining(int nKind, int nValue);
    // The title action.
    void SendTitleAction(int nTitle, int nValue1, int nValue2);
    // The list the mercenary message fills.
    void ClearMercenaryList() { m_vecMercenary.clear(); }
    std::vector<DWORD>& GetMercenaryList() { return m_vecMercenary; }
    // A store item by id (store 10 is the second store, any other the first), or null.
    CItem* GetStorageItem(DWORD idItem, int nStore);
    void AddStorageItem(CItem* pItem, int nStore);
    void ClearStorage();
    // Moves or uses a store item.
    int UseItemFromStorage(OBJID idRole, int nKind, int nPosition, int nValue);
    // Sends a shop purchase; the result of the sending.
    int BuyShopItem(DWORD idItemType, DWORD dwValue, int nShop, int nMode);
    CSyndicateManager* GetSynMgr() { return &m_objSynMgr; }

    // The last requests made, as the server would see them.
    struct Request {
        int nKind = 0;
        int nValue1 = 0;
        int nValue2 = 0;
        int nValue3 = 0;
        int nCount = 0;
    };
    Request m_lastTraining, m_lastTitle, m_lastStorageUse, m_lastPurchase;

    // Nonzero while the price-reduction state is on; the VIP record; the profession code.
    int GetToggleState() const { return m_nToggleState; }
    const CVipInfo& GetVipInfo() const { return m_infoVip; }
    int m_nToggleState = 0;
    CVipInfo m_infoVip{};
    DWORD m_dwProfession = 0;

    OBJID m_idLockTarget;  // locked-target id, 0 = none
    OBJID m_idAutoTarget;  // automatic-target id, 0 = none
    BYTE m_ucCellSnap;
    int m_nRegionEntries;   // region entries seen, with the last record's values
    int m_nRegionValue[3];

private:
    OBJID m_idInteractRole = 0;
    std::vector<DWORD> m_vecMercenary;
    std::vector<CItem*> m_vecStore[2];
    CSyndicateManager m_objSynMgr;
    std::set<OBJID> m_setBoundRole;
    std::set<CPlayer*> m_setPet;
};

extern CHero g_objHero;

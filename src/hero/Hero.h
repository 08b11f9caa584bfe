// The player's own character: the one role that the user drives. A static
// object, never allocated from the role heap.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "hero/VipInfo.h"
#include "role/Player.h"
#include "social/FriendInfo.h"
#include "social/SyndicateManager.h"

class CItem;

// A member of the hero's team.
struct CTeamMemberInfo {
    OBJID idRole;
    DWORD dwMaxLife;
    DWORD dwLife;
};

// A member of the hero's family list.
struct CFamilyMemberInfo {
    OBJID idRole;
    char szName[16];
};

// The hero's PK mode, 0..4 (3 changes the focus search).
extern int g_nPkMode;

class CHero : public CPlayer {
public:
    CHero();
    ~CHero() override;

    // Empties the hero's per-login state before a new account login.
    void Reset();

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
    // The first store's capacity word (131 for the store of counsellor candidates).
    DWORD GetStorageCapacity() const { return m_dwStorageCapacity; }
    void SetStorageCapacity(DWORD dw) { m_dwStorageCapacity = dw; }
    int GetStorageAmount(int nStore) const;
    CItem* GetStorageItemByIndex(int nIndex, int nStore);
    void ClearStorage();
    // Moves or uses a store item.
    int UseItemFromStorage(OBJID idRole, int nKind, int nPosition, int nValue);
    // Sends a shop purchase; the result of the sending.
    int BuyShopItem(DWORD idItemType, DWORD dwValue, int nShop, int nMode);

    // Relations (friend lists 0 and 1, team, family, noted roles).
    void AddFriend(const CFriendInfo& info, int nList);
    void ClearFriends();
    int GetFriendAmount(int nList) const;
    const CFriendInfo* GetFriendByIndex(int nIndex, int nList) const;
    const CFriendInfo* GetFriend(OBJID idRole, int nList) const;
    const CFriendInfo* GetFriendByName(const char* pszName, int nList) const;
    void AddTeamMember(const CTeamMemberInfo& info) { m_vecTeam.push_back(info); }
    void ClearTeam() { m_vecTeam.clear(); }
    int GetTeamMemberAmount() const { return static_cast<int>(m_vecTeam.size()); }
    const CTeamMemberInfo* GetTeamMember(OBJID idRole) const;
    void AddFamilyMember(const CFamilyMemberInfo& info) { m_vecFamily.push_back(info); }
    void ClearFamily() { m_vecFamily.clear(); }
    const CFamilyMemberInfo* FindFamilyMember(OBJID idRole) const;
    // Bit 0 friend list, bit 1 the second list, 32 the partner's name; 0 for null.
    DWORD GetRelationBits(CRole* pRole) const;
    void SetPartnerName(const char* pszName);
    void AddNotedRole(OBJID id) { m_vecNoted.push_back(id); }
    BOOL IsNotedRole(OBJID id) const;
    // Removes the id; when it was there posts 1131 (data 2) and 4122 (the id).
    void DelNotedRole(OBJID id);
    // The hero's own creature roles.
    CPlayer* GetPetById(OBJID id);
    // Follows and attacks the role.
    void FollowAttack(CRole* pRole, int nA, BOOL bB, BOOL bC);
    OBJID GetFollowAttackTarget() const { return m_idFollowAttack; }
    // Clears the pending list and its counters.
    void ResetPendingList();
    int GetPendingResets() const { return m_nPendingResets; }
    // The cell the server last confirmed for the hero.
    void SetServerPos(int nPosX, int nPosY, int /*nFlag*/) { m_posServer = CMyPos{nPosX, nPosY}; }
    CMyPos GetServerPos() const { return m_posServer; }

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
    DWORD m_dwStorageCapacity = 0;
    std::vector<CFriendInfo> m_vecFriend[2];
    std::vector<CTeamMemberInfo> m_vecTeam;
    std::vector<CFamilyMemberInfo> m_vecFamily;
    std::vector<OBJID> m_vecNoted;
    char m_szPartnerName[16] = {};
    OBJID m_idFollowAttack = 0;
    int m_nPendingResets = 0;
    CMyPos m_posServer{0, 0};
    std::set<OBJID> m_setBoundRole;
    std::set<CPlayer*> m_setPet;
};

extern CHero g_objHero;

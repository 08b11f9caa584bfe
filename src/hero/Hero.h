// The player's own character: the one role that the user drives. A static
// object, never allocated from the role heap.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/MyData.h"
#include "effects/BgMusicManager.h"
#include "hero/CombieSkill.h"
#include "hero/HeroCasino.h"
#include "hero/HeroGrade.h"
#include "hero/HeroItems.h"
#include "hero/TargetSelector.h"
#include "effects/RoleNumberView.h"
#include "hero/HeroServerValues.h"
#include "hero/VipInfo.h"
#include "items/CoolingTimer.h"
#include "items/DepotMoney.h"
#include "hero/DialogLineList.h"
#include "social/Bulletin.h"
#include "hero/HeroCasino.h"
#include "items/ItemList.h"
#include "platform/data/ClientDataRecords.h"
#include "role/Player.h"
#include "hero/MapItemNote.h"
#include "hero/RoseRecord.h"
#include "hero/SpeechDecoration.h"
#include "hero/StatusIconTable.h"
#include "hero/StallSiteRecord.h"
#include "social/FriendInfo.h"
#include "social/RoleListInfo.h"
#include "social/ProfessionTable.h"
#include "social/SyndicateManager.h"
#include "social/Team.h"
#include "views/HeroComeGoSetting.h"
#include "views/HeroDepot.h"

class CItem;
class CHeroWeaponSkill;
class CMagic;
class CLifeSkill;
class CPet;
struct PetDetailRecord;
struct CastlePlacement;
class IGame3DEffect;
struct ScriptTriggerInfo;

constexpr int _MAX_EQUIPMENT = 34;
constexpr int _HERO_EFFECT_AMOUNT = 4;

// A trigger that may not be queued again until its cool-down has passed.
struct TRIGGER_CD {
    DWORD idTrigger;
    DWORD dwBeginTime;
    DWORD dwCoolDown;
};

// A player the automatic team functions approached, with the time it expires.
struct CInvitedRecord {
    OBJID idRole;
    DWORD dwExpire;
};

// A member of the hero's family list.
struct CFamilyMemberInfo {
    OBJID idRole;
    char szName[16];
    WORD usRank = 0;      // 100, 50, 10 or 0
    BOOL bFront = FALSE;  // listed first
    DWORD dwValue = 0;    // the family id the member message gives
    int nState = 0;       // 1 the hero, 4 another member
    int inviteMark = 0;   // picked in the invitation window
    int inviteMark2 = 0;  // invited
};

// A family the hero was told about: its key; the rest is for the dialogs.
struct CFamilyInfoRecord {
    DWORD idKey = 0;
    BYTE ucData[60] = {};
};

// A family invitation: two names, a value and the inviting role.
struct CFamilyInvite {
    char szName[16] = {};
    char szName2[16] = {};
    DWORD dwValue = 0;
    OBJID idInviter = 0;
};

// The hero's PK mode, 0..4 (3 changes the focus search).
extern int g_nPkMode;

// A syndicate as the hero knows it: its name and its relation to the hero
// (1 and 3 friendly, 2 hostile).
struct CSynRecord {
    DWORD idSyn;
    char szName[32];
    int nRelation;  // 1 own, 2 and 3 the two lists, 4 a syndicate the hero left
    DWORD idList1[5];
    DWORD idList2[5];
};

// Type ids 729098, 729099 and 729100.
BOOL IsSpecialBagType(DWORD idType);

class CHero : public CPlayer {
public:
    CHero();
    ~CHero() override;

    // Per-login state: Init gives the login-screen state (also run by Reset);
    // Reset empties the hero and its neighbours' hero-side state.
    void Init();
    void Reset();
    // Set on the way back from the game to the login state of the same account.
    void SetReenter(BOOL bReenter) { m_bReenter = bReenter; }
    BOOL IsReenter() const { return m_bReenter; }
    // The title strip of the game frame: a text at a place and width in a text
    // and a background colour; kept for the frame's drawing.
    struct TitleStrip {
        char szText[256];
        int nX, nY, nWidth;
        DWORD dwColor, dwBackColor;
    };
    void ShowTitleStrip(const char* pszText, int nX, int nY, int nWidth, DWORD dwColor, DWORD dwBackColor);
    const TitleStrip& GetTitleStrip() const { return m_titleStrip; }

    // Role drawing settings of "ini/common.ini" [RoleOption], read once on
    // first use (the hero is built before the client folder is known); a
    // missing key keeps its default.
    static int GetNameOffset() { return EnsureRoleOptions(), s_nNameOffset; }
    static int GetFlyOffset() { return EnsureRoleOptions(), s_nFlyOffset; }
    static int GetFlyOffsetAdjust() { return EnsureRoleOptions(), s_nFlyOffsetAdjust; }
    static void ReadRoleOptions();

    // Operations of the role tree the hero replaces.
    using CPlayer::Show;
    void Show(int nParam) override;
    void Process(int nParam) override;
    int SetCommand(const CommandInfo* pCmd, int nQueueOnly) override;
    BOOL ProcessCommand() override;
    int OnFlagChange(int nFlag, BOOL bSet) override;
    void OnPosChange(CMyPos posOld, CMyPos posNew) override;
    void OnTimer(int nType) override;
    void SetStatus(DWORD dw0, DWORD dw1, DWORD dw2, DWORD dw3) override;
    // After more than one jump the server is told (2241 mode 3), with
    // bNotify also the interface (4044); then the role's own reset.
    int ResetJump(int bNotify) override;
    int ExecTrigger(int idTrigger, int nIndex, int nExtra) override;
    // The hero's trigger word (cleared when a hiding script does not run).
    void SetTriggerWord(DWORD dwWord) { m_dwTriggerWord = dwWord; }
    DWORD GetTriggerWord() const { return m_dwTriggerWord; }
    DWORD m_dwTriggerWord = 0;
    void ClearTrigger() override;
    int PlayScript(const char* pszName, int nBlock, int nExtraA, int nExtraB) override;
    void EndScript(int bForce, int nValue) override;
    // The old-id/new-id change notice of the link id.
    void OnCellObjectChange(OBJID idOld, OBJID idNew) override;
    void OnLinkIdChange(OBJID idOld, OBJID idNew) { OnCellObjectChange(idOld, idNew); }
    // The object under a cell, handed to the player version (0 for the hero).
    void UpdateCellObject(int nPosX, int nPosY) override;
    void OnCellObject(int nPosX, int nPosY) { UpdateCellObject(nPosX, nPosY); }

    // Movement requests and the command gate.
    int GoTo(int nPosX, int nPosY, int nParam = 0);
    int WalkTo(int nPosX, int nPosY);
    void Jump(int nPosX, int nPosY);
    BOOL CanJumpTo(int nPosX, int nPosY);
    // The requests of a click on the world. The shell asks the gates first:
    // busy and state tests show their text (none for 0) and answer TRUE when
    // they refuse; CanMove shows 230302 and answers FALSE while a move lock is on.
    BOOL CheckBusyWithText(DWORD idText);
    BOOL CheckStateWithText(DWORD idText);
    BOOL CanMove();
    int JumpTo(int nPosX, int nPosY);
    // Puts the hero on the cell at once, centres the map view on it and
    // places the called-out creatures on free cells around it.
    void JumpToCell(int nPosX, int nPosY, int nFlag);
    // The counsellor teleport's move to the cell.
    void TeleportTo(int nPosX, int nPosY);
    // The look id of the hero's attached figure (0: none) and the two
    // teleport values; the smaller one pays for a counsellor teleport.
    DWORD GetAttachedLook() const { return m_idHeroAttached; }
    void SetAttachedLook(DWORD idLook) { m_idHeroAttached = idLook; }
    void SetTeleportValues(DWORD dwFirst, DWORD dwSecond) {
        m_dwTeleportValue[0] = dwFirst;
        m_dwTeleportValue[1] = dwSecond;
    }
    DWORD GetTeleportValue() const {
        return m_dwTeleportValue[0] < m_dwTeleportValue[1] ? m_dwTeleportValue[0] : m_dwTeleportValue[1];
    }
    DWORD m_dwTeleportValue[2] = {};
    int RunTo(int nPosX, int nPosY);
    int FlyTo(int nPosX, int nPosY);
    int MountedGoTo(int nPosX, int nPosY);
    // The hero's input lock, run lock and walk lock of the click handlers.
    BOOL m_bInputLock = FALSE;
    BOOL m_bRunLock = FALSE;
    BOOL m_bWalkLock = FALSE;
    // A selection that operate mode 15 waits for.
    BOOL HasPendingSelection() const { return m_bPendingSelection; }
    void CompletePendingSelection() { m_bPendingSelection = FALSE; }
    BOOL m_bPendingSelection = FALSE;
    // The throw status of operate mode 44.
    BOOL m_bThrowStatus = FALSE;
    // The hero's four packages, each owning its items: kind 0 the main
    // package (40 places), 1 the creature package (type class 107, 12), 2 the
    // second creature package (class 108, 6) and 3 a spare one nothing fills.
    // FindItem searches kinds 0, 2, 1, 3, then (unless skipped) the equipment.
    CItem* FindItem(DWORD idItem, bool bSkipEquipment);
    // Kinds 0 to 2; any other kind answers 0.
    CItem* GetPackageItem(int nIndex, int nPackage);
    int GetPackageAmount(int nPackage) const;
    CItemPackage* GetPackage(int nPackage) const {
        return nPackage >= 0 && nPackage < 4 ? m_pPackage[nPackage] : nullptr;
    }
    // The items of one package kind as a window shows them: 0 the first
    // creature package, 1 the roster's creature items, 2 and 3 the first
    // store (2 counted only at capacity 50 or 110), 4 the browsed booth's
    // eggs (type 107xxxxx), 5 the eggs of the kind-5 list, 6 the remote
    // booth's eggs by position, 8 the depot's first list (7 holds nothing).
    int GetItemAmountIn(int nKind);
    // The summed amounts of the bag items of an item type.
    int GetItemAmount(DWORD idType);
    CItem* GetItem(int nIndex, int nKind);
    CItem* FindItemIn(DWORD idItem, int nKind);
    // The list of kind 5 of the package-kind lookups.
    CItemList& GetKind5ItemList() { return m_lstKind5Item; }
    CItemList m_lstKind5Item;
    // Sorts a package in an order (0, 1 or 2): by type, then by id.
    void SortPackage(int nOrder);
    // Non-zero when the item's creature may be called out automatically now
    // (a creature item of level band 10 or more).
    int CanAutoCallPet(CItem* pItem);
    static int GetPackageCapacity(int nPackage);
    // Files an item in the package of its use class (0, 1 or 2; another use
    // class adds nothing). 0 when the package refused it: the caller keeps it.
    int AddPackageItem(CItem* pItem, bool bNotify, bool bCheckStack);
    // Takes the item out of the packages (or the pending items); destroy
    // deletes it, otherwise the caller owns it. 0 when it was nowhere.
    int DelPackageItem(DWORD idItem, bool bDestroy);
    // Empties the booth and deletes every package, equipment and hand item.
    void ClearPackages();
    // Sorts the creature package: 0 by id, 1 by creature grade, 2 by amount
    // limit, each highest first.
    void SortCreaturePackage(int nMode);
    int CountItemsOfType(DWORD idType);
    BOOL HasFullExpBall();
    // The best role-data score among the hero's items of a sort that its
    // profession may wear (worn and in the main package).
    int GetBestItemScore(int nSort);
    BOOL HasWeaponKind562();
    int GetWeaponValue();
    // The chat effect to use: 1 for the current one, 0 for one chosen from
    // the main package (nothing chosen: index and id untouched).
    BOOL ChooseChatEffect(int& nIndex, DWORD& idItem);
    DWORD m_idChatEffectItem = 0;
    // The guard mark: the tick a guard item came into the main package, 0 without one.
    DWORD GetGuardMark() const { return m_dwGuardMark; }
    DWORD m_dwGuardMark = 0;
    // Posts 1311 with every filed item's id while set.
    BOOL m_bLogItems = FALSE;
    // Items the server announced that wait for their place; deleted when
    // DelPackageItem destroys them.
    std::vector<CItem*> m_vecPendingItem;
    // The single-item holders of the feature dialogs; each owns its item.
    void SetHandItem(CItem* pItem) {
        if (pItem) m_pHandItem = pItem;
    }
    CItem* GetHandItem() const { return m_pHandItem; }
    void ClearHandItem();
    void SetHolderItem1(CItem* pItem, const BYTE* pRecord);
    CItem* GetHolderItem1() const { return m_pHolderItem[0]; }
    const BYTE* GetHolderRecord1() const { return m_ucHolderRecord; }
    void ClearHolderItem1();
    void SetHolderItem2(CItem* pItem) {
        if (pItem) m_pHolderItem[1] = pItem;
    }
    CItem* GetHolderItem2() const { return m_pHolderItem[1]; }
    void ClearHolderItem2();
    void SetHolderItem3(CItem* pItem) {
        if (pItem) m_pHolderItem[2] = pItem;
    }
    CItem* GetHolderItem3() const { return m_pHolderItem[2]; }
    void ClearHolderItem3();
    CItem* m_pHandItem = nullptr;
    DWORD m_dwHandValue[2] = {};
    char m_szHandText[2][16] = {};
    CItem* m_pHolderItem[3] = {};
    BYTE m_ucHolderRecord[32] = {};
    DWORD m_dwHolderValue[3] = {};
    // The look each equipment part last took (0 armour, 1 weapon, 2 shield,
    // 3 mount) for the hero (0) and its holy spirit (1): a type id or 0.
    void RefreshEquipLook(int nPart, int bSpirit, DWORD idType);
    DWORD GetEquipLook(int nPart, int bSpirit) const { return m_idEquipLook[nPart & 3][bSpirit ? 1 : 0]; }
    DWORD m_idEquipLook[4][2] = {};
    // Every container of the hero owns the items it holds: the stores, the
    // trade, the slots and lists take an added item into the hero's pool (the
    // packages and equipment positions delete their own). ReleaseItem deletes
    // a pool item and forgets it in every container; an item the pool does
    // not hold is only forgotten.
    void AdoptItem(CItem* pItem);
    void ReleaseItem(CItem* pItem);
    // Hands a pool item over to another owner (it stays where it is).
    void ForgetItem(CItem* pItem) { m_setItemPool.erase(pItem); }
    BOOL OwnsItem(const CItem* pItem) const { return m_setItemPool.count(const_cast<CItem*>(pItem)) != 0; }
    // Positions 1 to 34 (11, 16 to 19 and 30 keep nothing); the position
    // owns its item. The old item is the caller's.
    void SetEquipment(int nPosition, CItem* pItem);
    // The position (1 to 34) holding that id; 0 when none.
    int FindEquipmentPosition(DWORD idItem) const;
    CItem* FindEquipment(DWORD idItem) const {
        const int nPosition = FindEquipmentPosition(idItem);
        return nPosition ? m_pEquipment[nPosition - 1] : nullptr;
    }
    // Who may wear the item: side 0 the hero, 1 its holy spirit.
    BOOL CanWear(CItem* pItem, int nSide);
    BOOL CanEquipAt(DWORD idItem, int nPosition, int nSide);
    // Of two positions an item fits: the empty one, else the one whose item
    // has the lower required level, else b when its quality is lower, else a.
    int ChoosePosition(int nPositionA, int nPositionB);
    // The position an equipment sort maps to for a side; 0 when none.
    int EquipPositionOf(int nSort, int nSide);
    // The sprite look of position 10 (255: none).
    void SetSpriteLook(int nSprite);
    int GetSpriteLook() const { return m_nSpriteLook; }
    // While not 0 the hero may not set up a booth.
    DWORD m_dwBoothBlock = 0;
    // The money of the depot whose window is open.
    CDepotMoney& GetDepotMoney() { return m_objDepotMoney; }
    // Drops money on a free cell next to the hero; FALSE with the refusal shown.
    BOOL DropMoney(DWORD dwAmount, int nMouseX, int nMouseY);
    // The exp-ball target flag (1: the companion spirit).
    int GetExpBallTarget() const { return m_nExpBallTarget; }
    void SetExpBallTarget(int nTarget) { m_nExpBallTarget = nTarget; }
    CHeroItemValues& GetItemValues() { return m_objItemValues; }
    // The attached creatures (unique item ids) and the magics they lend the
    // hero. RemoveAttachedPet takes the last entry of the id.
    void AddAttachedPet(DWORD idItem);
    void RemoveAttachedPet(DWORD idItem);
    // Whether the item is attached, and its index.
    BOOL FindPetId(DWORD idItem, int* pIndex = nullptr) const;
    // Their number and the item id at an index (0 outside; an index outside
    // a non-empty list is logged).
    int GetPetIdAmount() const { return static_cast<int>(m_vecAttachedPet.size()); }
    DWORD GetPetRoleByIndex(int nIndex) const;
    // The attached creature of the item lends the hero copies of its magics
    // the hero does not know, except those of use flag 8 or click sort 1.
    void LendPetMagics(DWORD idItem);
    CMagic* GetLentMagic(DWORD idMagicType) { return GetSecondMagic(idMagicType); }
    int GetLentMagicAmount() const { return static_cast<int>(m_vecSecondMagic.size()); }
    void ClearLentMagics();
    // Clears the lent magics, then lends those of every attached creature.
    void RebuildLentMagics();
    // The owner of another player's creature, by creature id.
    void SetPetOwner(OBJID idPet, OBJID idOwner) { m_mapPetOwner[idPet] = idOwner; }
    OBJID GetPetOwner(OBJID idPet) const;
    // The hero's creature role carried by that item (list 0 called out, 1 roster).
    CPlayer* FindPetRoleByItemId(DWORD idItem, int nList);
    // The stores (HeroStores.cpp): store A is the open store of a kind,
    // store B the second store (kind 10), the own store the countdown items
    // that the creature store of kind 70 fills. Kind 10 selects store B,
    // any other kind store A.
    // Opens a store (capacity -1: the store's default) and asks for its
    // contents; an owner out of view only gets the query unless noQuery.
    void OpenStore(OBJID idOwner, int nKind, int nCapacity, bool bNoQuery);
    // The hero as owner empties the own store and gives it the own-store
    // limit as capacity; every call asks for the contents.
    void OpenOwnStore(OBJID idOwner, int nKind);
    void QueryOwnStore();
    void QueryStore(int nKind);
    int GetOwnStoreCapacity() const { return m_nOwnStoreCapacity; }
    // Empties a store, deleting the hero's items; no kind: both stores.
    void ClearStorage(int nKind);
    void ClearOwnStore();
    // The item joins the store and the hero's items; a hatching store takes
    // the values of the creature package's item of that id.
    void AddStoreItem(CItem* pItem, int nKind);
    // Deletes the store's item of that id, posting 1905, 0 when notified.
    BOOL DelStoreItem(DWORD idItem, int nKind, BOOL bNotify = TRUE);
    int GetStoreKind() const { return m_nOpenStoreKind; }
    // The VIP background and grid of the keeper's store window; nothing sets it yet.
    BOOL IsVipInteraction() const { return m_bVipInteraction; }
    BOOL m_bVipInteraction = FALSE;
    void SetOpenStoreKind(int nKind) { m_nOpenStoreKind = nKind; }
    // The two requests of store 90; nothing for another kind.
    int SendStore90Request(DWORD dwValue);
    int SendStore90Pair(DWORD a, DWORD b);
    // A package creature into the own store while it has room.
    int StoreCreature(OBJID idItem);
    // A package item into the store of the kind: 0 refused, the monopoly
    // value 2 or 3 refused by it, else 1 (sent or not, the store refreshes).
    int CheckInItem(OBJID idItem, int nKind);
    // A store item back into the package; FALSE when the store lacks it or
    // the unlock prompt came instead.
    BOOL MoveStoreItemToPackage(OBJID idItem, int nKind, DWORD dwValue);
    void AddOwnStoreItem(CItem* pItem);
    CItem* GetOwnStoreItem(DWORD idItem);
    BOOL DelOwnStoreItem(DWORD idItem);
    BOOL CheckOutOwnStoreItem(OBJID idItem);
    int GetStorage2Amount() const { return static_cast<int>(m_vecOwnStore.size()); }
    CItem* GetStore2ItemByIndex(int nIndex);
    // Counts the own store's items down (every frame).
    void ProcessTimedItems();
    // The store places of the VIP value and of the store-limit value added.
    int GetStoreLimitSum() const;
    int GetOwnStoreLimit() const { return m_nOwnStoreLimit; }
    void SetOwnStoreLimit(int nLimit) { m_nOwnStoreLimit = nLimit; }
    BOOL IsOwnStoreFull() const { return GetStorage2Amount() >= m_nOwnStoreLimit; }
    static constexpr int kOwnStoreKind = 70;
    // Lets an owner out of view open its store; the hero value that the
    // store-limit table reads beside the VIP value.
    BOOL m_bStoreFlag = FALSE;
    int m_nStoreLimitValue = 0;
    // The item of that id in one place (0 packages, 1 viewed creature items,
    // 2 and 3 stores, 4 viewed booth, 5 trade partner's side, 6 remote booth).
    CItem* GetItemIn(DWORD idItem, int nPlace);
    // The second equipment set.
    CItem* FindItemInSecondSet(DWORD idItem);
    void AddSecondSetItem(CItem* pItem);
    // The auction record: its item, two values and two names.
    CItem* GetAuctionItem() const { return m_pAuctionItem; }
    void SetAuctionItem(CItem* pItem);
    void ClearAuction();
    DWORD m_dwAuctionValue[2] = {};
    std::string m_strAuctionName[2];
    // The hatching slot and the hatching list.
    CItem* GetHatchItem() const { return m_pHatchItem; }
    void SetHatchItem(CItem* pItem);
    void AddHatchListItem(CItem* pItem);
    int GetHatchListAmount() const { return static_cast<int>(m_vecHatchList.size()); }
    // The viewed player's creature items: an item of the same id is replaced.
    void SetViewedBstItem(CItem* pItem);
    CItem* FindViewedBstItem(DWORD idItem);
    // The trade record.
    CTrade& GetTrade() { return m_objTrade; }
    void AddTradeRequest(OBJID idRole);
    BOOL HasTradeRequest(OBJID idRole) const;
    void SetTradeOpen(BOOL bOpen);
    void ResetTrade();
    void AddOtherTradeItem(CItem* pItem);
    BOOL DelTradeItem(DWORD idItem);
    CItem* FindOtherTradeItem(DWORD idItem);
    // The trade requests and the updates of the trade message (HeroTrade.cpp).
    int ApplyTrade(CRole* pRole);
    int AcceptTrade();
    int ConfirmTrade();
    // Refused with text 100039 when the hero has less; posts 1009 and 1004.
    void AddTradeMoney(DWORD dwAmount);
    void AddTradeEMoney(DWORD dwAmount);
    void OpenTrade(OBJID idPartner);
    void AddTradeRequester(OBJID idRole);
    void SetPartnerMoney(DWORD dwAmount);
    void SetPartnerEMoney(DWORD dwAmount);
    void SetTradeMoney(DWORD dwAmount);
    void OnPartnerConfirm();
    // The hero's offered item goes back to its package.
    void RemoveTradeItem(DWORD idItem);
    void AddPartnerItem(CItem* pItem);
    DWORD GetPartnerMoney() const { return m_objTrade.dwOtherMoney; }
    DWORD GetPartnerEMoney() const { return m_objTrade.dwOtherEMoney; }
    const char* GetPartnerName() const { return m_objTrade.strPartnerName.c_str(); }
    const char* GetRequesterName() const { return m_objTrade.strRequesterName.c_str(); }
    CItem* GetMyTradeItem(int nIndex) const;
    int GetOtherTradeItemAmount() const { return m_objTrade.GetOtherItemAmount(); }
    CItem* GetOtherTradeItem(int nIndex) const;
    CItem* GetOtherTradeItemById(DWORD idItem) { return FindOtherTradeItem(idItem); }
    // The marked places of the map.
    // At most MAX_MAP_MARKS records: the oldest goes first.
    enum { MAX_MAP_MARKS = 1000 };
    void AddMapMark(const CMapMarkRecord& record);
    // The record of that id takes the record kind, values, text and value 68.
    void UpdateMapMark(OBJID id, WORD usKind, const DWORD (&dwValue)[4], const char* pszText, DWORD dwValue68);
    CMapMarkRecord* FindMapMark(OBJID id);
    void DelMapMark(OBJID id);
    int GetMapMarkAmount() const { return static_cast<int>(m_vecMapMark.size()); }
    void ClearMapMarks() { m_vecMapMark.clear(); }
    // Releases every pool item and empties the containers above.
    void ClearItemContainers();
    // Uses a package item on a role (0: the hero itself); 0 when a check
    // refused (HeroItemUse.cpp).
    int UseItem(OBJID idItem, OBJID idTarget);
    // The items chosen for the next operation (the item's id and type).
    void SetUseItem(OBJID idItem, DWORD dwType) { m_mapUseItem[idItem] = dwType; }
    const std::map<OBJID, DWORD>& GetUseItems() const { return m_mapUseItem; }
    // Whether a consumable's target bits accept the role (0: the hero).
    BOOL CanUseOnTarget(const CItem& item, OBJID idTarget);
    BOOL CanPlaceNearHero(const CItem& item);
    // Drops a package item on the cell next to the hero towards the screen
    // point (or the cell), else on a free neighbour; 0 when refused.
    int DropItem(OBJID idItem, POINT ptScreen);
    int DropItem(OBJID idItem, int nCellX, int nCellY);
    // Sends the teleport request of a memory stone.
    int UseMemoryStone(OBJID idItem);
    // Buys an amount of a type from a shop (0: the open one, 99999: the
    // special shop) with a payment mode (2: the second currency).
    int BuyItemEx(DWORD idType, DWORD dwAmount, DWORD idShop, int nMode);
    // The restore timers a potion starts, and the life it has still to give.
    DWORD m_dwLifeRestoreTick = 0;
    DWORD m_dwManaRestoreTick = 0;
    DWORD m_dwPendingLife = 0;
    // Asks the server to combine the stack of idItem with the stack of idOther.
    void CombineItems(OBJID idItem, OBJID idOther);
    // Item requests sent after their checks; 0 when one refused.
    int EquipItem(int nPosition, OBJID idItem);
    int UnequipItem(int nPosition);
    // Sells a package item to the open shop.
    int SellItem(OBJID idItem);
    // Buys one item of the type from the open shop.
    int BuyItem(DWORD idType);
    int SplitItem(OBJID idItem, int nAmount);
    int UseOnTarget(OBJID idItem, OBJID idTarget);
    // Data-array action 4 for a whole equipment and a shooting star or dragon heart.
    int UpgradeEquipLevel(OBJID idItem, OBJID idStone);
    // Plain senders (nothing for an id of 0, or for 2043 either value 0).
    // Item action 14: the repair of an item at a character (the value 2 at a market).
    int RepairItem(OBJID idItem, DWORD dwData, OBJID idRole);
    // Item action 53: the special repair of the broken item with its ore (0:
    // none) at the smith.
    int SpecialRepair(OBJID idItem, DWORD idOre, OBJID idSmith);
    int SendItemAction27(OBJID id, DWORD dwData);
    int SendItemAction122(OBJID id);
    // The item operation of the letter quiz: action 114, or 118 with flag 1.
    int SendItemOp(OBJID id, int nFlag);
    // Data-array action 2: the equipment and the dragon pearl that raises its quality.
    int ImproveEquipQuality(DWORD idItem, DWORD idPearl);
    // Data-array action 3: an item and the material or soul stone it takes.
    int InlaySoulStone(DWORD idItem, DWORD idMaterial);
    // Data-array actions 5 and 6: the equipment with a gem or a soul stone.
    int SmeltGem(DWORD idItem, DWORD idGem);
    int SmeltSoul(DWORD idItem, DWORD idStone);
    // Data-array action 7: the equipment and the material its alchemy value takes.
    int Alchemy(DWORD idItem, DWORD idMaterial);
    int SendItem2043(DWORD a, DWORD b, DWORD c);
    int SendItem2043Locked(DWORD a, DWORD b, DWORD c);
    int SendItem2043Act5(DWORD a, DWORD b);
    int SendItem2043Act6(DWORD a, DWORD b);
    int SendItem2043Act7(DWORD a, DWORD b);
    // The identity-card number looked up in the egg store (1117 action 9); 0 sends nothing.
    int SendIdCardQuery(OBJID id);
    int RequestHatchStore();
    // The hero's routine of trigger events 2010, 2020, 2030 and 2040: the
    // map entry of the four professions carries out the staged map change.
    void RunEventRoutine(DWORD) { ChangeMap(); }
    // 2 when the tokens may pay and cover the amount; else 1 when the magic
    // stones do; else 0 (the hero cannot pay).
    int CheckMoney(DWORD dwAmount, BOOL bAllowSecond) const;
    DWORD GetPoints() const { return m_dwPoints; }
    DWORD m_dwPoints = 0;
    // The wood the item bag shows.
    DWORD m_dwWood = 0;
    // The hook run each time the item bag is shown; it does nothing.
    void OnBagShown() {}
    // The hero depot's lock flag.
    BOOL m_bDepotLock = FALSE;
    // The map test of the click and cursor code: TRUE where the hero may
    // attack players whatever its PK mode.
    BOOL IsPkAllowedMap() const { return m_bPkAllowedMap; }
    BOOL m_bPkAllowedMap = FALSE;
    // The player name that the hover cursor marks with "interface017".
    std::string m_strHoverMarkName;
    // Requests of the operate modes to a clicked role.
    void Court(CRole* pRole);
    // The talk request (message 2031) to a non-player role.
    void TalkToNpc(OBJID idRole, int nParam);
    // Both recorded in m_vecClickRequest.
    void FlowerRequest(OBJID idRole);
    void StoneRequest(OBJID idRole);
    // Team and family messages of a click: the action with the target's id.
    BOOL SendTeamMsg(int nAction, OBJID idTarget);
    int SendFamilyMsg(int nAction, OBJID idTarget);
    // Message 2031 action 3 that removes a map role.
    void RemoveMapRole(OBJID idRole);
    // The click requests no message carries yet, newest last (kind, role
    // id): 17 flowers, 31 stone.
    std::vector<std::pair<int, OBJID>> m_vecClickRequest;
    // The name check of a friend request: TRUE when the name is one the hero knows.
    BOOL IsKnownName(const char* pszName) const { return pszName && m_setKnownName.count(pszName) != 0; }
    std::set<std::string> m_setKnownName;
    // The target selector's guide marker moves to a role (beginner steps).
    void MoveGuideMarker(OBJID idRole) { m_idGuideMarker = idRole; }
    OBJID m_idGuideMarker = 0;
    // The booth role of the hero's own booth.
    OBJID m_idOwnBooth = 0;
    // The user information's PK value, the nobility status and its skill.
    int m_nPkValue = 0;
    BOOL m_bNobilityStatus = FALSE;
    DWORD m_idNobilitySkill = 0;
    void FollowFormation(OBJID idLeader, int nDir);
    void FollowTeamLeader();
    int Stand();
    int DoAction(int nAction, CRole* pTarget);
    int FaceRole(CRole* pTarget);
    void FaceCell(int nPosX, int nPosY);
    void RequestServerMove(int nPosX, int nPosY, int nMode);
    void StartServerMove(int nPosX, int nPosY);
    using CRole::SetCellPos;
    void SetCellPos(int nPosX, int nPosY, BOOL bMoveFirst);
    int CheckMapExit();
    // The energy one jump costs: in the air by the jump skill's level, on the
    // ground the current map's jump cost.
    int GetJumpCost();
    // The most jumps in a row the jump skill allows (0 without the skill).
    int GetJumpLimit();
    // The jump skill: the first of the hero's magics of kind 100, or null.
    CMagic* GetJumpSkill();
    // The smaller of energy and energy limit.
    int GetUsableEnergy() const { return m_nEnergy < m_nEnergyLimit ? m_nEnergy : m_nEnergyLimit; }

    // Action guards and holds.
    BOOL CheckNotJumping();
    BOOL IsInConfirmEvent();
    BOOL CheckConfirmEvent(DWORD idText);
    void SetActionLock(DWORD dwTime);
    BOOL CheckActionLock(DWORD idText);
    BOOL CheckEventMap(DWORD idText);
    BOOL CheckScriptRunning(DWORD idText);
    BOOL IsStatus14Set() const { return TestStatusBit(14); }
    BOOL IsMagicBusyOrSpecial() const { return m_bMagicBusy || m_nSpecialMode != 0; }
    BOOL CheckActStatus();
    BOOL CanAct();
    void Hold(DWORD dwTime);
    BOOL IsHeld();
    void BeginReleaseWait();
    void SetReleaseCell(int nPosX, int nPosY) { m_posRelease = CMyPos{nPosX, nPosY}; }
    void ProcessReleaseWait();
    // Shows game text n on the system channel; 0 shows nothing.
    static void ShowRefusal(DWORD idText);

    // Script triggers.
    BOOL CanExecTrigger();
    BOOL IsEndRequestTrigger(DWORD idTrigger);
    void ProcessTrigger();
    void SendScriptStep(WORD usStep);
    void SendScriptValue();
    void SendScriptEnd();
    void ResetScriptIndex();
    void ExecXiuzhenTrigger(CRole* pRole);
    void SetTriggerReplaced(BOOL b) { m_bTriggerReplaced = b ? 1 : 0; }
    BOOL IsTriggerReplaced() const { return m_bTriggerReplaced; }


    // The frame step and its hooks.
    void ProcessDeathTimers();
    void ProcessAutoMana(BOOL bForce);
    void ProcessPetSkills() {}
    void ProcessPetTarget();
    void ProcessMagicBusy();
    void ProcessMagicEnable();
    void SendSynAttrQuery();
    void ProcessMagicTarget();
    void ExpireInvited();
    // The automatic team steps (HeroTeamAuto.cpp): one join request or a
    // round of invitations a second.
    void ProcessAutoInvite();
    void ProcessAutoJoinTeam();
    void ProcessShownValues();

    // Talk and drawing.
    void Talk(const char* pszReceiver, const char* pszWords, const char* pszEmotion, DWORD dwColor, DWORD dwChannel,
              DWORD dwStyle);
    void TalkToRole(CRole* pReceiver, const char* pszWords, const char* pszEmotion, DWORD dwColor, DWORD dwChannel,
                    DWORD dwStyle);
    int RefuseRequest(int nKind, const char* pszRecordName);
    void ShowPowerChange();
    void ShowPowerDigits();
    void ProcessTips();
    void ShowCompanionLinks();

    // Texts the server leaves with the hero. Watched names 1 and 2 and the
    // look-query name (index 3): at most 15 bytes each, "" outside 1..3.
    enum { WATCHED_NAME1 = 1, WATCHED_NAME2 = 2, LOOK_QUERY_NAME = 3 };
    void SetWatchedName(int nIndex, const char* pszName);
    const char* GetWatchedName(int nIndex) const;
    // Recent private-chat partners, newest first, at most 20, a name once.
    enum { MAX_PRIVATE_TALKERS = 20 };
    void AddPrivateTalker(const char* pszName, int nFlag);
    const std::deque<std::string>& GetPrivateTalkers() const { return m_dqPrivateTalker; }
    // Notice slots 0..2: other slots are ignored (setters) or null (getters).
    void SetNoticeName(int nSlot, const char* pszText);
    void SetNoticeWords(int nSlot, const char* pszText);
    const char* GetNoticeName(int nSlot) const;
    const char* GetNoticeWords(int nSlot) const;
    // The family bulletin (at most 255 bytes); posts 1405 with 1 when the
    // hero's syndicate rank is 100, else 0. Null before the first set.
    void SetFamilyBulletin(const char* pszText);
    const char* GetFamilyBulletin() const { return m_bFamilyBulletin ? m_strFamilyBulletin.c_str() : nullptr; }
    // The bulletin as a talk on channel 2130, without sender or receiver.
    BOOL SendFamilyBulletin(const char* pszText);
    // The work text of command 1086: a text shorter than 256 bytes with "~" shown as blanks.
    void FormatName(const char* pszText);
    // A purchase request published (data-array action 96 with the six values);
    // the account lock asks for the depot password instead.
    BOOL PublishBuyRequest(DWORD dwFirst, DWORD idKind, DWORD dwPayment, DWORD dwPrice, DWORD idAttribute,
                           DWORD dwValue);
    const char* GetWorkName() const { return m_szWorkName; }
    // The records of the chat links the hero asked about, in two lists
    // (HeroLinks.cpp), and the pending link texts string action 25 tests.
    struct CLinkRecord {
        DWORD idLink = 0;
        std::string strText;
    };
    enum { MAX_LINK_RECORDS = 50 };
    void AddLinkRecord(int nList, DWORD idLink, const char* pszText);
    void DelLinkRecord(DWORD idLink);
    void SetLinkRecordText(DWORD idLink, const char* pszText);
    const CLinkRecord* FindLinkRecord(int nList, DWORD idLink) const;
    std::vector<CLinkRecord> m_vecLinkRecord[2];
    std::string m_strPendingLink;
    std::string m_strPendingLinkTarget;
    // Timed states of the hero: kind -> end time (ms).
    void SetTimedState(int nKind, DWORD dwEnd) { m_mapTimedState[nKind] = dwEnd; }
    DWORD GetTimedStateEnd(int nKind) const {
        const auto it = m_mapTimedState.find(nKind);
        return it == m_mapTimedState.end() ? 0 : it->second;
    }
    std::map<int, DWORD> m_mapTimedState;
    std::map<OBJID, DWORD> m_mapUseItem;
    // The ranking lists of string actions 130 and 131 (kind 1000 or 2000):
    // entries largest first, the page count and the ranking value.
    struct CRankingEntry {
        int nCount = 0;
        int nValueA = 0;
        int nValueB = 0;
        std::string strName;
    };
    void SetRankingList(int nKind, const std::vector<CRankingEntry>& entries, int nPages) {
        CRanking& ranking = m_ranking[nKind == 2000 ? 1 : 0];
        ranking.vecEntry = entries;
        ranking.nPages = nPages;
    }
    struct CRanking {
        std::vector<CRankingEntry> vecEntry;
        int nPages = 0;
        DWORD dwValue = 0;
    };
    CRanking m_ranking[2];
    // Asks for the ranking list of kind 1000 (string action 130) or 2000 (131).
    void QueryRanking(int nKind, DWORD dwValue);
    // Values the fame windows read (string actions 278, 279, 289).
    void SetValueA(DWORD dwValue) { m_dwValueA = dwValue; }
    void SetValueB(DWORD dwValue) { m_dwValueB = dwValue; }
    void SetTextA(const char* pszText) { m_strTextA = pszText ? pszText : ""; }
    DWORD m_dwValueA = 0;
    DWORD m_dwValueB = 0;
    std::string m_strTextA;
    struct CChallenge {
        DWORD dwData = 0;
        int nValue = 0;
        std::string strName;
    };
    void SetChallenge(DWORD dwData, int nValue, const char* pszName) { m_challenge = {dwData, nValue, pszName ? pszName : ""}; }
    CChallenge m_challenge;
    // The answer to a sparring challenge: 1 agrees, 0 refuses.
    void AnswerCombat(OBJID idChallenger, int nAccept);
    // Combat message action 5 about the challenger of a pending request.
    void SendCombatAction5(OBJID idChallenger);
    // A member's state (string action 168); nothing for a non-member.
    void SetTeamMemberState(OBJID idRole, BYTE ucState) { m_objTeam.SetMemberState(idRole, ucState); }
    // Set when the last page of the board's applicants arrived.
    BOOL m_bRecruitNotice = FALSE;
    // The scrolling notice (string actions 123-125): two values, a text, a
    // time value and when it started (seconds).
    WORD m_usNoticeValue = 0;
    DWORD m_dwNoticeValue = 0;
    std::string m_strNoticeText;
    DWORD m_dwNoticeTime = 0;
    DWORD m_dwNoticeStart = 0;
    // The 16-byte text string action 256 sets.
    char m_szShortText[16] = "";
    // The first value of the last player card the server sent.
    int m_nCardValue = 0;
    // The hero's flag byte that string action 135 sets (0 or 1).
    void SetStateFlag(BYTE ucValue) { m_ucStateFlag = ucValue; }
    BYTE GetStateFlag() const { return m_ucStateFlag; }
    BYTE m_ucStateFlag = 0;
    // The values of the hero's requests 413 and 414 still waiting for their answer.
    int m_nPendingReq413 = 0;
    int m_nPendingReq414 = 0;
    // The settings of dialog 740.
    CHeroComeGoSetting& GetComeGoSetting() { return m_objComeGo; }
    // The flag word string action 119 sets.
    void SetMarkFlag(int nFlag) { m_nMarkFlag = nFlag; }
    int GetMarkFlag() const { return m_nMarkFlag; }
    // Posts 1436 for every bag item with more than one notice, clears every
    // item's notice count, sets the notice flag and writes text 127249 on
    // channel 2005.
    void ClearBagItemMarks();
    BOOL IsItemNoticeSet() const { return m_bItemNotice; }
    // Help tips (HeroHelpTips.cpp): the active tips that SetHelpTip rebuilds
    // from the role data's records for an event's keys, the read flags the
    // help-tip dialog sets, and the flat line list of the pinned dialog.
    struct HelpTipEntry {
        std::vector<std::string> vecText;
        int nRecord;
        BOOL bRead;
    };
    enum { HELP_TIP_COUNTERS = 5 };
    int SetHelpTip(int nKeyA, int nKeyB, int nKeyC, BOOL bForce);
    void ResetHelpTips();
    void ClearHelpTipCounters();
    int SetHelpTipValue(int nValue) { return m_nHelpTipValue = nValue; }
    int GetHelpTipValue() const { return m_nHelpTipValue; }
    // Chat: an emote played from a chat line, the line's at-sign codes
    // (an at sign with two digits) removed in place, and the decoration.
    using CPlayer::PlayAction;
    int PlayAction(int nAction, CRole* pTarget);
    static void StripChatCodes(char* pszText, int nSize);
    CSpeechDecoration m_objSpeechDecoration;
    int SetHelpTipState(int nState) { return m_nHelpTipState = nState; }
    int GetHelpTipState() const { return m_nHelpTipState; }
    // While 0 only tips of condition type 0 and no map are taken.
    void SetHelpTipMapSwitch(BYTE ucOn) { m_ucHelpTipMapSwitch = ucOn; }
    BYTE GetHelpTipMapSwitch() const { return m_ucHelpTipMapSwitch; }
    int GetHelpTipCounter(int n) const { return n >= 0 && n < HELP_TIP_COUNTERS ? m_nHelpTipCounter[n] : 0; }
    void SetHelpTipCounter(int n, int nValue) {
        if (n >= 0 && n < HELP_TIP_COUNTERS) m_nHelpTipCounter[n] = nValue;
    }
    int GetTipAmount() const { return static_cast<int>(m_vecHelpTip.size()); }
    const char* GetTipText(int nTip, int nLine) const;
    int GetTipTextAmount(int nTip) const;
    int GetUnreadTipAmount() const;
    // The n-th unread entry, counting unread entries only.
    const char* GetUnreadTipText(int n, int nLine) const;
    int GetUnreadTipTextAmount(int n) const;
    // Marks the unread entries up to and including the n-th read.
    void MarkTipsRead(int n);
    const char* GetLastTipSingleText() const;
    BOOL IsTipRecordFree(int nRecord) const;
    int BuildHelpTipTexts();
    void ClearHelpTipTexts() { m_vecHelpTipText.clear(); }
    const char* GetHelpTipText(int n) const;
    int GetHelpTipTextAmount() const { return static_cast<int>(m_vecHelpTipText.size()); }
    // Whether the first record of condition type nType (above 0) holds.
    BOOL TestTipCondition(int nType);
    // With the help tips on and the condition of type n holding: the tips
    // of no event keys, and a tip waits.
    void RunHelpTip(int nType);
    // The effect of a nobility level's role-data record on the hero; flag 1
    // adds the record's second effect too. The previous level's effects go.
    void ShowNobilityEffect(int nRank, int nFlag);
    int GetShownNobility() const { return m_nShownNobility; }
    // The armour of the current spirit type's configuration.
    DWORD GetHolySpiritInfo() { return GetArmorFor(1); }
    // The hero's transformation or mount ended: its own look is shown again.
    void EndTransformation();
    // The two cooling timers of the potion groups; null for another index.
    CCoolingTimer* GetCoolingTimer(int nIndex) { return nIndex == 0 || nIndex == 1 ? &m_objCoolingTimer[nIndex] : nullptr; }
    CCoolingTimer m_objCoolingTimer[2];
    // The hero's statuses beside the set: two status timers, status values 4
    // to 7 and the value slots of single statuses by status bit (a value, a
    // second value and a time).
    struct CStatusTimer {
        DWORD dwExpire = 0;
        DWORD dwValue = 0;
    };
    void SetStatusTimerA(DWORD dwExpire, DWORD dwValue) { m_objStatusTimer[0] = CStatusTimer{dwExpire, dwValue}; }
    void SetStatusTimerB(DWORD dwExpire, DWORD dwValue) { m_objStatusTimer[1] = CStatusTimer{dwExpire, dwValue}; }
    const CStatusTimer& GetStatusTimerA() const { return m_objStatusTimer[0]; }
    const CStatusTimer& GetStatusTimerB() const { return m_objStatusTimer[1]; }
    void SetStatusValue4(DWORD dwValue) { m_dwStatusValueEx[0] = dwValue; }
    void SetStatusValue5(DWORD dwValue) { m_dwStatusValueEx[1] = dwValue; }
    void SetStatusValue6(DWORD dwValue) { m_dwStatusValueEx[2] = dwValue; }
    void SetStatusValue7(DWORD dwValue) { m_dwStatusValueEx[3] = dwValue; }
    // Values 4 to 7; 0 for another number.
    DWORD GetStatusValue(int nNumber) const {
        return nNumber >= 4 && nNumber <= 7 ? m_dwStatusValueEx[nNumber - 4] : 0;
    }
    struct CStatusSlot {
        DWORD dwValue = 0;
        DWORD dwTime = 0;
    };
    CStatusSlot& GetStatusSlot(int nBit) { return m_mapStatusSlot[nBit]; }
    // Forgets the timers, values, slots and status values of the statuses.
    void ClearStatusValues();
    // The hero's creature that has the magic (level not checked: the
    // creatures keep only their magic types); null when none.
    CPet* FindPetWithMagic(DWORD idType, DWORD dwLevel);
    CStatusTimer m_objStatusTimer[2];
    DWORD m_dwStatusValueEx[4] = {0, 0, 0, 0};
    std::map<int, CStatusSlot> m_mapStatusSlot;
    // Skills as the skill messages set them. SetMagic adds the magic of the
    // type and level or levels it ("magicup" when it rose; a missing magic
    // record logs "Not found magic: id=%d, Lev=%d").
    void SetMagic(DWORD idType, DWORD dwLevel, DWORD dwExp);
    CMagic* FindMagic(DWORD idType) { return GetMagic(idType); }
    // The hero's magics of sort 29 and of kind 2.
    int GetKind29MagicAmount();
    CMagic* GetKind29MagicByIndex(int nIndex);
    int GetFlag2MagicAmount();
    CMagic* GetFlag2MagicByIndex(int nIndex);
    // Weapon skills in three lists: type / 100 of 4, of 5, and the others.
    // A known type is updated in place.
    void SetWeaponSkill(int nType, int nLevel, int nExp);
    CHeroWeaponSkill* FindWeaponSkill(int nType);
    // Lists 1 to 3.
    int GetWeaponSkillAmount(int nList) const;
    CHeroWeaponSkill* GetWeaponSkillByIndex(int nList, int nIndex);
    void ClearWeaponSkills();
    std::deque<CHeroWeaponSkill*>& WeaponSkillList(int nType);
    std::deque<CHeroWeaponSkill*> m_deqWeaponSkill[3];
    // Forgets the weapon skills and the life skills.
    void ClearSkills();
    // A creature of the hero's creature roster (list 1).
    CPlayer* FindListedCreature(OBJID idRole);
    BOOL IsActivePet(OBJID idRole) const;
    // Re-evaluates the role standing on the hero's cell.
    // Counts the roles met.
    void RefreshCellRole(int nPosX, int nPosY);
    int GetCellRefreshCount() const { return m_nCellRefreshCount; }
    // Busy states that keep greetings of other players away.
    BOOL IsBusyB() const { return m_bBusyB; }
    BOOL IsBusyC() const { return m_bBusyC; }
    BOOL m_bBusyB = FALSE;
    BOOL m_bBusyC = FALSE;
    // Set while the companion spirit is shown beside the hero.
    BOOL m_bSpiritShown = FALSE;

    // The shared first tests of GoTo and the server moves: a move-locking status.
    BOOL IsMoveLocked();
    // TRUE while one of the stopping statuses is set.
    BOOL HasStopStatus() const { return m_bStopStatus; }
    BOOL m_bStopStatus = FALSE;

    // The magic lists as the quick-bar casts read them (the hero owns the
    // magics): the hero's own, the second list (lent by a creature) and the
    // creatures' magic records. Null for an unknown type or index.
    void InsertMagic(CMagic* pMagic, int nList);
    void ClearMagic();
    CMagic* GetMagic(DWORD idMagicType);
    // The skills whose level never rises by skill points.
    static BOOL IsUnupgradableMagic(DWORD idMagicType);
    CMagic* GetSecondMagic(DWORD idMagicType);
    CMagic* GetPetMagic(DWORD idMagicType);
    // The creature magic records by index (list 0; other lists hold none).
    int GetPetMagicAmount(int nList);
    CMagic* GetPetMagicByIndex(int nIndex, int nList);
    int GetMagicAmount();
    CMagic* GetMagicByIndex(int nIndex);
    // Magics of list kind 1 (the XP magics) and kind 3.
    int GetXpMagicAmount();
    CMagic* GetXpMagicByIndex(int nIndex);
    int GetKind3MagicAmount();
    CMagic* GetKind3MagicByIndex(int nIndex);
    // The XP magic the player took up (0 none).
    void SetXpSkill(DWORD idType) { m_idXpSkill = idType; }
    DWORD GetXpSkill() const { return m_idXpSkill; }
    DWORD m_idXpSkill = 0;
    BOOL IsClickSort11Magic(DWORD idMagicType);
    // A magic-carrying item of the hero by its key: item id, key, magic type.
    struct CMagicItemRecord {
        OBJID idItem;
        DWORD dwKey;
        DWORD idMagicType;
    };
    const CMagicItemRecord* FindMagicItem(DWORD dwKey) const;
    void AddMagicItem(const CMagicItemRecord& record) { m_vecMagicItem.push_back(record); }
    // The casts handed on, kept in order until their messages are built: the
    // role form (type, target, force, item, creature, hot key), the cell form
    // (type, x, y, item, target, creature), queued requests and the state
    // switches.
    struct CMagicRequest {
        int nKind;  // 1 role, 2 cell, 4 queued, 5 switch on, 6 switch off
        DWORD idMagicType;
        OBJID idTarget;
        int nX, nY;
        int nForce;
        DWORD idItem;
        OBJID idCreature;
        int nHotKey;
    };
    std::vector<CMagicRequest> m_vecMagicRequest;
    // The casts: on a role, on a cell, at the hero's own cell on a target.
    // 1 when a cast message went out or the hero walks into range. A sender
    // id casts for the called-out creature of that id.
    int UseMagic(DWORD idMagicType, OBJID idTarget, int bForce, int nCombineIndex, int bPass, OBJID idSender,
                 int bQuiet);
    int UseMagicEx(DWORD idMagicType, int nPosX, int nPosY, int nCombineIndex, OBJID idPlayer, OBJID idSender);
    int UseMagicAt(DWORD idMagicType, OBJID idTarget);
    // A cast of the magic type on the role, as a click would start it.
    int UseMagicOnTarget(DWORD idMagicType, OBJID idTarget) { return UseMagic(idMagicType, idTarget, 0, 0, 0, 0, 0); }
    // The cells the hero keeps apart (a cast check refuses them) and whether
    // its linked object has a current entry.
    std::vector<CMyPos> m_vecSpecialCell;
    BOOL IsSpecialCell(int nPosX, int nPosY) const {
        for (const CMyPos& pos : m_vecSpecialCell)
            if (pos.x == nPosX && pos.y == nPosY) return TRUE;
        return FALSE;
    }
    BOOL m_bLinkedEntry = FALSE;
    BOOL HasLinkedEntry() const { return m_bLinkedEntry; }
    // The shared first checks of the three casts (nForm 0 UseMagic, 1
    // UseMagicEx, 2 UseMagicAt); FALSE with its refusal shown.
    BOOL CheckCastState(int nForm, DWORD idMagicType, OBJID idTarget);
    // The target rule of a magic's target flags; a wrong-side target sets
    // the flag.
    BOOL CheckMagicTargetRule(OBJID idTarget, DWORD dwTargetFlags, int bPass, BOOL* pWrongSide);
    // The hero's side and the other side by the PK mode.
    BOOL IsOnHeroSide(CPlayer* pRole);
    BOOL IsOnOtherSide(CPlayer* pRole);
    // The target-protection check of an offensive magic (text 142550).
    BOOL CheckTargetProtection(CPlayer* pTarget);
    // A hero value that lifts the protection refusal of creature casts.
    int GetProtectionPass() const { return m_nProtectionPass; }
    int m_nProtectionPass = 0;
    // The turn to a cast cell: the hero or one of its linked roles.
    void TurnToCast(DWORD idMagicType, int nPosX, int nPosY);
    // The send step: 1022/21 or, with a combine index, 1118 action 5.
    int SendMagic(int nForm, CMagic* pMagic, OBJID idTarget, int nPosX, int nPosY, int bForce, int nCombineIndex,
                  int bPass, OBJID idSender, int bQuiet);
    void WalkToCast(int nPosX, int nPosY);
    CMyData m_dataMagicTarget;
    DWORD m_dwSort19CastTime = 0;
    DWORD m_dwMagic1051Time = 0;
    DWORD m_dwMagicAttackTime = 0;
    // Set once the hero's transformed statuses may cast (1 after Init).
    BOOL m_bTransformCast = TRUE;
    // Non-zero refuses casts silently.
    BOOL m_bCastBlock = FALSE;
    // The hero's own magic of a type, or the alias of a sort-43 magic.
    CMagic* GetMagicWithAlias(DWORD idMagicType);
    // The two global transformation flags that bar sort-67 magics.
    BOOL m_bTransformFlagA = FALSE;
    BOOL m_bTransformFlagB = FALSE;
    // TRUE on the map whose id is the number of game text 220010 (A) or
    // 220011 (B).
    BOOL IsSpecialMapA(DWORD idMap) const;
    BOOL IsSpecialMapB(DWORD idMap) const;
    // The hero's enemy record of a legion, or null.
    const DWORD* GetEnemy(DWORD idLegion) const;
    void AddEnemy(DWORD idLegion) { m_setEnemyLegion.insert(idLegion); }
    std::set<DWORD> m_setEnemyLegion;

    // Attacks: the PK permission (shows its refusal), the lock attack, the
    // pets' target step.
    BOOL CanAttack(CPlayer* pTarget, BOOL bForce);
    int StartLockAttack(CPlayer* pTarget, BOOL bForce);
    // The attack steps of the command machine: swings, ranged attacks, the
    // charge's magic attack and the lock attack's swing.
    void ProcessAttackSteps();
    void SendChargeAttack();
    void SendLockSwing();
    // The syndicates allied to the hero's: its syndicate manager's ally list.
    BOOL IsAlliedSyndicate(DWORD idSyn);
    BOOL m_bAttackStarted = FALSE;
    DWORD m_dwLastSwing = 0;
    DWORD m_dwPetTargetTime = 0;
    // The companion spirit's attack ability (a magic-ring weapon needs it).
    int m_nSpiritAttack = 0;
    // The pet item the hero sits on.
    DWORD m_idMountPet = 0;
    // Set by the server: no bestion may be called out (text 61080), and while
    // the ride block is not 0 none may be ridden (text 300323).
    BYTE m_ucPetCallBlock = 0;
    DWORD m_dwRideBlock = 0;
    // Flight: TRUE when the caller must stop because the hero flies in the
    // ride form; the landing request.
    BOOL CheckFlying();
    BOOL RequestLand();

    // The magic list: learning and levels, the groups, cool-downs by type,
    // the busy time after a cast, the enabled states and the charge-up bar.
    void AddMagic(DWORD idMagicType, DWORD dwLevel, DWORD dwExp);
    int GetKind2MagicAmount();
    CMagic* GetKind2MagicByIndex(int nIndex);
    int GetSort29MagicAmount();
    CMagic* GetSort29MagicByIndex(int nIndex);
    DWORD GetMagicColumn14(DWORD idMagicType);
    DWORD GetSort75Magic() const { return m_idSort75Magic; }
    void SetSort75Magic(DWORD idType) { m_idSort75Magic = idType; }
    DWORD GetSort76Magic() const { return m_idSort76Magic; }
    void SetSort76Magic(DWORD idType) { m_idSort76Magic = idType; }
    void SetCoolDownTime(DWORD idMagicType, DWORD dwDuration);
    void StartCoolDown(DWORD idMagicType, DWORD dwStart);
    // TRUE while cooling down, with the whole seconds left.
    BOOL IsInCoolDown(DWORD idMagicType, DWORD dwNow, DWORD* pSeconds);
    DWORD GetCoolDownTime(DWORD idMagicType) const;
    void ClearCoolDowns() { m_mapMagicCoolDown.clear(); }
    void StartMagicBusy(DWORD dwTime);
    void EndMagicBusy();
    // A magic use kept until the hero's throw ends (command 3967 casts it):
    // set flag, magic type (-1 none) and the three values the cast takes.
    struct CPendingMagic {
        int nSet = 0;
        int nType = -1;
        int nValue1 = 0, nValue2 = 0, nValue3 = 0;
    };
    void SetPendingMagic(int nSet, int nType, int nValue1, int nValue2, int nValue3) {
        m_pendingMagic = CPendingMagic{nSet, nType, nValue1, nValue2, nValue3};
    }
    const CPendingMagic& GetPendingMagic() const { return m_pendingMagic; }
    CPendingMagic m_pendingMagic;
    void ShowChargeUp();
    void ClearChargeUp() { m_bChargeUp = FALSE; }
    // The role view's state 18; 0 without a view.
    int GetTimedViewState();
    BOOL IsTeamLeader();
    struct CMagicCoolDown {
        DWORD dwStart;
        DWORD dwDuration;
    };
    std::map<DWORD, CMagicCoolDown> m_mapMagicCoolDown;
    DWORD m_dwMagicBeginTime = 0;
    BOOL m_bHasKind1Magic = FALSE;
    BOOL m_bHasKind3Magic = FALSE;
    DWORD m_idSort75Magic = 0;
    DWORD m_idSort76Magic = 0;
    BOOL m_bChargeUp = FALSE;
    DWORD m_dwChargeUpBegin = 0;
    DWORD m_dwChargeUpTime = 0;

    // Life skills: announced and levelled like magics.
    int AddLifeSkill(DWORD idType, DWORD dwLevel, DWORD dwData);
    CLifeSkill* GetLifeSkill(DWORD idType);
    int GetLifeSkillAmount() const { return static_cast<int>(m_vecLifeSkill.size()); }
    void ClearLifeSkills();
    DWORD GetLifeSkillInUse() const { return m_dwLifeSkillInUse; }
    void SetLifeSkillInUse(DWORD dwSkill) { m_dwLifeSkillInUse = dwSkill; }
    void EndLifeSkillUse();
    std::vector<CLifeSkill*> m_vecLifeSkill;
    DWORD m_dwLifeSkillInUse = 0;
    BOOL m_bLifeSkillMark = FALSE;
    void QueueMagic(DWORD idMagicType, DWORD dwKey, BOOL bCtrl, BOOL bHold, BOOL bHotKey);
    // Recorded casts.
    void SwitchStateOn(OBJID idRole);
    void SwitchStateOff(OBJID idRole);
    // The action the hero plays now (7019: an automatic action's own).
    int m_nCurrentAction = 0;
    // The target selector's role: the one that skills aim at.
    // The selected target of the target selector (the id alone: the setter
    // neither shows effects nor tells the server).
    OBJID GetTargetSelectorId() const { return m_objTargetSelector.GetTargetId(); }
    void SetTargetSelectorId(OBJID id) { m_objTargetSelector.SetTargetIdRaw(id); }
    CTargetSelector& GetTargetSelector() { return m_objTargetSelector; }
    CTargetSelector m_objTargetSelector;
    // An equipped item whose type id / 1000 modulo 1000 is 562.
    BOOL IsWearingItem562() const;
    // The called-out creature object of an item (its role id among the active creatures).
    CPet* GetPetByItemId(DWORD idItem);
    // The first three creature items of package 1 that are not of type tens
    // 98 or 99 are the creatures in use.
    void FillPetItemsInUse();
    BOOL IsPetItemInUse(const CItem* pItem) const;
    // Recorded in m_vecPetCommand.
    void CommandPet(DWORD idItem, DWORD dwCommand, int nParam) {
        m_vecPetCommand.push_back({static_cast<int>(idItem), static_cast<int>(dwCommand), nParam});
    }
    // Recorded in m_vecPetCommand.
    void RunQuickAction(DWORD idAction) { m_vecPetCommand.push_back({-1, static_cast<int>(idAction), 0}); }
    // The remaining cool-down (ms) of a creature's skill record at a tick;
    // 0 when it is ready.
    DWORD GetPetSkillCoolDown(DWORD idItem, DWORD idRecord, DWORD dwNow) const {
        auto it = m_mapPetSkillCoolEnd.find({idItem, idRecord});
        if (it == m_mapPetSkillCoolEnd.end() || static_cast<int>(it->second - dwNow) <= 0) return 0;
        return it->second - dwNow;
    }
    void SetPetSkillCoolDown(DWORD idItem, DWORD idRecord, DWORD dwEndTick) {
        m_mapPetSkillCoolEnd[{idItem, idRecord}] = dwEndTick;
    }
    std::map<std::pair<DWORD, DWORD>, DWORD> m_mapPetSkillCoolEnd;
    // The option that shows cool-downs under five seconds in red.
    BOOL m_bCoolDownWarning = FALSE;
    std::vector<std::vector<int>> m_vecPetCommand;
    DWORD m_idPetItemInUse[3] = {};
    // The hero's sound value, saved and zeroed while the window is inactive.
    int GetSoundValue() const { return m_nSoundValue; }
    void SetSoundValue(int nValue) { m_nSoundValue = nValue; }
    int m_nSoundValue = 100;
    // The main window's steps: the magic state and the carried-role link of
    // a return to the login screen, the flying sword's end, the interface
    // reset of a capture, the light effect's end time (0 none) and the
    // per-frame marks.
    // The reset of the exit clean-up (CMyShellDlg::CleanupWhenExit); nothing more is asked of it.
    void ResetMagicState() {}
    BOOL IsRidingFlySword() const { return m_bRidingFlySword; }
    void EndFlySword() { m_bRidingFlySword = FALSE; }
    BOOL m_bRidingFlySword = FALSE;
    void ClearCarriedRole() { m_idCarriedRole = 0; }
    OBJID m_idCarriedRole = 0;
    // The castle object the hero picked up to move, and the cell it came from.
    void CarryObject(OBJID idRole, CMyPos posCell) {
        m_idCarriedRole = idRole;
        m_posCarriedCell = posCell;
    }
    CMyPos m_posCarriedCell{0, 0};
    // The reset of a capture (CMyShellDlg::CaptureGuiOff); nothing more is asked of it.
    void ResetInterface() {}
    DWORD m_dwLightEffectTime = 0;
    // The interface pass's frame marks; nothing more is asked of it.
    void ShowMarks() {}
    // The castle and model placement preview under the mouse (role id
    // ID_PLACE_PREVIEW): drawn by the map's placement or as a preview role.
    void StartModelPlacement(DWORD dwCode, BOOL bByMap);
    void StartCastlePlacement(const CastlePlacement* pRecord);
    BOOL PlaceCastleRecordAt(OBJID idPlacement);
    BOOL IsPlacing(OBJID idPlacement) const { return idPlacement == m_idPlacement; }
    void FollowMouse();
    BOOL CanPlace();
    void ShowPlaceTip();
    int PlacementDone();
    int GetPlacementDir();
    void SetPlacementDir(int nDir);
    void ConfirmPlacement();
    void EndPlacement();
    BOOL HasPreviewRole();
    BOOL m_bPlaceIdle = 1;
    BOOL m_bPlaceByMap = 0;
    int m_nPlaceMode = 0;
    DWORD m_dwPlaceTipTime = 0;
    OBJID m_idPlacement = 0;
    int m_nPlaceKind = 0;
    // The five-state mode, 0 to 4.
    void CycleFiveStateMode() { m_nFiveStateMode = (m_nFiveStateMode + 1) % 5; }
    int m_nFiveStateMode = 0;
    // Cultivation: its view open flag; OpenXiuzhen shows the view when open.
    // Setting it to 1 posts 4025.
    void SetXiuzhenOpen(BOOL bOpen);
    int CheckXiuzhenOpen() const { return m_bXiuzhenOpen == 1 ? 1 : 0; }
    BOOL IsXiuzhenOpen() const { return m_bXiuzhenOpen; }
    // Fighting values: the hero's own part plus its 34 equipment positions'
    // (with each item's addition level); never below 0.
    int GetAttack() const;
    int GetDefence() const;
    int GetMagicAttack() const;
    int GetMagicDefence() const;
    int GetDodge() const { return m_nDodge < 0 ? 0 : m_nDodge; }
    float GetEquipDefence() const;
    float GetEquipMagicDefence() const;
    // The defence bonus of the hero's active effects (the effect manager sets it).
    float GetEffectDefenceBonus() const { return m_fEffectDefenceBonus; }
    int m_nOwnAttack = 0;
    int m_nOwnDefence = 0;
    int m_nOwnMagicAttack = 0;
    int m_nOwnMagicDefence = 0;
    int m_nDodge = 0;
    float m_fEffectDefenceBonus = 0.0f;
    // What the details page reads of the hero: its title, troop level,
    // cultivation points and the kind its nobility rank 3 names.
    const char* GetTitleText() const { return m_strTitleText.c_str(); }
    std::string m_strTitleText;
    int m_nTroopLevel = 0;
    int m_nCultivationPoints = 0;
    int m_nNobilityKind = 0;
    int OpenXiuzhen();
    BOOL m_bXiuzhenOpen = FALSE;
    // Sends the hero to pick up a ground item; 0 when it may not go.
    int PickUpItem(OBJID idMapItem, int nCellX, int nCellY);
    // The open trade: the items offered and the leave request.
    int GetMyTradeItemAmount() { return static_cast<int>(GetTrade().vecOwnItem.size()); }
    // Offers an item of the hero's package (the best of its sort asks first).
    void AddTradeItem(CItem* pItem);
    // Sends the leave request; m_nTradeCancels counts them.
    int CancelTrade();
    int m_nTradeCancels = 0;

    // Visual effects.
    int ShowRiseStar(int nStar);
    void ProcessRiseStar();
    void ShowRiseStarDigits();
    void ProcessEventMark();
    void SetShadowCount(int nCount);

    // What the role drawing asks of the hero.
    // TRUE in the map whose creation id is the number of game text 220010.
    BOOL IsAllLifeBarMap(OBJID idDoc) const;
    // The characters of the user's other clients, kept in step with the
    // process manager's list.
    BOOL IsOwnClientRole(OBJID idRole) const { return m_setOwnClient.count(idRole) != 0; }
    void AddOwnClientRole(OBJID idRole) { m_setOwnClient.insert(idRole); }
    void RemoveOwnClientRole(OBJID idRole) { m_setOwnClient.erase(idRole); }
    void ClearOwnClientRoles() { m_setOwnClient.clear(); }

    // The chat name lists, newest first: chat friends (50, no duplicates),
    // recent partners (20, a known one moves to the front) and the nearby
    // names. Names are kept to 15 bytes; a change outside loading posts 1018.
    struct CChatName {
        char szName[16] = "";
        BYTE ucReserved = 0;
    };
    void AddChatFriend(const char* pszName, BOOL bLoading);
    void ClearChatFriends() { m_dqChatFriend.clear(); }
    int GetChatFriendAmount() const { return static_cast<int>(m_dqChatFriend.size()); }
    const char* GetChatFriend(int nIndex) const;
    const CChatName* FindChatFriend(const char* pszName);
    void RemoveChatFriend(const char* pszName);
    void AddRecentPartner(const char* pszName, BOOL bLoading);
    void ClearRecentPartners() { m_dqRecentPartner.clear(); }
    int GetRecentPartnerAmount() const { return static_cast<int>(m_dqRecentPartner.size()); }
    const char* GetRecentPartner(int nIndex) const;
    void AddNearbyName(const char* pszName);
    void ClearNearbyNames() { m_dqNearbyName.clear(); }
    int GetNearbyNameAmount() const { return static_cast<int>(m_dqNearbyName.size()); }
    const char* GetNearbyName(int nIndex) const;
    // Reports a player's chat lines recorded since the last server time:
    // string action 30 when there are any, then command 3100 with their count.
    int ReportChatPlayer(const char* pszName);
    // "<name> <number>": string action 30 with both; FALSE when the text lacks one.
    BOOL SendNameAction(const char* pszText);
    // Green, white, red or black by the difference of the hero's level and the level.
    DWORD GetLevelColor(int nLevel) const;
    int GetHolySpiritType() const { return m_nHolySpiritType; }
    // The companion spirit's value word.
    DWORD GetSpiritValueWord() const { return m_dwSpiritValue; }
    void SetSpiritValueWord(DWORD dwValue) { m_dwSpiritValue = dwValue; }
    DWORD m_dwSpiritValue = 0;
    void SetHolySpiritType(int nType) { m_nHolySpiritType = nType; }
    // The "[PM]" and "[GM]" marks of the hero's name at login.
    // The record is kept for a switch between clients: the connection and the
    // multi-instance record stay on a return to the login screen.
    BOOL IsRecordKept() const { return m_bRecordKept; }
    void SetRecordKept(BOOL bKept) { m_bRecordKept = bKept ? TRUE : FALSE; }
    // The trade's status; 0 while the hero is in no trade.
    int GetTradeStatus() const { return m_objTrade.bOpen ? 1 : 0; }
    // While the event-block word is not 0 the hero cannot be invited to an
    // event. Nothing sets it yet: 0 after Init.
    DWORD GetEventBlock() const { return m_dwEventBlock; }
    void SetEventBlock(DWORD dwBlock) { m_dwEventBlock = dwBlock; }
    DWORD m_dwEventBlock = 0;
    void SetTradeStatus(int nStatus) { m_objTrade.bOpen = nStatus != 0; }
    BOOL IsPMName() const { return m_bPMName; }
    BOOL IsGMName() const { return m_bGMName; }
    void SetNameMarks(BOOL bPM, BOOL bGM) {
        m_bPMName = bPM;
        m_bGMName = bGM;
    }
    // The hero's record of a syndicate; null when unknown (the querier's
    // question is remembered so that it is asked once).
    CSynRecord* FindSynRecord(DWORD idSyn, OBJID idQuerier);
    void SetSynRecord(const CSynRecord& record) { m_mapSynRecord[record.idSyn] = record; }
    // Stores the hero's attack target and the time; posts 1420 for a player or creature target.
    void SetAttackTarget(OBJID idTarget);
    // The equipment item at a position 1..34; null outside or when empty.
    CItem* GetEquipment(int nPosition) const {
        return nPosition >= 1 && nPosition <= _MAX_EQUIPMENT ? m_pEquipment[nPosition - 1] : nullptr;
    }
    // The client level table (data/clientdata/level.tsv): experience to the
    // next level, the points and the level units of a level.
    using CLevelRecord = platform::data::CLevelInfo;
    // Null when the table has no record of the kind and level.
    const CLevelRecord* QueryLevelData(int nKind, int nLevel) const;
    // The kind-0 record of a level; null when missing.
    const CLevelRecord* QueryLevelRecord(int nLevel) const { return QueryLevelData(0, nLevel); }
    // Experience to the next level of the kind's table (kind 8: the companion
    // spirit); 0 without a record or below the "ROLE" "MinLevel" setting.
    long long CheckLevelData(int nKind, int nLevel) const;
    // The last level of the kind's table (0 for an empty one).
    int GetLevUpExp(int nKind) const;
    // The hero's level with its fraction after gaining that much experience,
    // walking the level table (0 when the experience would be negative).
    double GetLevelAfterExp(double dExp) const;
    // The growth kind of the hero's item of that id; 1 without a growth record.
    int GetItemGrowthKind(OBJID idItem) const;
    // The stealth timer: now and the duration, and the hero's flag 8.
    void StartStealthTimer(DWORD dwMs);
    // The timed flag word set and stamped now.
    void RestartTimedFlag();
    DWORD m_dwStealthStart = 0;
    DWORD m_dwStealthTime = 0;
    int m_nTimedFlag = 0;
    DWORD m_dwTimedFlagStart = 0;
    // The count-down picture the hero draws: its scale percent and count.
    void SetCountDown(int nScale, int nCount) {
        m_nCountDownScale = nScale;
        m_nCountDownCount = nCount;
    }
    int m_nCountDownScale = 100;
    int m_nCountDownCount = 0;
    // The status-icon table (keys of the icons the status icon bar shows).
    CStatusIconTable& GetStatusIcons() { return m_objStatusIcons; }
    CStatusIconTable m_objStatusIcons;
    // The values the status icons show that features leave on the hero.
    DWORD GetGuardValue() const { return m_dwGuardianValue; }
    DWORD GetGuardTick() const { return m_dwGuardianStart; }
    void SetGuardBlink(int nValue) { m_nGuardBlink = nValue; }
    int m_nGuardBlink = 0;
    BYTE GetStatusIconFlagA() const { return m_icon.ucFlagA; }
    BYTE GetStatusIconFlagB() const { return m_icon.ucFlagB; }
    BYTE GetStatusIconFlagC() const { return m_icon.ucFlagC; }
    DWORD GetStatusIconEndA() const { return m_icon.dwEndA; }
    DWORD GetStatusIconEndB() const { return m_icon.dwEndB; }
    DWORD GetEventEndTick() const { return m_icon.dwEventEnd; }
    int GetStatusIconAmount() const { return m_icon.nAmount; }
    int GetStatusIconValueE() const { return m_icon.nValueE; }
    int GetStatusIconValueH() const { return m_icon.nValueH; }
    int GetStatusIconValueI() const { return m_icon.nValueI; }
    int GetStatusIconValueJ() const { return m_icon.nValueJ; }
    void SetStatusIconValueB(int nValue) { m_icon.nValueB = nValue; }
    // The energy bonus percentage of status 25 (0 once it ends).
    int GetStatusIconValueB() const { return m_icon.nValueB; }
    void SetStatusIconValueC(int nValue) { m_icon.nValueC = nValue; }
    void SetStatusIconValueD(int nValue) { m_icon.nValueD = nValue; }
    // The hero's cultivation stage (1 to 3), 0 without one.
    int HasCultivation() const { return m_icon.nCultivation; }
    // The hero's four rose counts, all red, today's red, all white and
    // today's white: the two flower pairs (red first), each its value and
    // its count.
    void GetRoseCounts(int& n1, int& n2, int& n3, int& n4) const {
        n1 = static_cast<int>(m_dwFlowerData[0]), n2 = static_cast<int>(m_dwFlowerCount[0]);
        n3 = static_cast<int>(m_dwFlowerData[1]), n4 = static_cast<int>(m_dwFlowerCount[1]);
    }
    struct CIconValues {
        BYTE ucFlagA = 0, ucFlagB = 0, ucFlagC = 0;
        DWORD dwEndA = 0, dwEndB = 0, dwEventEnd = 0;
        int nAmount = 0;
        int nValueB = 0, nValueC = 0, nValueD = 0, nValueE = 0, nValueH = 0, nValueI = 0, nValueJ = 0;
        int nCultivation = 0;
    };
    CIconValues m_icon;
    // What the main panel shows of the hero: the XP points (0 to 100, the
    // hero's value 35) and their full value; the XP stage of the phase from
    // its two counts (0 when either is 0); the experience bar's catch-up (the
    // shown experience and its step a frame); the battle power of the power
    // map; the creature notice.
    int GetXpPoints() const { return static_cast<int>(GetUserAttrib(35)); }
    static int GetMaxXp() { return 100; }
    int GetXpStage() const;
    int m_anXpStageCount[2] = {};
    long long m_i64BarExp = 0;
    DWORD m_dwBarExpStep = 0;
    // TRUE for the map record id that text 220010 names.
    static BOOL IsPowerMap(DWORD idMapDoc);
    int GetPowerMapValue() const { return m_nPowerMapValue; }
    int m_nPowerMapValue = 0;
    // Set while hatched eggs wait; the batch hatching window clears it when it draws.
    BOOL GetHatchNotice() const { return m_ucHatchNotice != 0; }
    void SetHatchNotice(BYTE ucNotice) { m_ucHatchNotice = ucNotice; }
    BYTE m_ucHatchNotice = 0;
    // The role at the other end of the hero's line effect.
    OBJID m_idLinePartner = 0;
    // The boss line of the monster battle level.
    BOOL m_bBossSwitch = FALSE;
    DWORD m_idBossType = 0;
    int m_nBossPercent = 0;

    // Appearance sources: 0 own, 1 the companion spirit, 2 the stored record.
    // The companion spirit, made from the player heap on the first call; null when that fails.
    CPlayer* GetHolySpirit();
    // The spirit when it has been made, without making it.
    CPlayer* FindHolySpirit() const { return m_pHolySpirit; }
    // The spirit that shows the companion's look while the hero has none,
    // made on the first call (null when that fails); each login drops it.
    CPlayer* GetPreviewSpirit();
    CPlayer* FindPreviewSpirit() const { return m_pPreviewSpirit; }
    void DestroyPreviewSpirit();
    // The appearance of a form of the hero (form 1 the spirit form); a form
    // without its own record answers the hero's current values.
    struct CFormLook {
        WORD usLook;
        DWORD idGarment;
        WORD usFace;
        WORD usHair;
        DWORD idGarmentHead;
        DWORD idLWeapon;
        DWORD idRWeapon;
    };
    void SetFormLook(int nForm, const CFormLook& look) { m_mapFormLook[nForm] = look; }
    CFormLook GetFormLook(int nForm) const {
        auto it = m_mapFormLook.find(nForm);
        if (it != m_mapFormLook.end())
            return it->second;
        return CFormLook{m_Info.usLook, m_Info.idGarment, m_Info.usFace, m_Info.usHair, m_Info.idGarmentHead,
                         m_Info.idLWeapon, m_Info.idRWeapon};
    }
    std::map<int, CFormLook> m_mapFormLook;
    // The mount word of the hero's form look.
    int GetMountWord() const { return m_nMountWord; }
    void SetMountWord(int nWord) { m_nMountWord = nWord; }
    int m_nMountWord = 0;
    // Frees the spirit (at the end of the run).
    void DestroyHolySpirit();
    CPlayer* CreateHolySpirit();
    int GetLookSource() const { return m_nLookSource; }
    int GetPrevLookSource() const { return m_nLookSourcePrev; }
    void SetLookSource(int nSource);
    DWORD GetLookFor(int nSource);
    DWORD GetFaceFor(int nSource);
    DWORD GetHairFor(int nSource);
    DWORD GetMountFor(int nSource);
    DWORD GetArmorFor(int nSource);
    DWORD GetRWeaponFor(int nSource);
    DWORD GetLWeaponFor(int nSource);
    void SetLookFor(int nSource, DWORD dwValue);
    void SetFaceFor(int nSource, DWORD dwValue);
    void SetHairFor(int nSource, DWORD dwValue);
    void SetMountFor(int nSource, DWORD dwValue);
    void SetArmorFor(int nSource, DWORD dwValue);
    void SetRWeaponFor(int nSource, DWORD dwValue);
    void SetLWeaponFor(int nSource, DWORD dwValue);
    DWORD GetLook() { return GetLookFor(m_nLookSource); }
    DWORD GetFace() { return GetFaceFor(m_nLookSource); }
    DWORD GetHair() { return GetHairFor(m_nLookSource); }
    DWORD GetMount() { return GetMountFor(m_nLookSource); }
    DWORD GetArmor() { return GetArmorFor(m_nLookSource); }
    DWORD GetRWeapon() { return GetRWeaponFor(m_nLookSource); }
    DWORD GetLWeapon() { return GetLWeaponFor(m_nLookSource); }
    void SetLook(DWORD dwValue) { SetLookFor(m_nLookSource, dwValue); }
    void SetFace(DWORD dwValue) { SetFaceFor(m_nLookSource, dwValue); }
    void SetHair(DWORD dwValue) { SetHairFor(m_nLookSource, dwValue); }
    void SetMount(DWORD dwValue) { SetMountFor(m_nLookSource, dwValue); }
    void SetArmor(DWORD dwValue) { SetArmorFor(m_nLookSource, dwValue); }
    void SetRWeapon(DWORD dwValue) { SetRWeaponFor(m_nLookSource, dwValue); }
    void SetLWeapon(DWORD dwValue) { SetLWeaponFor(m_nLookSource, dwValue); }
    // The helmet look on the hero's own view (the look sources keep none).
    void SetArmet(DWORD dwValue) { SetViewPart(_VAR_ARMET, static_cast<int>(dwValue)); }
    // The alternative appearance record of the player's data (source 2).
    struct CStoredLook {
        DWORD dwLook, dwFace, dwHair, dwMount, dwArmor, dwRWeapon;
    };
    CStoredLook m_lookStored{};

    // One of the hero's creatures by role id (list 0: the called-out ones).
    CPlayer* FindPetRole(OBJID idRole, int nList);
    void AddPetRole(CPlayer* pPet, int nList);
    // A creature the hero keeps in list 0 (carried: one of a known id is
    // released first) or 1 (depot: one of a known id stays with the caller,
    // FALSE); the life values come from the creature item.
    BOOL AddPet(CPet* pPet, int nList);
    // --- The creature roster (HeroPet.cpp) ---
    // List 0 (carried) and 1 (depot); a released entry goes with its list.
    void DelPet(OBJID idRole, int nList);
    void ClearPets(int nList);
    CPet* GetPetAt(int nIndex, int nList);
    // 1 when the creature is out already; else makes room under the creature
    // limit (never recalling or parting idKeep) and calls it out.
    int CallOutPetChecked(DWORD idItem, DWORD idKeep = 0);
    void RecallAllPets();
    void CallOutRememberedPets();
    void DetachAllPets();
    // Remembers the joined bestions without parting them.
    void NoteJoined() { m_vecRememberedAttached = m_vecAttachedPet; }
    void CallOutRememberedAttached();
    void ReattachRememberedPets();
    // Work requests for a carried creature whose item the hero holds.
    int SendPetAction9740(DWORD dwValue, DWORD idItem);
    int SendPetAction9738(DWORD dwValue, DWORD idItem, DWORD dwCode);
    int SendPetAction9739(DWORD dwValue, DWORD idItem, DWORD dwCode);
    int SendPetAction9742(DWORD dwValue, DWORD idItem, DWORD dwCode, DWORD dwSecond);
    int SendPetAction9741(DWORD dwValue, DWORD idItem);
    // Asks the server to make the creature forget a magic (item action 41);
    // nothing is sent unless the creature's role is known and has the magic.
    int UnlearnPetMagic(DWORD idItem, DWORD idMagicType);
    // Whether an item of the use kind may be used on the creature (refusals shown).
    BOOL CheckPetItemUse(DWORD idItem, int nUseKind);
    // Uses an item of the use kind on the creature once the checks and the
    // interface's field gate accept it: kinds 54 and 55 go to the interface
    // (commands 1479 and 1478), the others are used at once and start the
    // creature's kind timer.
    BOOL UsePetItem(DWORD idItem, int nUseKind);
    // Another player's creatures and items shown by a view dialog (owned).
    void ToggleViewedPet(CPet* pPet);
    void ToggleViewedItem(CItem* pItem);
    void ClearViewed();
    void QueryViewedPets(DWORD dwValue);
    CPet* FindViewedPet(OBJID idRole);
    CPet* FindViewedPetByItemId(DWORD idItem);
    CPet* GetViewedPet(int nIndex);
    CItem* GetViewedItem(int nIndex);
    CItem* FindViewedItem(DWORD idItem);
    int GetViewedItemAmount() const;
    // How many creatures may be out or attached at once: the hero's user
    // attribute 39, set by the user attribute and user information messages.
    int GetPetLimit() const { return static_cast<int>(GetUserAttrib(39)); }
    // The experience crystal and the creature of a feeding question until its answer.
    DWORD m_idPendingCrystal = 0;
    OBJID m_idPendingCrystalCreature = 0;
    // The memory stone whose storing question is open.
    OBJID m_idMemoryStone = 0;
    // The box whose opening question is open (command 227).
    OBJID m_idOpenBox = 0;
    // Item message 1009 action 59: the box opened with an item.
    int OpenBoxWith(OBJID idBox, OBJID idItem);
    // The creature requests of the creature commands. The star query: with
    // the flag action 9754 (kind, hero, stored value, item), else 9744 (1,
    // hero, item); the star ranking, action 9835 (value, role, extra); the
    // book's level-up, action 9838 (first value, hero, second value); the
    // counsellor query, action 9789 (hero, creature); binding (item action
    // 108 with the binder), unbinding (109) and the creature's own (119);
    // the transformation, creature package operation 5 while the package of
    // kind 90 is open.
    int SendStarQuery(OBJID idItem, BOOL bFlag, DWORD dwKind, DWORD dwStored);
    // A page (1-based) of the ranking of a creature's attribute kind (9835).
    int QueryBestionRank(OBJID idCreature, DWORD dwKind, DWORD dwPage);
    int SendBookLevelUp(DWORD dwFirst, DWORD dwValue);
    int SendCounsellorQuery(OBJID idCreature);
    int SendBindRequest(OBJID idItem, OBJID idBinder);
    int SendUnbindRequest(OBJID idItem);
    int SendUnbindCreature(OBJID idItem);
    // The hosting record of a creature of the open hosting store (kind 90);
    // a hosted transform of it, with the lucky clover when asked. Nothing is
    // sent while another store is open.
    int SendTransformRequest(OBJID idItem);
    int HostTransform(OBJID idItem, DWORD dwClover);
    // A keeper's rebuild of a creature of the bag: the start (9741) and the
    // growth triple kept (9742; none when not chosen). Nothing is sent without
    // the keeper, the creature in the bag or its called-out role.
    int SendRebuildStart(OBJID idNpc, OBJID idItem);
    int SendRebuildChoice(OBJID idNpc, OBJID idItem, BOOL bChosen, int nIndex);
    // The keeper's calcine: a marked talent (its place among the creature's
    // three talent bytes, 255 when it has none such), a marked skill, then
    // the commit; sent as the rebuild's requests are.
    int SendCalcineTalent(OBJID idNpc, OBJID idItem, DWORD dwCode);
    int SendCalcineSkill(OBJID idNpc, OBJID idItem, DWORD dwValue);
    int SendCalcineCommit(OBJID idNpc, OBJID idItem);
    // The first item of the hero whose type is listed under a client-data
    // kind, 0 for none.
    OBJID FindItemOfKind(const char* pszKind);
    // The creature depot's capacity the creature package message last told.
    int m_nBstDepotCapacity = 0;
    // The level value of that question (its low word is read).
    DWORD m_dwPendingCrystalLevel = 0;
    // Mode 1 or 2: the crystal fed to the creature (item action 54).
    int FeedCrystal(int nMode, DWORD idCrystal, OBJID idCreature);
    // The team summon item (type 810011): the summons still answerable, the
    // request flags (bit value 2: a summon was asked) and its use (item
    // action 58, the flag cleared).
    BYTE GetSummonCount() const { return m_ucSummonCount; }
    BYTE m_ucSummonCount = 0;
    DWORD m_dwRequestFlags = 0;
    int UseTeamSummonItem(OBJID idItem);
    std::vector<DWORD> m_vecRememberedOut;
    std::vector<DWORD> m_vecRememberedAttached;
    std::deque<std::unique_ptr<CPet>> m_deqDepotPet;
    std::vector<std::unique_ptr<CPet>> m_vecViewedPet;
    std::vector<std::unique_ptr<CItem>> m_vecViewedItem;
    CPet* WorkPet(DWORD idItem);
    void RemovePetRole(OBJID idRole);
    // Drops a role that is about to be freed from the creature list.
    void ForgetPetRole(const CPlayer* pPet);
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
    int GetInteractData() const { return m_nInteractData; }
    void SetInteractRoleId(OBJID id, int nData = 0) {
        m_idInteractRole = id;
        m_nInteractData = nData;
    }
    // Asks the server for offline training time of the kind.
    // Kind 0 sends nothing; kind 3 also empties the offline training records.
    int RequestOfflineTraining(int nKind, int nValue);
    // Action 9783 with x = the title, y = the second value, the first as data.
    void SendTitleAction(int nTitle, int nValue1, int nValue2);
    // The list the mercenary message fills.
    void ClearMercenaryTasks() { m_setMercenaryTask.clear(); }
    const std::vector<DWORD>& GetMercenaryTasks() const { return m_setMercenaryTask; }
    void AddMercenaryTask(DWORD idTask) { m_setMercenaryTask.push_back(idTask); }
    // The mercenary value the server sends (2049 action 6).
    void SetMercenaryValue(DWORD dwValue) { m_dwMercenaryValue = dwValue; }
    DWORD GetMercenaryValue() const { return m_dwMercenaryValue; }
    // A store item by id (store 10 is the second store, any other the first), or null.
    CItem* GetStorageItem(DWORD idItem, int nStore);
    // The store takes the item over (it joins the pool).
    void AddStorageItem(CItem* pItem, int nStore);
    // The first store's word: the kind of the store open (131 for the store of counsellor candidates).
    DWORD GetStorageCapacity() const { return static_cast<DWORD>(m_nOpenStoreKind); }
    void SetStorageCapacity(DWORD dw) { m_nOpenStoreKind = static_cast<int>(dw); }
    int GetStorageAmount(int nStore) const;
    // The places of a store (10 the depot, any other the first store).
    int GetStoreCapacity(int nStore) const { return m_nStoreCapacity[nStore == 10 ? 1 : 0]; }
    void SetStoreCapacity(int nStore, int nCapacity) { m_nStoreCapacity[nStore == 10 ? 1 : 0] = nCapacity; }
    BOOL HasStoreRoom(int nStore) const { return GetStorageAmount(nStore) < GetStoreCapacity(nStore); }
    CItem* GetStorageItemByIndex(int nIndex, int nStore);
    void ClearStorage() {
        ClearStorage(0);
        ClearStorage(10);
    }

    // Friends (kind 0) and business partners (kind 1), chat friends, the
    // recommended partners (HeroFriends.cpp) and contacts (HeroContacts.cpp).
    int GetFriendAmount(int nKind) const;
    CFriendInfo* GetFriendByIndex(int nIndex, int nKind) const;
    // Kind 1 counts game masters and the player's own clients in view, and
    // everybody for a game-master hero, as partners (a placeholder record).
    CFriendInfo* GetFriend(OBJID id, int nKind) const;
    CFriendInfo* GetFriendByName(const char* pszName, int nKind) const;
    BOOL IsFriend(OBJID id) const { return GetFriend(id, 0) != nullptr; }
    // The requests; a refusal writes its line or posts its command, sends
    // nothing and gives FALSE.
    BOOL ApplyAddFriend(OBJID id, int nKind);
    BOOL AcceptFriend(OBJID id, int nKind);
    BOOL DelFriend(OBJID id, int nKind);
    void QueryPartnerList();
    // The lists own their records; a partner already covered stays with
    // the caller (FALSE).
    BOOL AddFriendRecord(CFriendInfo* pInfo, int nKind);
    BOOL DelFriendRecord(OBJID id, int nKind);
    void ClearFriendLists();
    void SortFriends(int nKind);
    static int GetFriendCapacity(int nVipLevel);
    // FALSE on maps 60000 and 8800; the tribulation answer to a friend
    // (invitation action 122) goes only where it is TRUE.
    BOOL CanSendInvite() const;
    void SendFateInvite(OBJID idFriend);
    // The corps or family member record the hero holds; null before one came.
    struct QueriedMember {
        char szName[16];
        char szSpouse[16];
        DWORD dwLook;
        BYTE ucLevel;
        BYTE ucProfession;
        DWORD dwValue;
        short sPk;
        WORD usPost;
        DWORD dwBlessing;
    };
    const QueriedMember* GetQueriedMember() const { return m_bHasQueriedMember ? &m_objQueriedMember : nullptr; }
    void SetQueriedMember(const QueriedMember& member) {
        m_objQueriedMember = member;
        m_bHasQueriedMember = TRUE;
    }
    void ClearQueriedMember() { m_bHasQueriedMember = FALSE; }
    QueriedMember m_objQueriedMember{};
    BOOL m_bHasQueriedMember = FALSE;
    int GetOnlineFriendAmount(int nKind) const;
    CFriendInfo* GetOnlineFriendByIndex(int n, int nKind) const;
    // The picked marks, with bBoth the invited marks too.
    void ClearFriendInviteMarks(int nKind, bool bBoth = false);
    // The invitation window's relations: the family members but the hero,
    // their marks, the spouse's marks, and a candidate row's tick given to
    // the row and to the record it stands for.
    int GetOnlineFamilyAmount() const;
    CFamilyMemberInfo* GetOnlineFamilyByIndex(int n);
    void ClearFamilyInviteMarks(bool bBoth);
    void SetInviteRowChecked(int nRow, int nChecked);
    int m_nMateInviteMark = 0;
    int m_nMateInviteMark2 = 0;
    BOOL IsPlainPartner(OBJID id) const;
    // The single-flight detail question of a kind: 1040 when complete, 1041
    // after more than 8000 ms without an answer.
    void QueryFriendInfo(OBJID id, int nKind);
    void ProcessFriendInfoQuery();
    void SetFriendInfoAnswered(int nKind) { FriendRequest(nKind).bQueryAnswered = TRUE; }
    OBJID GetFriendInfoQueryId(int nKind) const { return FriendRequest(nKind).idQuery; }
    void SetFriendRequesterId(OBJID id, int nKind) { FriendRequest(nKind).idRequester = id; }
    OBJID GetFriendRequesterId(int nKind) const { return FriendRequest(nKind).idRequester; }
    void SetFriendRequestText(const char* pszText, int nKind);
    const char* GetFriendRequestText(int nKind) const { return FriendRequest(nKind).strRequestText.c_str(); }
    void SetFriendAddedText(const char* pszText, int nKind);
    const char* GetFriendAddedText(int nKind) const { return FriendRequest(nKind).strAddedText.c_str(); }
    // Ignored for null or a name of 16 bytes or more.
    void SetFriendRequesterName(const char* pszName, int nKind);
    const char* GetFriendRequesterName(int nKind) const { return FriendRequest(nKind).strRequesterName.c_str(); }
    void ResetFriendRequests();
    // The chat-friend list (relation mark 128).
    CFriendInfo* GetRelationRecord(OBJID id) const;
    CFriendInfo* GetRelationRecordByIndex(int nIndex) const;
    CFriendInfo* GetRelationRecordByName(const char* pszName) const;
    int GetRelationRecordAmount() const { return static_cast<int>(m_dequeChatFriend.size()); }
    BOOL IsRelationRecord(OBJID id) const { return GetRelationRecord(id) != nullptr; }
    // In neither the friend list nor the relation record list.
    BOOL IsUnlistedRole(OBJID id) const { return !IsFriend(id) && !IsRelationRecord(id); }
    BOOL AddRelationRecord(CFriendInfo* pInfo);
    BOOL DelRelationRecord(OBJID id);
    // The 52-byte detail entry of message 2250.
    void UpdateRelationRecordDetails(const BYTE* pEntry);
    void ClearRelationRecords();
    void SortRelationRecords();
    // Message 2250: add by name (at most 71 bytes) or id, delete, details.
    BOOL SendFriendQuery(const char* pszName);
    void AddRelationById(OBJID id);
    void DelRelation(OBJID id);
    void QueryRelationDetails(OBJID id);
    BOOL IsStranger(OBJID id) const;
    BOOL IsStrangerByName(const char* pszName) const;
    // Friendliness: grade 0..4, the cost of the next step and that step.
    static int GetFriendlinessGrade(const CFriendInfo* pInfo);
    static int GetFriendlinessRaiseCost(const CFriendInfo* pInfo);
    static int GetFriendlinessNextStep(const CFriendInfo* pInfo);
    static BOOL IsFriendlinessFull(const CFriendInfo* pInfo) { return pInfo && pInfo->friendliness >= 300; }
    // The recommended chat partners of string action 460.
    struct CRecommendedPartner {
        DWORD face;  // look / 10000 mod 1000
        DWORD body;  // look mod 10000
        char name[128];
        BYTE level;
        DWORD battlePower;
    };
    void AddRecommendedPartner(const CRecommendedPartner& record);
    const CRecommendedPartner* GetRecommendedPartner(int nIndex) const;
    int GetRecommendedPartnerAmount() const { return static_cast<int>(m_dequeRecommend.size()); }
    void ClearRecommendedPartners();
    // Interaction message 1022 actions 8, 9 and 10 to a target.
    void Marry(CRole* pTarget);
    void Divorce(CRole* pTarget);
    // Contacts (capacity by VIP level; 127335 when full).
    CContactInfo* GetContactPerson(OBJID id) const;
    CContactInfo* GetContactByIndex(int nIndex) const;
    CContactInfo* GetContactByName(const char* pszName) const;
    int GetContactAmount() const { return static_cast<int>(m_dequeContact.size()); }
    int GetContactCapacity() const;
    BOOL IsContactListFull() const { return GetContactAmount() >= GetContactCapacity(); }
    BOOL AddContactPerson(const char* pszName);
    BOOL AcceptContact(OBJID id);
    BOOL RefuseContact(OBJID id);
    BOOL DelContactPerson(OBJID id, bool bSend);
    BOOL AddContactRecord(CContactInfo* pInfo);
    void ClearContacts();
    void SortContacts();
    void QueryContactInfo(OBJID id);
    void ProcessContactInfoQuery();
    void SetContactInfoAnswered() { m_bContactQueryAnswered = TRUE; }
    OBJID GetContactInfoQueryId() const { return m_idContactQuery; }
    const char* GetContactRequesterName() const { return m_strContactRequester.c_str(); }
    void SetContactRequesterName(const char* pszName) { m_strContactRequester = pszName ? pszName : ""; }
    int GetOnlineContactAmount() const;
    CContactInfo* GetOnlineContactByIndex(int n) const;
    void ClearContactInviteMarks(bool bBoth);
    // The mentor and partner relations.
    void AddMentorRelation(CMentorInfo* pInfo);
    BOOL RemoveMentorRelation(OBJID id, bool bNotify);
    void ClearMentorRelations();
    int GetMentorRelationAmount() const { return static_cast<int>(m_dequeMentor.size()); }
    CMentorInfo* GetMentorRelation(OBJID id) const;
    CMentorInfo* GetMentorRelationByIndex(int nIndex) const;
    CMentorInfo* GetMentorRelationByName(const char* pszName) const;
    BOOL HasMentorRelationName(const char* pszName) const { return GetMentorRelationByName(pszName) != nullptr; }
    void SortMentorRelations();
    // Details of a relation: 1082 when complete, 1083 after more than 8000 ms.
    void RequestRelationDetails(OBJID id);
    void CheckRelationDetails();
    void SetRelationDetailsAnswered() { m_bRelationQueryAnswered = TRUE; }
    OBJID GetRelationDetailsId() const { return m_idRelationQuery; }
    // The last trace answer: the traced role and the map it is on.
    void SetTracedRole(OBJID idRole, OBJID idMap) {
        m_idTracedRole = idRole;
        m_idTracedMap = idMap;
    }
    OBJID GetTracedRoleId() const { return m_idTracedRole; }
    OBJID GetTracedMapId() const { return m_idTracedMap; }
    OBJID m_idTracedRole = 0;
    OBJID m_idTracedMap = 0;
    void AddTeamMember(const CTeamMemberInfo& info) { m_objTeam.AddMember(info); }
    // Empties the team and clears the accepting and automatic switches;
    // posts 1020 with 4.
    void ClearTeam();
    // The automatic team switches; switching inviting on makes its step due.
    void SetAutoJoinTeam(BOOL bOn) { m_bAutoJoinTeam = bOn ? TRUE : FALSE; }
    void SetAutoInvite(BOOL bOn) {
        m_bAutoInvite = bOn ? TRUE : FALSE;
        if (bOn) m_dwNextInvite = 0;
    }
    int GetTeamMemberAmount() const { return m_objTeam.GetAmount(); }
    const CTeamMemberInfo* GetTeamMember(OBJID idRole) const { return m_objTeam.GetMember(idRole); }
    // The member record at a team index (0 is the leader), or null.
    const CTeamMemberInfo* GetTeamMemberByIndex(int nIndex) const { return m_objTeam.GetMemberByIndex(nIndex); }
    void ClearTeamMemberMark(OBJID idRole) { m_objTeam.ClearMemberMark(idRole); }
    BOOL IsTeamLocked() const { return m_objTeam.IsLocked(); }
    // The team's creation time in server seconds (the founding notice's value).
    DWORD GetTeamTime() const { return m_objTeam.GetTeamTime(); }
    // Set by the login's user information while the hero may not act on others
    // (invite, spar).
    BOOL m_bAccountRestricted = FALSE;
    // The experience the hero shares in the team (the team information shows it).
    DWORD GetSharedExp() const { return m_dwSharedExp; }
    DWORD m_dwSharedExp = 0;
    // The spouse's name ("" without one).
    const char* GetMateName() const { return m_szMateName; }
    // The auto-run state: 1 while auto-running, with its target cell.
    void SetAutoRunTarget(int nFlag, int nCellX, int nCellY) {
        m_nAutoRunFlag = nFlag;
        m_posAutoRunTarget = CMyPos{nCellX, nCellY};
    }
    int GetAutoRunTarget(CMyPos& posTarget) const {
        posTarget = m_posAutoRunTarget;
        return m_nAutoRunFlag;
    }
    void ClearAutoRunTarget() { SetAutoRunTarget(0, 0, 0); }
    // The map the auto-run map shows in place of the current one: drawn while
    // the view-map switch is off and the hero holds a view map; SetViewMap
    // sets the three.
    BOOL IsViewMapSwitchOff() const { return m_bViewMapSwitchOff; }
    BOOL HasViewMap() const { return m_bHasViewMap; }
    DWORD GetViewMapId() const { return m_idViewMap; }
    void SetViewMap(BOOL bSwitchOff, BOOL bHasViewMap, DWORD idMap) {
        m_bViewMapSwitchOff = bSwitchOff;
        m_bHasViewMap = bHasViewMap;
        m_idViewMap = idMap;
    }
    BOOL m_bViewMapSwitchOff = FALSE;
    BOOL m_bHasViewMap = FALSE;
    DWORD m_idViewMap = 0;
    // How far some panels are placed lower at start-up.
    int GetPanelOffsetY() const { return m_nPanelOffsetY; }
    void SetPanelOffsetY(int nOffset) { m_nPanelOffsetY = nOffset; }
    // Turns to the non-player character and asks to talk to it; nothing for id 0.
    void ActivateNpc(DWORD idNpc, int nParam);
    // Team requests (HeroTeam.cpp): each checks the hero's place in the team
    // first and writes its refusal text to the system channel instead.
    BOOL CreateTeam();
    BOOL ApplyJoinTeam(OBJID idTarget);
    BOOL LeaveTeam();
    // Joins the inviter's team (0: the team's last requester).
    BOOL AcceptTeamInvite(OBJID idInviter = 0);
    BOOL InviteTeamMember(OBJID idTarget);
    BOOL AcceptTeamApply();
    BOOL DismissTeam();
    BOOL KickTeamMember(OBJID idMember);
    // The leader's commands (a refusal line outside a team or as a member).
    BOOL CheckTeamLeader();
    // The leader opens or closes the defence share (its text goes first).
    BOOL OpenTeamDefenceShare();
    BOOL CloseTeamDefenceShare();
    BOOL RequestLeaderChange(OBJID idMember);
    // Options 1..5 on or off; only the leader sends them, its text first.
    BOOL SetTeamOption(int nOption, BOOL bOn);
    // Accepting applications and invitations at once.
    void SetAutoAcceptApply(BOOL bOn);
    void SetAutoAcceptInvite(BOOL bOn);
    BOOL IsTeamAutoAccept() const { return m_bTeamAutoAccept; }
    BOOL IsTeamAutoJoin() const { return m_bTeamAutoJoin; }
    BOOL IsTeamMember(OBJID idRole) const { return m_objTeam.GetMember(idRole) != nullptr; }
    BOOL IsTeamMemberName(const char* pszName) const;
    // The server's team answers.
    // The requester's name comes from the role in view, else from the name
    // given: FALSE (and no name) when neither has one.
    BOOL SetTeamRequester(OBJID idRole, const char* pszName = nullptr);
    const char* GetTeamRequesterName() const { return m_objTeam.GetRequesterName(); }
    // The member leads; the change is told in the system channel.
    void SetTeamLeader(OBJID idRole);
    // The team state of the hero reset (order list, experience shares).
    void ClearTeamState();
    void OnTeamDefenceShareOn();
    void OnTeamDefenceShareOff();
    // With at most one member left the experience shares are reset.
    void RemoveTeamMember(OBJID idRole);
    void SetMemberLife(OBJID idRole, DWORD dwLife) { m_objTeam.SetMemberLife(idRole, dwLife); }
    void SetMemberMaxLife(OBJID idRole, DWORD dwMaxLife) { m_objTeam.SetMemberMaxLife(idRole, dwMaxLife); }
    // Posts 1042 with 0.
    void SetMemberFace(OBJID idRole, DWORD dwFace);
    int GetTeamOrderIndex(OBJID idRole) const { return m_objTeam.GetOrderIndex(idRole); }
    // The team's creation time (a server-time request goes first) and pair
    // (posts 1175 with number x 100 + 70).
    void SetTeamTime(DWORD dwTime);
    void SetTeamPair(DWORD idPair, int nNumber);
    // Asks where a member is (9569); the member is kept as the located one.
    BOOL QueryTeamMemberPos(OBJID idRole);
    OBJID GetLocatedMember() const { return m_idLocatedMember; }
    // The received invitation's details for the invitation window.
    struct CTeamInvite {
        OBJID idInviter = 0;
        char szProfession[32] = {};
        BYTE ucByte = 0;
        DWORD dwValue[2] = {};
        BYTE ucXpLevel = 0;
        char szName[16] = {};
    };
    BOOL SetTeamRequesterInfo(OBJID idInviter, DWORD dwProfession, BYTE ucByte, DWORD dwValue1, DWORD dwValue2,
                              BYTE ucXpLevel, const char* pszName);
    const CTeamInvite& GetTeamInvite() const { return m_objTeamInvite; }
    // The family's members (HeroFamily.cpp): every change posts 4021.
    void ClearFamilyMembers();
    void AddFamilyMember(const CFamilyMemberInfo* pInfo);
    // Posts 4021 and 1402 whether the member was there or not.
    void RemoveFamilyMember(OBJID idRole);
    BOOL HasFamilyMember(const char* pszName) const { return FindFamilyMemberByName(pszName) != nullptr; }
    const CFamilyMemberInfo* GetFamilyMemberByIndex(int nIndex) const;
    int GetFamilyMemberAmount() const { return static_cast<int>(m_dqFamilyMember.size()); }
    int CountFamilyRank(int nRank) const;
    void AddFamilyInfo(const CFamilyInfoRecord* pRecord) {
        if (pRecord) m_vecFamilyInfo.push_back(*pRecord);
    }
    void ClearFamilyInfo() { m_vecFamilyInfo.clear(); }
    // The record of a family key; a missing key is asked for once (action 15).
    const CFamilyInfoRecord* GetFamilyInfo(DWORD idKey, OBJID idAsker);
    void SetFamilyInvite(const CFamilyInvite* pInvite) {
        if (pInvite) m_inviteFamily = *pInvite;
    }
    void SetFamilyInvite2(const CFamilyInvite* pInvite) {
        if (pInvite) m_inviteFamily2 = *pInvite;
    }
    const char* GetFamilyInviteName() const { return m_inviteFamily.szName; }
    const char* GetFamilyInvite2Name() const { return m_inviteFamily2.szName; }
    static DWORD GetFamilyRankText(int nRank);
    int ReplyFamilyInvite(DWORD dwAnswer);
    int ReplyFamilyInvite2(DWORD dwAnswer);
    int FamilyRequest2(OBJID id);
    // Refused with text 129110 when six members besides the rank-50 ones are in.
    int FamilyInvite(OBJID id);
    int LeaveFamily();
    // Family message action 11 with the hero's id: the family members are sent.
    int QueryFamilyMembers();
    // Family message action 20: the family notice is sent.
    int QueryFamilyNotice();
    int FamilyMemberRequest(OBJID id);
    int FamilyRequest8();
    int QueryFamily();
    // The family information (action 10 with the hero's id) and the family list (action 28).
    int QueryFamilyInfo();
    int QueryFamilyList();
    // Non-zero, after the chat line of the text, when the current map's kind
    // forbids the action; no map kind forbids one, so it answers 0.
    int CheckMapForbids(DWORD) { return 0; }
    // The package hint of a kind (0 to 3): when one applies, command 1197
    // with text 143500 plus its index. No hint table exists, so none applies.
    void ShowPackageHint(int) {}
    // The ground magics the hero has placed (kind, cell, map record id);
    // the placement messages fill the list.
    struct CPlacedMagic {
        DWORD idKind;
        int nCellX;
        int nCellY;
        OBJID idMap;
    };
    std::vector<CPlacedMagic> m_vecPlacedMagic;
    BOOL HasPlacedMagicAt(int nCellX, int nCellY) const {
        for (const CPlacedMagic& placed : m_vecPlacedMagic)
            if (placed.nCellX == nCellX && placed.nCellY == nCellY) return TRUE;
        return FALSE;
    }
    // The hero's command for a creature after a recall: nothing is queued.
    void ResumePetCommand(DWORD) {}
    int FamilyRequest21(OBJID id);
    BOOL IsFamilyLevelBelow3() const { return m_family.nFamilyLevel < 3; }
    std::deque<CFamilyMemberInfo> m_dqFamilyMember;
    std::vector<CFamilyInfoRecord> m_vecFamilyInfo;
    CFamilyInvite m_inviteFamily;
    CFamilyInvite m_inviteFamily2;
    DWORD m_idLastFamilyQuery = 0;
    const CFamilyMemberInfo* FindFamilyMember(OBJID idRole) const;
    const CFamilyMemberInfo* FindFamilyMemberByName(const char* pszName) const;
    // Bit 0 friend list, bit 1 the second list, 32 the partner's name; 0 for null.
    DWORD GetRelationBits(CRole* pRole) const;
    void SetPartnerName(const char* pszName);
    // The relation mark of the role in view (1 friend, 2 partner, 128 chat friend).
    void SetRelationMark(OBJID idRole, int nMark, BOOL bOn);
    void SetFriendOptions(DWORD dwOptions) { m_dwFriendOptions = dwOptions; }
    DWORD GetFriendOptions() const { return m_dwFriendOptions; }
    BOOL TestFriendOption(int nBit) const { return nBit >= 0 && nBit < 5 && (m_dwFriendOptions >> nBit & 1) != 0; }
    // The request block of a kind: the detail question and the last request.
    struct CFriendRequest {
        OBJID idQuery = 0;
        DWORD timeQuery = 0;
        BOOL bQueryPending = FALSE;
        BOOL bQueryAnswered = FALSE;
        OBJID idRequester = 0;
        std::string strRequestText;
        std::string strAddedText;
        std::string strRequesterName;
    };
    const CFriendRequest& FriendRequest(int nKind) const { return m_friendRequest[nKind == 1 ? 1 : 0]; }
    CFriendRequest& FriendRequest(int nKind) { return m_friendRequest[nKind == 1 ? 1 : 0]; }
    // 1: friend requests without option bits are dropped.
    int m_nRequestSwitch = 0;
    // The friend whose details the windows show (lists 0, 1 and the
    // relations as 2) and whether they changed since.
    OBJID m_idShownFriend[3] = {};
    BOOL m_bShownFriendChanged[3] = {};
    // The friend the windows wait for (3945 when it arrives).
    OBJID GetPendingFriendId() const { return m_idPendingFriend; }
    // The stall site record of message 1129.
    CStallSiteRecord m_stallSite;
    // The syndicate mark message 1106 gives (999000 + its mark; 0 none).
    DWORD m_dwSynMark = 0;
    // The family as the family messages keep it (HeroFamily.cpp). The
    // family records with their marks are the syndicate records
    // (FindSynRecord).
    // The hero's own rank is the family record's (GetFamily().nFamilyRank).
    void SetFamilyInfo(DWORD idFamily, int nRank);
    int GetFamilyRank() const { return m_family.nFamilyRank; }
    // An invitation (action 2) is kept by SetFamilyInvite2 and answered by
    // ReplyFamilyInvite2; an application (action 4) by SetFamilyInvite and
    // ReplyFamilyInvite. The inviter's name is szName, the text szName2.
    // The family list ("%u %d %d %s %d" records).
    struct CFamilyListRecord {
        DWORD idFamily;
        int nValue1;
        int nValue2;
        char szName[16];
        int nValue3;
        int nValue;  // 100 as read
    };
    void ClearFamilyRecords() { m_vecFamilyRecord.clear(); }
    CFamilyListRecord* FindFamilyRecord(DWORD idFamily);
    void AddFamilyRecord(const CFamilyListRecord& record);
    int GetFamilyRecordAmount() const { return static_cast<int>(m_vecFamilyRecord.size()); }
    // The territory record, null while none is known.
    struct CFamilyTerritory {
        BOOL bFirst = FALSE;
        BOOL bSecond = FALSE;
        BYTE ucParam[32] = {};
    };
    CFamilyTerritory* GetFamilyTerritory() { return m_bHasTerritory ? &m_familyTerritory : nullptr; }
    void SetFamilyTerritory(const CFamilyTerritory& territory) {
        m_familyTerritory = territory;
        m_bHasTerritory = TRUE;
    }
    // The 80-byte family data of message 2053 (posts 1403) and the 52-byte
    // family value record of 2054 (posts 1404).
    void SetFamilyData(const BYTE* pData);
    void SetFamilyValue(const BYTE* pRecord);
    const BYTE* GetFamilyData() const { return m_ucFamilyData; }
    const BYTE* GetFamilyValue() const { return m_ucFamilyRecord52; }
    // The family fund: bytes 40 to 47 of the family data, signed.
    long long GetFamilyFund() const;
    // Family actions 10 (the hero), 13 (the member of that name), 20 and 22
    // (money into the fund, refused with a notice when it cannot be paid).
    BOOL SendFamilyAction(WORD usAction, const char* pszName = nullptr, DWORD dwAmount = 0);
    // The map of the family battle or occupation that the family windows show
    // and enter; the family message's occupation data sets it.
    void SetFamilyBattleMap(OBJID idMap) { m_idFamilyBattleMap = idMap; }
    OBJID GetFamilyBattleMap() const { return m_idFamilyBattleMap; }
    // The occupying family's name and the challenge fee of the occupation data.
    const char* GetOccupierName() const { return m_szOccupierName; }
    void SetOccupierName(const char* pszName);
    DWORD GetChallengeFee() const { return m_dwChallengeFee; }
    void SetChallengeFee(DWORD dwFee) { m_dwChallengeFee = dwFee; }
    // The 32 bytes of the family territory record, read field by field (all
    // zero before the record has come).
    struct OccupationRecord {
        BYTE ucState = 0;
        DWORD dwOccupationGift = 0;
        BYTE ucReminderBlock = 0;
        OBJID idMap = 0;
        DWORD dwContinuousGift = 0;
        BYTE ucRewardFlag = 0;
        int nDaysHeld = 0;
        BYTE ucCanEnter = 0;
    };
    OccupationRecord GetOccupationRecord() const;
    CItem* GetOccupationGiftItem() const { return GetFamilyItem(0); }
    CItem* GetContinuousGiftItem() const { return GetFamilyItem(1); }
    // Family actions with the battle map: 24 enter (refused with text 143241
    // while the family battle is barred), 26 apply for the challenge, 29 claim
    // the occupation revenue.
    int EnterFamilyBattle();
    // The family prompt's answer: goes to the battle map as above, and the
    // prompt is no longer pending unless the map is barred.
    int AnswerFamilyNotice();
    int ApplyOccupationChallenge() { return SendFamilyMapAction(26, 1); }
    int CancelOccupationChallenge() { return SendFamilyMapAction(26, 0); }
    int ClaimOccupationRevenue() { return SendFamilyMapAction(29, 0); }
    void SetFamilyBattleBarred(BOOL bBarred) { m_bFamilyBattleBarred = bBarred; }
    // Set once the next-day reward has been announced.
    int GetNextDayFlag() const { return m_nNextDayFlag; }
    void SetNextDayFlag(int nFlag) { m_nNextDayFlag = nFlag; }
    // The family's grade (family data) below 3.
    BOOL IsLowFamilyGrade() { return GetFamily().nFamilyLevel < 3; }
    // 0 lets the occupier's view remind of the eve of a seven-day mark.
    DWORD GetOccupationNoticeValue() const { return m_dwOccupationNotice; }
    void SetOccupationNoticeValue(DWORD dwValue) { m_dwOccupationNotice = dwValue; }
    // The family word (action 24), the occupying family's id (action 25) and
    // the notice flag.
    DWORD m_dwFamilyWord = 0;
    OBJID m_idOccupierFamily = 0;
    BOOL m_bFamilyNotice = FALSE;
    // The two family items (ids 99999 and 99998), made on first use.
    CItem* GetFamilyItem(int nIndex) const { return nIndex == 0 || nIndex == 1 ? m_familyItems.pItem[nIndex] : nullptr; }
    CItem* MakeFamilyItem(int nIndex, DWORD idType);
    struct CFamilyItems {
        CItem* pItem[2] = {};
        CFamilyItems() = default;
        CFamilyItems(const CFamilyItems&) = delete;
        CFamilyItems& operator=(const CFamilyItems&) = delete;
        ~CFamilyItems();
    };
    CFamilyItems m_familyItems;
    std::vector<CFamilyListRecord> m_vecFamilyRecord;
    CFamilyTerritory m_familyTerritory;
    BOOL m_bHasTerritory = FALSE;
    int SendFamilyMapAction(WORD usAction, DWORD dwValue);
    OBJID m_idFamilyBattleMap = 0;
    DWORD m_dwChallengeFee = 0;
    char m_szOccupierName[16] = {};
    DWORD m_dwOccupationNotice = 0;
    BOOL m_bFamilyBattleBarred = FALSE;
    int m_nNextDayFlag = 0;
    BYTE m_ucFamilyData[80] = {};
    BYTE m_ucFamilyRecord52[52] = {};
    DWORD m_dwFriendOptions = 0;
    void AddNotedRole(OBJID id) { m_vecNoted.push_back(id); }
    BOOL IsNotedRole(OBJID id) const;
    // Removes the id; when it was there posts 1131 (data 2) and 4122 (the id).
    void DelNotedRole(OBJID id);
    // The role of a called-out creature id (listed and in the scene), or null.
    CPlayer* GetPetById(OBJID id);
    // 0: the record the creature message last filled for a viewed creature;
    // otherwise the record of the roster creature of that item, or null.
    const PetDetailRecord* GetPetAttribRecord(DWORD idItem);
    // The next cultivation stage's text ("" when there is none to tell).
    std::string GetXiuZhenNextText();
    // The scrolling title line of the main window, drawn every frame.
    void ShowTitleText(const char* pszText, int nX, int nY, int nWidth, DWORD dwColor, DWORD dwBackColor);
    DWORD m_dwTitleScrollTime = 0;
    int m_nTitleScrollStart = 0;
    int m_nTitleScrolled = 0;
    BOOL m_bTitleScrollStarted = FALSE;
    // The first (0) or second (1) creature role by id order, or null.
    CPlayer* GetPetByIndex(int nIndex) const {
        const std::vector<CPlayer*> vec = GetPetRoles();
        return nIndex >= 0 && nIndex < static_cast<int>(vec.size()) ? vec[static_cast<size_t>(nIndex)] : nullptr;
    }
    // The hero's cell for a paired action.
    void NotePairPosition(CMyPos posCell) { m_posPair = posCell; }
    CMyPos GetPairPosition() const { return m_posPair; }
    CMyPos m_posPair{0, 0};
    // The pair style record of the paired action the hero last started (table 58), or null.
    const platform::data::CPairStyleInfo* m_pPairAction = nullptr;
    // Follows and attacks the role.
    void FollowAttack(CRole* pRole, int nA, BOOL bB, BOOL bC);
    OBJID GetFollowAttackTarget() const { return m_idFollowAttack; }
    // Clears the pending list and its counters.
    // The reset is counted.
    void ResetPendingList();
    int GetPendingResets() const { return m_nPendingResets; }
    // The role that carries the hero on a paired ride.
    OBJID m_idRidePartner = 0;
    // The target cell of the hero's last command of kind 42 and the role of
    // its last skill-7019 move.
    CMyPos m_posKind42Target{0, 0};
    OBJID m_idSkill7019Partner = 0;
    // A team member's face; FALSE for a role outside the team.
    BOOL SetTeamMemberFace(OBJID idRole, DWORD dwFace);
    // The guardian's start and the value its line shows.
    DWORD m_dwGuardianStart = 0;
    DWORD m_dwGuardianValue = 0;
    // The values the server's action codes set.
    CHeroServerValues m_server;
    // The list of called-out creature ids from the creatures in the list.
    void RebuildPetIdList();
    std::vector<OBJID> m_vecCalledPetId;
    // The called-out creature joins the list (a known id is refused).
    BOOL AddPet(CPlayer* pPet, int nList);
    // An order to the hero's creature: its id, kind, action, value and flag.
    struct CPetOrder {
        OBJID idPet;
        int nKind;
        int nAction;
        int nValue;
        int nFlag;
    };
    // Recorded in m_vecPetOrder.
    void PetCommand(OBJID idPet, int nKind, int nAction, int nValue, int nFlag) {
        m_vecPetOrder.push_back({idPet, nKind, nAction, nValue, nFlag});
    }
    std::vector<CPetOrder> m_vecPetOrder;
    // The creature whose talent the server answered.
    void SetTalentPet(OBJID idPet) { m_idTalentPet = idPet; }
    OBJID m_idTalentPet = 0;
    // Another player's creature in view by its item id, or null.
    CPet* FindOtherPetByItemId(DWORD idItem);
    // The character the hero deals with (a task giver, a trade partner).
    OBJID m_idCurrentPartner = 0;
    // A preview role of a look in a mode; posts 1069.
    void ShowPreviewRole(DWORD dwLook, int nMode);
    DWORD m_dwPreviewLook = 0;
    int m_nPreviewMode = 0;
    // The step of message 2516 after an object is attached to or detached
    // from a view; nothing more is asked of it.
    void RefreshAttachedObjects() {}
    // The hero's cool-down start of a kind.
    void SetCoolDownStart(DWORD dwKind, DWORD dwTime) { CRole::SetCoolDownStart(dwKind, dwTime); }
    // The cell the server last confirmed for the hero.
    void SetServerPos(int nPosX, int nPosY, int /*nFlag*/) { m_posServer = CMyPos{nPosX, nPosY}; }
    CMyPos GetServerPos() const { return m_posServer; }
    CTeam& GetTeam() { return m_objTeam; }

    // The security card: the three coordinate characters of the server's
    // challenge, and the requests that answer it. The codes and numbers are
    // secrets: they travel only in the messages, never into a log.
    void SetCardQuery(char a, char b, char c);
    const char* GetCardQuery();
    // String action 51: the three codes as "%d %d %d" with the mode as data.
    BOOL SendCardCode(const int nCodes[3], int nMode);
    // String action 53 without a text: asks for a new challenge in the mode.
    BOOL RequestString53(int nData);

    // String-action requests: 24 a bestion item's new name; 29 an
    // advertisement on board 1 to 3; 163 a role query with a value as its
    // text; 413 and 414 collect the online-practice and the kill-monster
    // experience; 462 and 464 call the companion spirit out and back.
    BOOL RenamePet(OBJID idItem, const char* pszText);
    BOOL PublishBillboard(const char* pszText, int nBoard);
    BOOL SendNumber(OBJID idRole, int nValue);
    BOOL RequestMentorExp();
    BOOL RequestMentorExp2();
    BOOL SendHolySpiritOut();
    // The spirit is out of the body (the spirit messages set it).
    BOOL m_bSpiritOut = FALSE;
    BOOL SendHolySpiritBack();
    // Action 9797 with the card number the removal dialog took.
    BOOL RequestCardRemove(DWORD dwData);
    // Action 9798 with 1 (remove the card) or 2.
    BOOL RequestCardState1();
    BOOL RequestCardState2();
    // Action 9798 with 2 under the given leading word (ask again later).
    BOOL RequestCardLater(DWORD dwLead);

    // The dialogs' requests: one message each, the send result returned.
    int RequestAction9838(DWORD dwLead, DWORD dwData);
    // Refused (1197 with 170107 or 170108) while the special state is 1 or 2.
    // A creature book milestone (70, 80, 100 or 132) of a creature kind (9843).
    int SendBookReward(DWORD dwKind, int nMilestone);
    int RequestPetAsk();
    int RequestCoatChange(DWORD dwLead, DWORD dwData);
    int RequestSecurityAdvice();
    int RequestSecurityAdviceClose();
    // Nothing is sent for a count of 0 or less.
    int RequestRemoteBrowse(int nCount);
    // The nascent soul's chosen hair and form (2231 action 107).
    BOOL SendSoulForm(DWORD dwHair, DWORD dwForm);
    int RequestAction9789(DWORD dwData);
    // Faces the direction (taken modulo 8, -1 is 7) and tells the server.
    int Turn(int nDir);
    int RequestWheel();
    // The lucky wheel's value from the server, returned with RequestWheel.
    void SetWheelValue(DWORD dwValue, DWORD dwData);
    int RequestItem108(OBJID id, DWORD dwData);
    int RequestItem109(OBJID id);
    int RequestItem119(OBJID id);
    int RequestOffer(DWORD dwData);
    // Only in a region that answers IsRegion8192OrFlag (else line 160537).
    int RequestItem113();
    // Both empty the booth advertisement list they refill.
    int RequestBoothAds();
    int RequestBoothAd(DWORD dwData, BOOL bMine);
    // The confirm box's answer (string action 31), at most 255 characters.
    int SendAnswerText(const char* pszText);
    // String action 130 for kind 1000, 131 for kind 2000; other kinds send nothing.
    int RequestRoseRank(int nKind, DWORD dwData);
    int RequestString290();
    // Family requests about the occupied map.
    int RequestOccupyInfo();
    int RequestFamilyRole(OBJID idRole);
    int RequestOccupyApply();
    int RequestOccupyCancel();
    int RequestFamilyList();
    int RequestOccupyChallenge();
    int RequestSoulForm(DWORD dwFirst, DWORD dwSecond);
    int RequestArray240();
    int RequestArray241();
    // A private talk line to the named player on channel 2001.
    void TalkTo(const char* pszName, const char* pszText);
    // Posts 4007 with the text and the number.
    void ShowPlayerCard(const char* pszText, int nValue);
    // Asks for a player's card (string action 30) from a text "name number";
    // nothing is sent unless both scan.
    BOOL QueryPlayerCard(const char* pszText);
    // The pet main dialog's choice before it posts 433 (request 9844).
    OBJID m_idPetAsk = 0;
    OBJID m_idPetAskItem = 0;
    // The two top offsets the drawing over the map keeps (command 371).
    void SetTopOffset(int nOffset) { m_nTopOffset = nOffset; }
    void SetViewTopOffset(int nOffset) { m_nViewTopOffset = nOffset; }
    int GetTopOffset() const { return m_nTopOffset; }
    int GetViewTopOffset() const { return m_nViewTopOffset; }
    int m_nTopOffset = 0;
    int m_nViewTopOffset = 0;
    // The occupied map the family requests are about, and whether its notice waits.
    OBJID m_idOccupyMap = 0;
    BYTE m_bOccupyNotice = 0;
    void SetOccupyMap(OBJID idMap) { m_idOccupyMap = idMap; }
    OBJID GetOccupyMap() const { return m_idOccupyMap; }
    void SetOccupyNotice(BYTE bNotice) { m_bOccupyNotice = bNotice; }
    BYTE GetOccupyNotice() const { return m_bOccupyNotice; }

    // Values kept for other parts of the client, empty after Init
    // (HeroKeptValues.cpp).
    struct KeptValues {
        DWORD idOccupyFamily = 0;
        std::string strOccupyFamily;
        int nOccupyValue = 0;
        int nOccupyChallenge = 0;
        DWORD dwRequestNote = 0;
        WORD usXiuZhenNeed = 0;
        WORD usXiuZhenNextNeed = 0;
        DWORD idTalkNote = 0;
        DWORD dwTalkNoteValue = 0;
        std::string strTalkNote;
        DWORD dwStatusValue1[2] = {};
        DWORD dwStatusValue2[2] = {};
        DWORD dwHundreds[2] = {};
        DWORD dwIconValue3 = 0;
        DWORD dwIconValue4 = 0;
        DWORD dwGuideValue[5] = {};
        DWORD dwPanelValue = 0;
        BOOL bMagicMark = FALSE;
        DWORD idMagicMarkType = 0;
        DWORD dwMagicMark2 = 0;
        DWORD dwReviveBarValue = 0;
        DWORD dwDialogValue[4] = {};
        int nProtectState = 0;
    };
    KeptValues m_objKept;
    void SetOccupyFamilyId(DWORD idFamily) { m_objKept.idOccupyFamily = idFamily; }
    DWORD GetOccupyFamilyId() const { return m_objKept.idOccupyFamily; }
    void SetOccupyFamilyName(const char* pszName) { m_objKept.strOccupyFamily = pszName ? pszName : ""; }
    const char* GetOccupyFamilyName() const { return m_objKept.strOccupyFamily.c_str(); }
    void SetOccupyValue(int nValue) { m_objKept.nOccupyValue = nValue; }
    int GetOccupyValue() const { return m_objKept.nOccupyValue; }
    void SetOccupyChallenge(int nValue) { m_objKept.nOccupyChallenge = nValue; }
    int GetOccupyChallenge() const { return m_objKept.nOccupyChallenge; }
    // Request note bits 0 to 4.
    void SetRequestNote(DWORD dwBits) { m_objKept.dwRequestNote = dwBits & 0x1f; }
    BOOL TestRequestNote(int n) const { return n >= 0 && n <= 4 && (m_objKept.dwRequestNote >> n) & 1; }
    // The cultivation record of (profession, level, stage): its next-stage
    // word, 0 without a record; keeps its requirement and, with a following
    // level, the next record's.
    int GetXiuZhenInfo();
    // The cultivation panels' bits: 1 the hero may rise (or the view is
    // open), 2 the companion spirit may; 0 without the current record.
    int GetXiuZhenState();
    WORD GetXiuZhenValue() const { return m_objKept.usXiuZhenNextNeed; }
    WORD GetXiuZhenNeed() const { return m_objKept.usXiuZhenNeed; }
    void SetTalkNote(DWORD idNote, DWORD dwValue, const char* pszText) {
        m_objKept.idTalkNote = idNote;
        m_objKept.dwTalkNoteValue = dwValue;
        m_objKept.strTalkNote = pszText ? pszText : "";
    }
    void SetStatusValues1(DWORD dwA, DWORD dwB) { m_objKept.dwStatusValue1[0] = dwA, m_objKept.dwStatusValue1[1] = dwB; }
    DWORD GetStatusValue1a() const { return m_objKept.dwStatusValue1[0]; }
    DWORD GetStatusValue1b() const { return m_objKept.dwStatusValue1[1]; }
    void SetStatusValues2(DWORD dwA, DWORD dwB) { m_objKept.dwStatusValue2[0] = dwA, m_objKept.dwStatusValue2[1] = dwB; }
    DWORD GetStatusValue2a() const { return m_objKept.dwStatusValue2[0]; }
    DWORD GetStatusValue2b() const { return m_objKept.dwStatusValue2[1]; }
    // Keeps value / 100 and value % 100.
    void SetHundreds(DWORD dwValue) { m_objKept.dwHundreds[0] = dwValue / 100, m_objKept.dwHundreds[1] = dwValue % 100; }
    void SetIconValue3(DWORD dwValue) { m_objKept.dwIconValue3 = dwValue; }
    DWORD GetIconValue3() const { return m_objKept.dwIconValue3; }
    // Keeps the value + 1.
    void SetIconValue4(DWORD dwValue) { m_objKept.dwIconValue4 = dwValue + 1; }
    DWORD GetIconValue4() const { return m_objKept.dwIconValue4; }
    void SetGuideValues(DWORD dw0, DWORD dw1, DWORD dw2, DWORD dw3, DWORD dw4) {
        const DWORD dwValues[5] = {dw0, dw1, dw2, dw3, dw4};
        std::copy(dwValues, dwValues + 5, m_objKept.dwGuideValue);
    }
    const DWORD* GetGuideValues() const { return m_objKept.dwGuideValue; }
    // The auto-run mark of the beginner steps: while it is set the hero's
    // attacks post 4145, whose handler clears it again.
    void SetPanelValue(DWORD dwValue) { m_objKept.dwPanelValue = dwValue; }
    DWORD GetPanelValue() const { return m_objKept.dwPanelValue; }
    // The tutorial's skill mark: the skill whose slot a beginner step marked.
    // A skill result of that type sets the second mark ("the skill was
    // used"), which beginner conditions 1400 to 1402 read and clear.
    void SetMagicMark(BOOL bOn, DWORD idType) { m_objKept.bMagicMark = bOn, m_objKept.idMagicMarkType = idType; }
    // TRUE when the type matches and the mark is on.
    BOOL IsMagicMark(DWORD idType) const { return m_objKept.bMagicMark && m_objKept.idMagicMarkType == idType; }
    void SetMagicMark2(DWORD dwValue) { m_objKept.dwMagicMark2 = dwValue; }
    DWORD GetMagicMark2() const { return m_objKept.dwMagicMark2; }
    void SetReviveBarValue(DWORD dwValue) { m_objKept.dwReviveBarValue = dwValue; }
    DWORD GetReviveBarValue() const { return m_objKept.dwReviveBarValue; }
    void SetDialogValues(DWORD dw0, DWORD dw1, DWORD dw2, DWORD dw3) {
        const DWORD dwValues[4] = {dw0, dw1, dw2, dw3};
        std::copy(dwValues, dwValues + 4, m_objKept.dwDialogValue);
    }
    const DWORD* GetDialogValues() const { return m_objKept.dwDialogValue; }
    // The map-exit wait flag, cleared as it is read.
    BOOL TakeExitWaiting() {
        const BOOL bWaiting = m_bExitWaiting;
        m_bExitWaiting = FALSE;
        return bWaiting;
    }
    // The account protection word; the client never sets it.
    int GetProtectState() const { return m_objKept.nProtectState; }
    // The hero's account lock word; the client never sets it.
    BOOL IsAccountLocked() const { return m_nAccountLock != 0; }
    int m_nAccountLock = 0;
    // The headwear: hidden while the look is overridden; the look key of the
    // current form is its garment with the form's variant.
    BOOL IsHeadwearHidden() const { return m_bLookOverride; }
    void SetHeadwearLook(DWORD dwLook) {
        SetArmor(dwLook);
        m_bLookOverride = dwLook == 0 ? TRUE : FALSE;
    }
    DWORD GetHolySpiritLook() const { return m_Info.idGarment; }
    DWORD GetHolySpiritVariant() const { return m_Info.usLook; }

    // The last requests made, as the server would see them.
    struct Request {
        int nKind = 0;
        int nValue1 = 0;
        int nValue2 = 0;
        int nValue3 = 0;
        int nCount = 0;
    };
    Request m_lastTraining;

    // Nonzero while the price-reduction state is on; the VIP record; the profession code.
    int GetToggleState() const { return m_nToggleState; }
    // Non-zero while the server blocks relation trips.
    int GetTransferBlock() const { return m_nTransferBlock; }
    int m_nTransferBlock = 0;
    // The toggle value the server gives, and the time (s) it came.
    void SetToggleValue(int nValue);
    DWORD m_dwToggleTime = 0;
    const CVipInfo& GetVipInfo() const { return m_infoVip; }
    void SetVipLevel(DWORD dwLevel) { m_infoVip = CVipInfo{dwLevel > 0 ? 1u : 0u, dwLevel}; }
    int m_nToggleState = 0;
    // What the confirm box leaves with the hero or reads of it: the flower
    // question waits for its answer (commands 251 and 252 clear it); the
    // crystal question of typed box 52 is open; the offline training the
    // box ends when it closes; the target the exercise question left for the
    // main window's commands 129 and 1627 and the tip box; the role an item is
    // being used on.
    BOOL m_bFlowerPending = FALSE;
    BOOL m_bCrystalQuestion = FALSE;
    BOOL IsOfflineTraining() const { return m_bOfflineTraining; }
    void SetOfflineTraining(BOOL bTraining) { m_bOfflineTraining = bTraining; }
    BOOL m_bOfflineTraining = FALSE;
    DWORD m_dwPendingExerciseTarget = 0;
    OBJID m_idPendingItemTarget = 0;
    // The hero's pending counter (typed box 404 reads it); mode 1 also asks
    // the server for it. 0 until set.
    int GetPendingCount(int nMode);
    int m_nPendingCount = 0;
    // An item of the packages into the creature package: not for a bound
    // item (state 2 or 3) or a full creature package; posts 1015.
    void PutItemInBestionPackage(OBJID idItem);
    // String action 31 with the text (at most 255 bytes); nothing for null.
    int SendStringAction31(const char* pszText);
    // Flying: high (status bit 4) sends action 494, low (bit 3) action 495;
    // on the ground nothing.
    void ToggleFlightHeight();
    // The cool-down keys of rising while low and of lowering while high; 0
    // when none.
    DWORD GetRiseCoolKey() const { return m_idRiseCoolKey; }
    DWORD GetLowerCoolKey() const { return m_idLowerCoolKey; }
    DWORD m_idRiseCoolKey = 0;
    DWORD m_idLowerCoolKey = 0;
    // The state count that action messages set (the guide hints read it).
    int GetStateCount() const { return m_nStateCount; }
    void SetStateCount(int nCount) { m_nStateCount = nCount; }
    int m_nStateCount = 0;
    CVipInfo m_infoVip{};
    // The record of a profession number (its name); null when the table has
    // none. The table is read when first needed.
    const ProfessionInfo* GetProfessionInfo(DWORD dwProfession);
    CProfessionTable m_objProfession;

    OBJID m_idLockTarget;  // locked-target id, 0 = none
    OBJID m_idAutoTarget;  // automatic-target id, 0 = none
    BYTE m_ucCellSnap;
    int m_nRegionEntries;   // region entries seen, with the last record's values
    int m_nRegionValue[3];

    // Timers.
    DWORD m_dwLastWorldTalk = 0;
    CMyPos m_posHero{-1, -1};
    DWORD m_dwDeadTime = 0;
    DWORD m_dwDeathTime = 0;
    // The flight mode while the hero flies, 0 after landing.
    BYTE m_ucFlyingMark = 0;
    DWORD m_dwNextTip = 0;
    DWORD m_dwNextLinkEffect = 0;
    DWORD m_dwKoDuration = 0;
    // The hero's own 3D effects for the whole run.
    IGame3DEffect* m_pHeroEffect[_HERO_EFFECT_AMOUNT] = {};
    // Equipment positions 1..34 (index 0..33) and the current item.
    CItem* m_pEquipment[_MAX_EQUIPMENT] = {};
    CItem* m_pCurItem = nullptr;
    // The four packages (made when the hero is built).
    CItemPackage* m_pPackage[4] = {};
    std::set<CItem*> m_setItemPool;
    int m_nSpriteLook = 255;
    CDepotMoney m_objDepotMoney;
    int m_nExpBallTarget = 0;
    CHeroItemValues m_objItemValues;
    std::vector<DWORD> m_vecAttachedPet;
    std::map<OBJID, OBJID> m_mapPetOwner;
    std::vector<CItem*> m_vecOwnStore;
    int m_nOwnStoreKind = 0;
    OBJID m_idOwnStoreOwner = 0;
    int m_nOwnStoreCapacity = 0;
    // The owners of store A and store B, and store B's kind.
    OBJID m_idStoreOwner[2] = {};
    int m_nStoreBKind = 0;
    void SetUpStoreA(OBJID idOwner, int nKind, int nCapacity);
    int m_nOpenStoreKind = 0;
    std::vector<CItem*> m_vecSecondSet;
    CItem* m_pAuctionItem = nullptr;
    CItem* m_pHatchItem = nullptr;
    std::vector<CItem*> m_vecHatchList;
    std::vector<CItem*> m_vecViewedBst;
    CTrade m_objTrade;
    std::vector<CMapMarkRecord> m_vecMapMark;
    // Identity and team.
    CTeam m_objTeam;
    BOOL m_bAutoJoinTeam = FALSE;
    BOOL m_bTeamAutoAccept = FALSE;  // answers a join request at once
    CTeamInvite m_objTeamInvite;
    OBJID m_idLocatedMember = 0;
    int m_nAutoAcceptCompanion = 0;  // cleared when applications are accepted at once
    BOOL m_bTeamAutoJoin = FALSE;    // accepts invitations at once
    BOOL m_bAutoInvite = FALSE;
    int m_nFormationIndex = 0;  // place in the team formation, 1..4; 0 outside
    int m_nFormationSize = 0;
    DWORD m_dwFormationHold = 0;
    BOOL m_bTeamFollow = FALSE;  // the hero follows a team leader's region lock
    // Pets and invitations.
    std::vector<OBJID> m_vecActivePet;
    std::deque<CInvitedRecord> m_dequeInvited;
    DWORD m_dwNextInvite = 0;
    DWORD m_dwNextJoin = 0;
    OBJID m_idPetTarget = 0;
    // Talk.
    std::string m_strLastTalkWords;
    std::string m_strLastTalkName;
    // On while a relations window is shown: private lines to the hero are
    // held by the chat until released.
    BYTE m_ucHoldPrivate = 0;
    // Names kept by the pending requests that RefuseRequest answers (kinds
    // 0..4) and the requester of the second friend list.
    std::string m_strRequestName[5];
    OBJID m_idPendingFriend = 0;
    char m_szCardQuery[4] = {};
    // Map state.
    int m_nLastExitIndex = -1;
    std::vector<CMyPos> m_vecShadowPos;
    BOOL m_bTesterMode = FALSE;
    DWORD m_dwProcessId = 0;
    BOOL m_bHidden = FALSE;
    BOOL m_bExitWaiting = FALSE;
    DWORD m_dwExitWaitBegin = 0;
    DWORD m_dwExitWaitTime = 1000;
    // Battle power display.
    int m_nLastBattlePower = 0;
    std::vector<IGame3DEffect*> m_vecPowerDigit;
    int m_nBattlePower = 0;  // the total the battle-power manager gives

    // Role words the hero reads: shown life and mana, the energy-empty flag, the run
    // mode of walk messages, ride and spirit-link states, the blocking flag,
    // the special mode (only sort-65 magics), the magic busy flag.
    DWORD m_dwShownLife = 0;
    DWORD m_dwShownMana = 0;
    BOOL m_bEnergyEmpty = FALSE;
    int m_nRunMode = 0;
    int m_nRideState = 0;
    int m_nSpiritLink = 0;
    BOOL m_bBlocking = FALSE;
    int m_nSpecialMode = 0;
    BOOL m_bMagicBusy = FALSE;
    BOOL m_bExclusivePanel = FALSE;
    BOOL m_bBoothOpen = FALSE;
    int m_nJumpHeight = 300;  // the kind-100 skill's value when the hero has one
    int m_nServerMoveMode = 0;
    BOOL m_bCmd35Marker = FALSE;
    int m_nRegionEvent = 0;  // the event region the hero stands in

    // Automatic mana.
    DWORD m_dwNextManaCheck = 0;
    DWORD m_dwLastCheckedMana = 0;

    // Triggers (the running trigger, its script and the end value are the
    // player part's m_idTrigger, m_strScript and m_nScriptEnd).
    DWORD m_idPendingTrigger = 0;
    DWORD m_dwPendingTriggerTime = 0;
    std::vector<TRIGGER_CD> m_vecTriggerCD;
    WORD m_usScriptIndex = 0;
    WORD m_usScriptStep = 0;
    BYTE m_bTriggerReplaced = 0;

    // Guards and holds.
    DWORD m_dwActionLockBegin = 0;
    DWORD m_dwActionLockTime = 0;
    DWORD m_dwHoldBegin = 0;
    DWORD m_dwHoldTime = 0;
    BYTE m_bReleaseWait = 0;
    CMyPos m_posRelease{0, 0};
    DWORD m_dwReleaseWaitBegin = 0;

    // Visual effects.
    IGame3DEffect* m_pRiseStarUnit = nullptr;
    IGame3DEffect* m_pRiseStarTen = nullptr;
    BOOL m_bEventMarkShown = FALSE;

    // Appearance sources.
    CPlayer* m_pHolySpirit = nullptr;
    CPlayer* m_pPreviewSpirit = nullptr;
    int m_nHolySpiritType = 0;
    std::set<OBJID> m_setOwnClient;
    std::deque<CChatName> m_dqChatFriend;
    std::deque<CChatName> m_dqRecentPartner;
    std::deque<CChatName> m_dqNearbyName;
    std::string m_strLastChatFriend;
    std::map<DWORD, CSynRecord> m_mapSynRecord;
    DWORD m_idSynAsked = 0;
    BOOL m_bPMName = FALSE;
    BOOL m_bRecordKept = FALSE;
    BOOL m_bGMName = FALSE;
    int m_nLookSource = 0;
    int m_nLookSourcePrev = 0;

    // World entry and map changes.
    // The background music on or off (off while a map loads): kept and passed
    // to the background-music manager, which stops its players when off.
    void SetBgMusicOn(BOOL bOn);
    BOOL IsBgMusicOn() const { return m_bBgMusicOn; }
    // The background-music manager's own operations: the current map's
    // settings again, its frame step and its first switch word.
    void LoadBgMusic() { m_objBgMusic.Load(); }
    void ProcessBgMusic() { m_objBgMusic.Process(); }
    void SetBgMusicSwitch(int nSwitch) { m_objBgMusic.SetSwitch(nSwitch); }
    int GetBgMusicSwitch() const { return m_objBgMusic.GetSwitch(); }
    CBgMusicManager m_objBgMusic;
    // The music volume (0 to 100) and switch of the sound settings.
    void SetMusicVolume(int nVolume) { m_objBgMusic.SetVolume(nVolume); }
    void EnableMusic(BOOL bOn) { m_objBgMusic.Enable(bOn); }
    void ResetMusic() { m_objBgMusic.Reset(); }
    // Resets the list of roles seen around the hero (a new map).
    void ResetViewList() { m_vecViewList.clear(); }
    void AddToViewList(OBJID id) { m_vecViewList.push_back(id); }
    int GetViewListAmount() const { return static_cast<int>(m_vecViewList.size()); }
    // Clears the two movement values and posts 1036.
    void ResetMoveState();
    // Stops a running automatic action and empties its list.
    void StopAutoAction();
    BOOL IsAutoBusy() const { return m_bAutoAction; }
    void StartAutoAction(int nAction) {
        m_bAutoAction = TRUE;
        m_vecAutoAction.push_back(nAction);
    }
    // Ends the running script when forced or when its record allows it.
    void EndScriptOnMapChange(int bForce, int nValue);
    // TRUE when the map-entry trigger 2000 + profession (+1 for the second
    // variant) was accepted.
    BOOL ExecMapEntryTrigger(BOOL bSecond);
    // Stages a map change until the map-entry trigger's script ends.
    void PrepareMapChange(DWORD idMap, OBJID idUser, WORD usPosX, WORD usPosY, WORD usDir, BYTE bNoChgAni);
    // Carries out the staged change (the same steps as the server's order).
    void ChangeMap();
    // One change of map behind the loading screen: the order's map, role,
    // cell and direction; bNoAni ends the screen at once instead of showing
    // the map's text; dw1060 is the data of command 1060; the failure texts
    // name the caller's source and lines. FALSE when it stopped before the
    // hero stood on the new map.
    struct MapChangeOrder {
        DWORD idMap;
        OBJID idUser;
        WORD usPosX, usPosY, usDir;
        BOOL bNoAni;
        DWORD dw1060;
        const char* pszSource;
        const char* pszUserCheck;
        int nUserLine;
        const char* pszCreate;
        int nCreateLine;
        // The hero's own staged change (ChangeMap) rather than the server's
        // order: it ends the trigger, finds the old map's roles through the
        // map manager, places the hero with its cell placement and reloads
        // the map's music.
        BOOL bStaged = FALSE;
    };
    BOOL ApplyMapChange(const MapChangeOrder& order);
    BOOL IsMapChgPending() const { return m_bMapChgPending; }
    // The map the staged change goes to (0 without one).
    DWORD GetMapChgId() const { return m_idMapChg; }
    void SetMapChgPending(BYTE b) { m_bMapChgPending = b; }
    BOOL IsMagicBusy() const { return m_bMagicBusy; }
    // The special mode that the teleport start sets (0 when off).
    int GetSpecialMode() const { return m_nSpecialMode; }
    void SetSpecialMode(int nMode) { m_nSpecialMode = nMode; }
    DWORD GetOldMapId() const { return m_idOldMap; }
    BOOL IsChgAniShown() const { return !m_bNoChgAni; }
    void SetChgAniShown(BOOL bShown) { m_bNoChgAni = bShown ? 0 : 1; }
    // Reads and clears the pending value.
    DWORD ResetPendingValue() {
        const DWORD dw = m_dwPendingValue;
        m_dwPendingValue = 0;
        return dw;
    }
    // The stored security state; with a kind other than 0 it is also checked
    // and a state with a code shows text 143500 + code (command 1197).
    DWORD CheckSecurityState(int nKind);
    // The family map: the number of game-data text 220011.
    BOOL IsFamilyMap(OBJID idMap);
    // Sends the server-time query and keeps the local time of sending.
    int QueryServerTime(int nAction);
    // The answer's server time: the hero's clock offset is the local time
    // half-way between query and answer minus the server time.
    void OnServerTime(DWORD dwServerTime);
    int GetServerTimeOffset() const { return m_nServerTimeOffset; }
    // The purse, by the user attribute kinds that set it: gold is kind 4
    // (m_dwMoney3), the magic stones kind 46 (m_dwMoney), the tokens (the
    // gift magic stones, the second currency) kind 64 (m_dwMoney2).
    // The magic stones; with bAlsoSecond the larger of the stones and the tokens.
    DWORD GetMoney(BOOL bAlsoSecond = FALSE) const {
        return bAlsoSecond && m_dwMoney2 > m_dwMoney ? m_dwMoney2 : m_dwMoney;
    }
    DWORD GetMagicStone(BOOL bAlsoSecond = FALSE) const { return GetMoney(bAlsoSecond); }
    DWORD GetEMoney() const { return m_dwMoney; }
    // The gold.
    DWORD GetMoneyAmount() const { return m_dwMoney3; }
    // The tokens.
    DWORD GetMoney2() const { return m_dwMoney2; }
    // Only tests: 2 when the tokens are allowed and cover the amount, else 1
    // when the magic stones cover it, else 0.
    int CheckMagicStone(DWORD dwAmount, BOOL bAllowSecond) const { return CheckMoney(dwAmount, bAllowSecond); }
    // What a trade hands back or over (until the server's values arrive):
    // its money is gold, its emoney magic stones.
    void AddMoney(DWORD dwAmount) { m_dwMoney3 += dwAmount; }
    void AddEMoney(DWORD dwAmount) { m_dwMoney += dwAmount; }

    BYTE m_bItemSet = 0;           // the item set has been asked for
    DWORD m_dwSynAttrStamp = 0;    // the magic-set answer's time; 0: no query due
    BYTE m_bTutorAnswered = 0;
    // Set while the interface answers a tutor request itself: the next tutor
    // list posts no notice.
    BYTE m_bTutorQuerySilent = 0;
    DWORD m_dwPwdState = 0;        // the password-protection state
    int m_nStepCount = 0;          // steps sent since the last confirmed cell
    std::vector<CMyPos> m_vecStepList;
    OBJID m_idHeroAttached = 0;    // the attached figure's look the server gave the hero
    DWORD m_dwPendingValue = 0;
    DWORD m_dwMoney = 0;
    DWORD m_dwMoney2 = 0;
    DWORD m_dwMoney3 = 0;
    DWORD m_dwMoney3Gain = 0;      // the last rise of the third currency and its time
    DWORD m_dwMoney3GainTime = 0;
    BYTE m_ucSex = 0;
    // The four values the item requirements compare with (the second is the summed equipment value).
    int m_nRequireValue[4] = {};
    DWORD m_dwVipLevel = 0;
    char m_szMateName[16] = {};
    char m_szHusbandName[16] = {};
    char m_szWifeName[16] = {};
    char m_szThirdName[16] = {};
    BOOL m_bHelpTipsOn = FALSE;
    BOOL m_bHeroSwitch164 = FALSE;  // bit 2 of the flag byte of the hero's data
    BYTE m_bBare = 0;               // no armour shown
    BOOL m_bExpHoldA = FALSE;       // experience parked while set
    BOOL m_bExpHoldB = FALSE;
    DWORD m_dwParkedExp[2] = {};
    BOOL m_bPercentOn = FALSE;      // the kind-28 percentage applies while set
    DWORD m_dwActivity[4] = {};     // the activity record: kinds 84, 85, 86, 91
    DWORD m_dwLevelBound[2] = {};   // two values that a new level resets
    long long m_i64ShownExpGain = 0;  // the last experience gain shown
    std::map<int, DWORD> m_mapInfoValue;  // hero values of the hero's data, by offset

    // --- Combat: combination skills, attack targets, pets, kill counters ---
    // (HeroCombat.cpp)
    // Gives the record the place count + 1, keeps it and posts 1170 with the
    // new count; a null record writes "pCombieSkill NULL" on channel 2005.
    void AddCombineSkill(const CombieSkill* pSkill);
    // The record at a 0-based place, or null outside the list.
    const CombieSkill* GetCombineSkill(int nIndex) const;
    // The record of a skill id and its 0-based place, or null.
    const CombieSkill* FindCombineSkill(DWORD idSkill, int* pIndex = nullptr) const;
    int GetCombineSkillAmount() const { return static_cast<int>(m_vecCombieSkill.size()); }
    void ClearCombineSkills() { m_vecCombieSkill.clear(); }
    // The sending step of a magic use with a combination index: the record at
    // index - 1 goes to the server as a 1118 request (action 5) from the
    // sender (the hero when 0). FALSE, nothing sent, without the record.
    BOOL SendCombieMagic(int nCombineIndex, OBJID idSender, OBJID idTarget, int nPosX, int nPosY);
    std::vector<CombieSkill> m_vecCombieSkill;

    // The hero showed its own attack before the server's answer.
    void SetAttackShown(BOOL bShown) { m_bAttackShown = bShown; }
    BOOL IsAttackShown() const { return m_bAttackShown; }
    BOOL m_bAttackShown = FALSE;
    // The hero does not react to hits while its blocking flag is set.
    BOOL IsReactionBlocked() const { return m_bBlocking; }
    // The role paired with an id (interactions of the id stand for it), 0 when
    // none; the no-argument forms are the hero's own linked role.
    using CRole::GetLinkedRoleId;
    using CRole::SetLinkedRoleId;
    OBJID GetLinkedRoleId(OBJID id) const;
    void SetLinkedRoleId(OBJID id, OBJID idPaired);
    // The attack target of the hero's pets, and the pets' target records.
    OBJID GetPetAttackTarget() const { return m_idPetTarget; }
    // Removes the role from the pets' target records (0: every record).
    void ForgetTarget(OBJID idTarget);
    // The hero's called-out pets, in a fixed order.
    std::vector<CPlayer*> GetPetRoles() const;
    int GetPetAmount() const { return static_cast<int>(m_setPet.size()); }
    // The kills of the statuses that count them (status 58): each monster
    // the hero or its creature kills under one adds one; the main panel's
    // status bar shows the count (command 4031 with 37).
    void StepKillCounter() { ++m_nKillCounter; }
    int GetKillCounter() const { return m_nKillCounter; }
    int m_nKillCounter = 0;
    // TRUE on the map whose id is the number of game text 220010.
    BOOL IsNoticeFreeMap(OBJID idMap) const;
    // The magic busy time (ms) after a cast.
    DWORD m_dwMagicBusyTime = 0;
    // What skill results tell the hero (HeroSkillResults.cpp): the delay
    // before its next cast, the timers of a magic's sort and flags, the last
    // magic it used. The magic it waits to see confirmed is the tutorial's
    // skill mark (SetMagicMark, IsMagicMark, SetMagicMark2).
    void StartMagicDelay(DWORD dwDuration);
    // TRUE until the delay a skill result started has passed.
    BOOL IsInMagicDelay() const;
    void StartSortTimer(DWORD idType, DWORD dwSort);
    void StartFlagTimer(DWORD idType, DWORD dwUseFlags);
    void SetLastUsedMagicType(DWORD idType) { m_idLastUsedMagic = idType; }
    DWORD GetLastUsedMagicType() const { return m_idLastUsedMagic; }
    // While set, the hero's own skill results mark no fight time.
    BOOL IsFightMarkSuppressed() const { return m_bFightMarkSuppressed; }
    void SetFightMarkSuppressed(BOOL bOn) { m_bFightMarkSuppressed = bOn; }
    struct CMagicTimer {
        DWORD idType;
        DWORD dwValue;
        DWORD dwStart;
    };
    DWORD m_dwMagicDelayStart = 0;
    DWORD m_dwMagicDelay = 0;
    CMagicTimer m_sortTimer{};
    CMagicTimer m_flagTimer{};
    DWORD m_idLastUsedMagic = 0;
    BOOL m_bFightMarkSuppressed = FALSE;
    // What the hero keeps of its pets' combat: the time of death and the soul count.
    struct CPetCombatRecord {
        DWORD dwDeathTime = 0;
        DWORD dwSoul = 0;
        int nSoulCount = 0;
    };
    CPetCombatRecord& GetPetCombatRecord(OBJID idPet) { return m_mapPetCombat[idPet]; }
    std::map<OBJID, CPetCombatRecord> m_mapPetCombat;
    // The one-to-one combat: the challenger of a request and the opponent.
    struct CCombatChallenger {
        OBJID id;
        char szName[16];
        int nLevel;
        char szKind[16];  // the challenger's profession name
    };
    // From the role in view (only the id when it is not in view).
    void SetCombatChallenger(OBJID idRole);
    const CCombatChallenger& GetCombatChallenger() const { return m_combatChallenger; }
    CCombatChallenger m_combatChallenger{};
    OBJID m_idCombatOpponent = 0;
    // Forgets the per-login combat state (the hero's Reset).
    void ResetCombat();
    // The role the hero's target selector holds.
    OBJID GetSelectedTarget() const { return m_idLockTarget; }
    std::map<OBJID, OBJID> m_mapLinkedRole;
    // Records the data-array message keeps (HeroRecords.cpp).
    // Three creature slots of three values each: bits 16..23, 0..7 and 8..15
    // of each packed word; posts 1173.
    void SetPetSlots(DWORD dw0, DWORD dw1, DWORD dw2);
    void GetPetSlot(int nSlot, BYTE& uc0, BYTE& uc1, BYTE& uc2) const;
    void SetShortValue(WORD usValue) { m_usShortValue = usValue; }
    WORD GetShortValue() const { return m_usShortValue; }
    enum { REBUILD_CONDITIONS = 5, SHORT_TABLE = 7, CHECK_POINTS = 3 };
    void SetRebuildCondition(int nIndex, DWORD dwValue);
    DWORD GetRebuildCondition(int nIndex) const;
    void SetShortTable(int nIndex, WORD usValue);
    WORD GetShortTable(int nIndex) const;
    // The hunting game's key and its offline training prices: an outer key
    // to inner records; the inner key is 999 for kind 0, 888 for kind 2 and
    // the key for any other kind.
    struct COfflineTraining {
        DWORD idKey;
        float fValue;
        DWORD dwData;
    };
    void SetHuntGameKey(DWORD dwKey) { m_dwHuntGameKey = dwKey; }
    DWORD GetHuntGameKey() const { return m_dwHuntGameKey; }
    void AddOfflineTraining(DWORD idOuter, DWORD dwValue, DWORD dwData, DWORD idKey, int nKind);
    const COfflineTraining* FindOfflineTraining(DWORD idOuter, DWORD idKey, int nKind) const;
    void ClearOfflineTraining() { m_mapOfflineTraining.clear(); }
    // Creature bonus points (types 0..2) and the extra word.
    void SetCheckPoint(DWORD dwValue, int nType);
    DWORD GetCheckPoint(int nType) const;
    void SetCheckPointExtra(DWORD dwValue) { m_dwCheckPointExtra = dwValue; }
    DWORD GetCheckPointExtra() const { return m_dwCheckPointExtra; }
    // Booth-business investment: two pairs.
    void SetInvestInfo(DWORD a, DWORD b, DWORD c, DWORD d);
    void GetInvestInfo(DWORD& a, DWORD& b, DWORD& c, DWORD& d) const;
    // The star monster: id, start tick, duration in ms and a value.
    struct CStarMonster {
        DWORD idMonster;
        DWORD dwStart;
        DWORD dwDuration;
        DWORD dwValue;
    };
    void SetStarMonster(const CStarMonster& rec) { m_starMonster = rec; }
    const CStarMonster& GetStarMonster() const { return m_starMonster; }
    // The vendor request record (24 bytes); posts 1409 with 2 when its first
    // word is not 0, else 1. A null record does nothing.
    enum { SALE_RECORD_WORDS = 6 };
    void SetSaleRecord(const DWORD* pRecord);
    const DWORD* GetSaleRecord() const { return m_dwSaleRecord; }
    // The bank: the name of the text id (at most 63 characters) and four
    // values; posts 1601. Nothing changes without a name.
    void SetBankInfo(DWORD a, DWORD b, DWORD c, DWORD d, DWORD idText);
    const char* GetBankName() const { return m_szBankName; }
    DWORD GetBankValue(int nIndex) const { return nIndex >= 0 && nIndex < 4 ? m_dwBankValue[nIndex] : 0; }
    // The mentor experience amounts.
    void SetMentorAmountA(DWORD dw) { m_dwMentorAmount[0] = dw; }
    void SetMentorAmountB(DWORD dw) { m_dwMentorAmount[1] = dw; }
    DWORD GetMentorAmountA() const { return m_dwMentorAmount[0]; }
    DWORD GetMentorAmountB() const { return m_dwMentorAmount[1]; }
    // The creature whose kind timer a message last started.
    void SetLastTimedPet(OBJID id) { m_idLastTimedPet = id; }
    OBJID GetLastTimedPet() const { return m_idLastTimedPet; }
    // Flowers: two (data, count) pairs; the setters of one pair answer the
    // count's increase.
    int SetFlowerInfo1(DWORD dwData, DWORD dwCount);
    int SetFlowerInfo2(DWORD dwData, DWORD dwCount);
    void SetFlowerInfo(DWORD dwData1, DWORD dwCount1, DWORD dwData2, DWORD dwCount2);
    void GetFlowerInfo(DWORD& dwData1, DWORD& dwCount1, DWORD& dwData2, DWORD& dwCount2) const;
    void SetLastFlowerKind(int nKind) { m_nLastFlowerKind = nKind; }
    int GetLastFlowerKind() const { return m_nLastFlowerKind; }
    // The name of the flower item type (60 characters), cleared first.
    void SetFlowerName(DWORD idType);
    void SetFlowerNameText(const char* pszName);
    const char* GetFlowerName() const { return m_szFlowerName; }
    void SetFlowerFlag(int nFlag) { m_nFlowerFlag = nFlag; }
    int GetFlowerFlag() const { return m_nFlowerFlag; }
    void SetFlowerGiftMark(int nMark) { m_nFlowerGiftMark = nMark; }
    int GetFlowerGiftMark() const { return m_nFlowerGiftMark; }
    // The givers of flowers to the hero: a name and its count per kind
    // (1000 first pair, 2000 second); the newest MAX_FLOWER_GIVERS names.
    struct CFlowerGiver {
        std::string strName;
        int nCountA;
        int nCountB;
    };
    enum { MAX_FLOWER_GIVERS = 200 };
    void AddFlowerGiver(const char* pszName, int nKind, int nCount);
    const std::deque<CFlowerGiver>& GetFlowerGivers() const { return m_deqFlowerGiver; }
    // Another player's values for the equipment view: three values, its
    // look, face and second look.
    void SetOtherRoleValues(DWORD dw2, DWORD dw3, DWORD dw5);
    DWORD GetOtherRoleValue(int nIndex) const { return nIndex >= 0 && nIndex < 3 ? m_dwOtherRoleValue[nIndex] : 0; }
    // The name of the role that shares battle power with the inspected player:
    // the hero's own, a player in the scene, or null.
    const char* GetPowerSharerName();
    void SetOtherRoleLook(DWORD dwLook, DWORD dwSecond);
    DWORD GetOtherRoleLook() const { return m_dwOtherLook; }
    DWORD GetOtherRoleFace() const { return m_dwOtherFace; }
    DWORD GetOtherRoleSecondLook() const { return m_dwOtherSecondLook; }
    // The family record of the hero.
    struct CFamilyRecord {
        DWORD idFamily;
        DWORD idFamilyMap;
        DWORD nFamilyMapData;
        int nFamilyRank = 0;   // the hero's own rank (50 may not leave)
        int nFamilyLevel = 0;
        // The fields of the family data (SetFamilyData); bKnown once it came.
        BOOL bKnown = FALSE;
        char szName[16] = {};
        char szLeader[16] = {};
        WORD usFame = 0;
        DWORD dwSize = 0;
        long long i64Fund = 0;
        OBJID idChallengedMap = 0;
        OBJID idOccupiedMap = 0;
        int nOccupationState = 0;
        DWORD dwRankValue = 0;
        int nContribution = 0;
    };
    CFamilyRecord& GetFamily() { return m_family; }
    // The member-to-leader map of combined roles.
    void SetCombineLeader(OBJID idLeader, OBJID idMember);
    void RemoveCombineLeader(OBJID idMember) { m_mapCombineLeader.erase(idMember); }
    OBJID GetAliasOwner(OBJID idMember) const;
    // The wait for a mount that the mount message ends.
    void SetMountWait(int nWait) { m_nMountWait = nWait; }
    int GetMountWait() const { return m_nMountWait; }

private:
    WORD m_usShortValue = 0;
    BYTE m_ucPetSlot[3][3] = {};
    DWORD m_dwRebuildCondition[REBUILD_CONDITIONS] = {};
    WORD m_usShortTable[SHORT_TABLE] = {};
    DWORD m_dwHuntGameKey = 0;
    std::map<DWORD, std::map<DWORD, COfflineTraining>> m_mapOfflineTraining;
    DWORD m_dwCheckPoint[CHECK_POINTS] = {};
    DWORD m_dwCheckPointExtra = 0;
    DWORD m_dwInvestInfo[4] = {};
    CStarMonster m_starMonster{};
    DWORD m_dwSaleRecord[SALE_RECORD_WORDS] = {};
    char m_szBankName[80] = {};
    DWORD m_dwBankValue[4] = {};
    DWORD m_dwMentorAmount[2] = {};
    OBJID m_idLastTimedPet = 0;
    DWORD m_dwFlowerData[2] = {};
    DWORD m_dwFlowerCount[2] = {};
    int m_nLastFlowerKind = 0;
    char m_szFlowerName[61] = {};
    int m_nFlowerFlag = 0;
    int m_nFlowerGiftMark = 0;
    std::deque<CFlowerGiver> m_deqFlowerGiver;
    DWORD m_dwOtherRoleValue[3] = {};
    DWORD m_dwOtherLook = 0;
    DWORD m_dwOtherFace = 0;
    DWORD m_dwOtherSecondLook = 0;
    CFamilyRecord m_family{};
    std::map<OBJID, OBJID> m_mapCombineLeader;
    enum { MAX_COMBINE_MEMBERS = 4096 };
    int m_nMountWait = 0;

private:
    static void EnsureRoleOptions();
    // The hero's own start values (Init without the neighbours' resets; the
    // constructor runs it before the neighbours exist).
    void InitOwn();
    // TRUE when a living role other than the hero stands on the cell.
    BOOL IsCellTaken(int nPosX, int nPosY);
    // The record of a trigger, or null.
    static const ScriptTriggerInfo* FindTrigger(DWORD idTrigger);
    // TRUE when the trigger's "TimeRegin" allows it now.
    static BOOL IsTriggerTime(const ScriptTriggerInfo& info);
    void PostTriggerEnd(DWORD idTrigger);
    // Records the running trigger's cool-down when it has one.
    void RecordTriggerCoolDown();
    // Sends a 3005 for the step just planned.
    void SendStep(int nMode);
    // The view refresh of one appearance part while the source is 1.
    void RefreshLookPart(int nPart);
    void ReleaseOwnedEffects();

    static int s_nNameOffset;
    static int s_nFlyOffset;
    static int s_nFlyOffsetAdjust;

    OBJID m_idInteractRole = 0;
    int m_nInteractData = 0;
    std::vector<DWORD> m_setMercenaryTask;
    DWORD m_dwMercenaryValue = 0;
    std::vector<CItem*> m_vecStore[2];
    // The first store's and the depot's places as a store opens them by default.
    int m_nStoreCapacity[2] = {20, 100};
    int m_nOwnStoreLimit = 0;
    // The relation lists, in declaration order of their records' owners.
    std::deque<CFriendInfo*> m_dequeFriend;
    std::deque<CFriendInfo*> m_dequePartner;
    CFriendRequest m_friendRequest[2];
    std::deque<CFriendInfo*> m_dequeChatFriend;
    std::deque<CRecommendedPartner*> m_dequeRecommend;
    std::deque<CContactInfo*> m_dequeContact;
    OBJID m_idContactQuery = 0;
    DWORD m_timeContactQuery = 0;
    BOOL m_bContactQueryPending = FALSE;
    BOOL m_bContactQueryAnswered = FALSE;
    std::string m_strContactRequester;
    std::deque<CMentorInfo*> m_dequeMentor;
    OBJID m_idRelationQuery = 0;
    DWORD m_timeRelationQuery = 0;
    BOOL m_bRelationQueryPending = FALSE;
    BOOL m_bRelationQueryAnswered = FALSE;
    std::deque<CFriendInfo*>& FriendList(int nKind) { return nKind == 1 ? m_dequePartner : m_dequeFriend; }
    const std::deque<CFriendInfo*>& FriendList(int nKind) const { return nKind == 1 ? m_dequePartner : m_dequeFriend; }
    std::vector<OBJID> m_vecNoted;
    char m_szPartnerName[16] = {};
    OBJID m_idFollowAttack = 0;
    int m_nPendingResets = 0;
    BOOL m_bReenter = FALSE;
    TitleStrip m_titleStrip{};
    CMyPos m_posServer{0, 0};
    char m_szWatchedName[3][16] = {};
    std::deque<std::string> m_dqPrivateTalker;
    std::string m_strNoticeName[3];
    std::string m_strNoticeWords[3];
    std::string m_strFamilyBulletin;
    bool m_bFamilyBulletin = false;
    char m_szWorkName[256] = {};
    CHeroComeGoSetting m_objComeGo;
    int m_nMarkFlag = 0;
    BOOL m_bItemNotice = FALSE;
    BOOL HoldsTipCondition(int nType, int nParam);
    BOOL HoldsItemType(DWORD idType);
    BOOL HoldsMagicLevel(DWORD idType, DWORD dwLevel);
    const HelpTipEntry* GetUnreadTip(int n) const;
    std::vector<std::unique_ptr<HelpTipEntry>> m_vecHelpTip;
    std::vector<std::string> m_vecHelpTipText;
    BYTE m_ucHelpTipMapSwitch = 0;
    int m_nHelpTipCounter[HELP_TIP_COUNTERS] = {};
    int m_nHelpTipWord[2] = {};
    BYTE m_ucHelpTipFlag = 1;
    int m_nHelpTipValue = 0;
    int m_nShownNobility = 0;
    int m_nCellRefreshCount = 0;
    int m_nHelpTipState = 0;
    std::set<OBJID> m_setBoundRole;
    std::set<CPlayer*> m_setPet;
    std::vector<std::unique_ptr<CPet>> m_vecOwnedPet;  // the roles AddPet keeps
    BOOL m_bBgMusicOn = TRUE;
    std::vector<OBJID> m_vecViewList;
    BOOL m_bAutoAction = FALSE;
    std::vector<int> m_vecAutoAction;
    int m_nMoveValue[2] = {};
    DWORD m_idMapChg = 0;
    DWORD m_idOldMap = 0;
    OBJID m_idUser = 0;
    WORD m_usChgPosX = 0;
    WORD m_usChgPosY = 0;
    WORD m_usChgDir = 0;
    BYTE m_bNoChgAni = 0;
    BYTE m_bMapChgPending = 0;
    DWORD m_dwServerTimeQuery = 0;
    int m_nServerTimeOffset = 0;
    std::vector<CMagic*> m_setMagic;
    std::vector<CMagic*> m_vecSecondMagic;
    std::vector<CMagic*> m_vecPetMagic;
    std::vector<CMagicItemRecord> m_vecMagicItem;
    int m_nAutoRunFlag = 0;
    CMyPos m_posAutoRunTarget{0, 0};
    int m_nPanelOffsetY = 0;

    // Status reactions: the hero's reaction to each changed status bit after
    // the player's own, the pets' targets and the revive effect.
public:
    void OnStatusChange(const CStatusSet& mask, int nChange) override;
    void SetPetTarget(OBJID idTarget);
    void ResetPetTargets(OBJID idKey);
    void ShowReviveEffect(BYTE ucFlag);
    BOOL IsReviveEffectOn() const { return m_ucReviveEffect != 0; }
    // HUD counters: the KO counter, the revive countdown and the timed
    // view-state countdown.
    void ProcessHud();
    void AddKo();
    void ProcessKoEffects();
    void ClearKoEffects();
    int GetReviveWait();
    // The corps-war revive rule: the current map's status flags carry 0x80
    // and the corps-war flag is 0.
    BOOL IsCorpsWarReviveMap();
    BOOL CanRevive();
    // What the XP skill and revive bar reads and asks of the hero. The server
    // sets the revive-ready byte, the VIP revive option and the call block;
    // the XP period comes with the XP values.
    BOOL IsReviveReady() const { return m_ucReviveReady != 0; }
    // Kind 0 plain, 1 in place, 2 VIP (action 9552, 9687, 9859); a moving hero is told 100034.
    void SendReviveRequest(int nKind);
    void BeginFlight();
    void EndFlight();
    BOOL IsOnRestrictedMap();
    void SetXpBarOffset(int nOffset) { m_nXpBarOffset = nOffset; }
    BYTE m_ucReviveReady = 0;
    BYTE m_ucVipRevive = 0;
    BYTE m_ucCallBlock = 0;
    DWORD m_dwXpPeriodStart = 0;
    DWORD m_dwXpPeriodLength = 0;
    DWORD m_dwFlightViewPart = 0;
    void OnTimedStateMagic(DWORD idMagicType, DWORD dwLevel);
    void ShowStateCountdown();
    void UpdateStateCancelOffer();
    // Ends a trade without (0) or with success.
    // The trade ends: with success the partner's side comes to the hero,
    // otherwise the hero's offer returns; posts 1006 or 1007.
    void EndTrade(BOOL bSuccess);

    static constexpr int kKoEffectSets = 4;
    DWORD m_nKoCount = 0;
    DWORD m_nKoScale = 100;
    DWORD m_dwKoRemain = 0;
    DWORD m_dwKoStart = 0;
    DWORD m_dwEventDuration2 = 0;
    DWORD m_dwEventStart2 = 0;
    OBJID m_idMountPetSaved = 0;
    BYTE m_ucReviveEffect = 0;
    DWORD m_dwStateStart = 0;
    DWORD m_dwStateLength = 0;
    BOOL m_bStateOffer = FALSE;
    int m_nXpBarOffset = 0;
    // The second event's flag (set with status bit 121) and its gauge.
    BOOL m_bEvent2 = FALSE;
    DWORD m_dwSecondGauge = 0;
    // The hero's command repeat counter (a repeated command step repeats at
    // most twice); status bit 107 resets it.
    int m_nCommandRepeat = 0;
    // The word cleared by the death wait and the two values cleared when
    // status bits 29 and 27 end.
    DWORD m_dwDeathWord = 0;
    UI64 m_u64StatusValue29 = 0;
    UI64 m_u64StatusValue27 = 0;
    CRoleNumberView m_objNumberView;
    // Screen x of each draw of the revive counter in the last HUD step, and
    // the x of each KO digit drawn.
    std::vector<int> m_vecReviveDraws;
    int m_nKoDigitX[3] = {};
    int m_nKoDigitsShown = 0;
    IGame3DEffect* KoEffect(int nIndex);
    IGame3DEffect* m_pKoEffect[kKoEffectSets] = {};
    // Process-wide: when the KO event ended (0: none), when its display may
    // start, and a title shown with the next kill pop.
    static DWORD s_dwKoEnd;
    static DWORD s_dwKoGrace;
    static DWORD s_nKoTitle;

private:
    CPet* FirstLivingPetWithSkillKind(DWORD dwKind);
    void ShowPetLinkEffects();
    void StartKoEvent();
    void StopKoEvent();
    void StartDeathWait();
    void RunDeathSteps();
    void ShowKoCounter(DWORD dwNow);
    void ShowReviveCounter();

    // Pet mounts, rides and flight forms.
public:
    int MountPet(DWORD idItem);
    BOOL CanAutoMount(CItem* pItem);
    int Dismount();
    void SetMountPart(int nPart);
    void SetAutoMount(int nMode);
    void TouchAutoMount();
    void ProcessAutoMount();
    void RideMount(DWORD idItem);
    int LeaveRide(DWORD idItem);
    void UseFlyMagic(int nForm);
    void LeaveFlyForm();
    void StartRideLook();
    void RestoreLook();
    DWORD m_idAutoMountItem = 0;
    int m_nAutoMountMode = 0;
    DWORD m_dwAutoMountTime = 0;

private:
    // The called-out pet of the item rides (ride state 1).
    BOOL CalledPetRides(DWORD idItem);

    // Lookups and text helpers: the called-out creature list, creature name
    // colours, the mate rule, talk text marks, ranking reward texts and the
    // combat information record.
public:
    void AddActivePet(OBJID id);
    void RemoveActivePet(OBJID id);
    void ClearActivePets() { m_vecActivePet.clear(); }
    // The scene role of the listed id at the index; null outside the list.
    CPlayer* GetPet(int nIndex);
    // The hero's creature role (pet list 0) of the listed id at the index.
    CPlayer* GetActivePetByIndex(int nIndex);
    DWORD GetPetNameColor(int nLevel);
    // TRUE when the hero may act on the role (its mate only in a duel with
    // it, on a map of flag 0x1000 or on the special map; else text 142550).
    BOOL CheckMateTarget(CRole* pRole);
    // Removes every "@" followed by two digits, with the digits.
    static void StripItemMarks(char* pszText, int nSize);
    void ToggleSpeakerItem(DWORD idItem);
    int AddSpeakerMark(const char* pszWords, char* pszShow, char* pszSend, int nSize, DWORD* pidItem);
    // The ranking reward texts of types 0 to 2 into the caller's buffer.
    void GetRankRewardText(int nType, char* pszBuffer, int nSize);
    void SetCombatInfo(OBJID id);
    // Status tips by (kind, sub-key), ordered by the sub-key first.
    struct CStatusTip {
        DWORD dwEndTime = 0;
        DWORD dwValue = 0;
        std::string strText;
    };
    const CStatusTip* FindStatusTip(DWORD dwKind, DWORD dwSubKey) const;
    void SetStatusTip(DWORD dwKind, DWORD dwSubKey, const CStatusTip& tip) { m_mapStatusTip[{dwSubKey, dwKind}] = tip; }
    void RemoveStatusTip(DWORD dwKind, DWORD dwSubKey) { m_mapStatusTip.erase({dwSubKey, dwKind}); }
    void ClearStatusTips() { m_mapStatusTip.clear(); }
    std::map<std::pair<DWORD, DWORD>, CStatusTip> m_mapStatusTip;
    // The special ground items in view with their cells, one per item id.
    struct CMapItemRecord {
        DWORD idType = 0;
        OBJID idItem = 0;
        int nPosX = 0;
        int nPosY = 0;
        std::string strName;
        DWORD dwValue = 0;
    };
    void AddMapItemRecord(const char* pszName, DWORD idType, OBJID idItem, int nPosX, int nPosY, DWORD dwValue);
    void DelMapItemRecord(OBJID idItem);
    int HasMapItemRecordAt(int nPosX, int nPosY) const;
    std::deque<CMapItemRecord> m_dqMapItemRecord;
    // The kill-counting items of the main package (the face items), kept by
    // id: an item the hero no longer holds reads as none.
    void AddFaceItem(const CItem* pItem);
    void RemoveFaceItem(OBJID idItem);
    CItem* GetFaceItem(int nIndex) {
        return nIndex >= 0 && nIndex < GetFaceItemAmount() ? FindItem(m_vecFaceItem[static_cast<size_t>(nIndex)], true)
                                                           : nullptr;
    }
    int GetFaceItemAmount() const { return static_cast<int>(m_vecFaceItem.size()); }
    // For every face item the hero still holds, its monster's kill count
    // (asked of the server when the client holds none).
    void RefreshFaceItems();
    std::vector<OBJID> m_vecFaceItem;
    // Values by item type; a kind's value is that of its first listed type that has one.
    void SetTypeValue(DWORD idType, DWORD dwValue) { m_mapTypeValue[idType] = dwValue; }
    DWORD GetKindValue(const char* pszKind) const;
    std::map<DWORD, DWORD> m_mapTypeValue;
    // Plain words the messages and windows leave on the hero.
    void SetGuardStamp(DWORD dwStamp) { m_dwGuardStamp = dwStamp; }
    DWORD GetGuardStamp() const { return m_dwGuardStamp; }
    void SetItemFlag(DWORD dwFlag) { m_byItemFlag = static_cast<BYTE>(dwFlag); }
    BYTE GetItemFlag() const { return m_byItemFlag; }
    // The value that comes with the toggle state (the status icon shows it).
    void SetToggleAmount(int nAmount) { m_nToggleData = nAmount; }
    int GetToggleAmount() const { return m_nToggleData; }
    void SetStateValue(int nValue) { m_nStateValue = nValue; }
    int GetStateValue() const { return m_nStateValue; }
    void SetBatchValue(int nValue) { m_nBatchValue = nValue; }
    int GetBatchValue() const { return m_nBatchValue; }
    void SetViewedPlayer(OBJID id) { m_idViewedPlayer = id; }
    // The hero's own name, the name of that role in view, or null.
    const char* GetViewedPlayerName();
    void SetLoginFlagA(int nFlag) { m_nLoginFlagA = nFlag; }
    int GetLoginFlagA() const { return m_nLoginFlagA; }
    void SetLoginFlagB(int nFlag) { m_nLoginFlagB = nFlag; }
    void SetLoginValue(int nValue) { m_nLoginValue = nValue; }
    int GetLoginValue() const { return m_nLoginValue; }
    void SetTextFlag(BYTE ucFlag) { m_byTextFlag = ucFlag; }
    void SetCounters(DWORD dwFirst, DWORD dwSecond) {
        m_dwCounter[0] = dwFirst;
        m_dwCounter[1] = dwSecond;
    }
    DWORD GetFirstCounter() const { return m_dwCounter[0]; }
    DWORD GetCounterSum() const { return m_dwCounter[0] + m_dwCounter[1]; }
    DWORD GetPetWord() const { return m_dwPetWord; }
    DWORD m_dwGuardStamp = 0;
    BYTE m_byItemFlag = 0;
    int m_nToggleData = 0;
    int m_nStateValue = 0;
    int m_nBatchValue = 0;
    OBJID m_idViewedPlayer = 0;
    int m_nLoginFlagA = 0;
    int m_nLoginFlagB = 0;
    int m_nLoginValue = 0;
    BYTE m_byTextFlag = 0;
    DWORD m_dwCounter[2] = {};
    DWORD m_dwPetWord = 0;
    // The texts of the last luck-area requests (1: A, 4: B), at most 15
    // characters; a null text leaves them as they are.
    void SetTitleA(const char* pszText) { SetShortTitle(m_strTitleA, pszText); }
    void SetTitleB(const char* pszText) { SetShortTitle(m_strTitleB, pszText); }
    const char* GetTitleA() const { return m_strTitleA.c_str(); }
    const char* GetTitleB() const { return m_strTitleB.c_str(); }
    static void SetShortTitle(std::string& strTitle, const char* pszText);
    std::string m_strTitleA;
    std::string m_strTitleB;
    int GetTitleOffsetY() const { return m_nTitleOffsetY; }
    void SetTitleOffsetY(int nValue) { m_nTitleOffsetY = nValue; }
    int GetRoleValue83() const override { return m_nRoleValue83; }
    OBJID m_idLastActivePet = 0;
    DWORD m_idSpeakerItem = 0;
    int m_nTitleOffsetY = 0;
    OBJID m_idCombatInfo = 0;
    std::string m_strCombatInfoName;
    int m_nCombatInfoLevel = 0;
    std::string m_strCombatInfoProfession;
    int m_nRankValue = 0;
    int m_nRankType = 0;

    // The automatic attach order of the pets.
    struct CAttachRecord {
        DWORD dwCarried;  // carried, without meaning
        float fScore;
        DWORD idItem;
    };
    void ProcessAutoAttach();
    int GetAttachRank(DWORD idItem) const;
    void ApplyPetOrder();
    BOOL m_bAutoAttach = FALSE;
    BOOL m_bAttachDirty = FALSE;
    DWORD m_dwAttachTime = 0;
    int m_nAttachLevel = 0;
    std::vector<CAttachRecord> m_vecAttach;
    // The attach order at once (the shortcuts of the frame step aside).
    void ApplyAutoAttachNow();
    // The called-out pet with a pet magic of the type and level, or null.
    CPlayer* FindPetByMagic(DWORD idType, DWORD dwLevel);

private:
    int AttachReferenceLevel();
    void RunAttachOrder(int nLevel);

public:
    // The power of an item's skill (slots 0 to 2: the item's skill bytes; 4
    // and 5: its creature's) when the skill is of kind 190 to 192; else 0.
    int GetItemSkillPower(CItem* pItem, int nSlot);
    // Beginner guide conditions: the pet of the item may help the hero; the
    // pet item is plain (no marks, limits or holds).
    BOOL CanPetHelp(DWORD idItem);
    BOOL IsPetItemPlain(DWORD idItem);

    // The hero's purchase requests, as the server's list gives them.
    void AddPurchaseRequest(const PurchaseRequestRecord& record) { m_vecPurchaseRequest.push_back(record); }
    void ClearPurchaseRequests() { m_vecPurchaseRequest.clear(); }
    int GetPurchaseRequestAmount() const { return static_cast<int>(m_vecPurchaseRequest.size()); }
    // Null outside the list.
    const PurchaseRequestRecord* GetPurchaseRequest(int nIndex) const;
    // Action 9783 with the three values.
    void SendRequestAction(DWORD a, DWORD b, DWORD c);
    // Data-array 102 with the request's new value; nothing outside the list.
    void ChangePurchaseRequest(int nIndex, DWORD dwValue);
    // Data-array 103; refused (text 129205) when the hero's money would
    // reach 4,000,000,000, unless the record's flag is 1.
    void WithdrawPurchaseRequest(int nIndex);
    CHeroGrade& GetGrade() { return m_objGrade; }
    // The transfer link with the partner character.
    CHeroDepot& GetDepot() { return m_objDepot; }

private:
    std::vector<PurchaseRequestRecord> m_vecPurchaseRequest;
    CHeroGrade m_objGrade;
    CHeroDepot m_objDepot;
public:
    // Requests of the windows: each fills one message and sends it; 0 when
    // its builder refused (nothing sent), else the send's answer.
    int SendEnergySkill();
    void SetEnergySkill(int nSkill) { m_nEnergySkill = nSkill; }
    void UseEnergySkill(int nSkill);
    int m_nEnergySkill = 0;
    int SendAction9553();
    // The same mode does nothing; with bSend the server is asked (9556) and
    // the mode stays; without, the mode changes and 1024 is posted.
    void SetPkMode(int nMode, BOOL bSend);
    int SendAction9628();
    int SendAction9629();
    int SendAction9630();
    int SendAction9633(DWORD dwValue);
    // The investment session (booth business): opened with the interacting
    // role (mode 1) or an id (mode 0); the later requests carry it.
    int OpenInvestSession();
    int OpenInvestSessionWith(OBJID id);
    int SendInvest9708(int nPosX, int nPosY);
    int SendInvest9709(int nPosX);
    int SendInvest9710(int nPosX);
    int SendInvest9714(int nPosX);
    int SendInvest9711(int nPosX, DWORD dwData, int nPosY);
    int SendInvest9712(int nPosX, DWORD dwData);
    int SendInvest9713();
    OBJID m_idInvestSession = 0;
    int m_nInvestMode = 0;
    int SendAction9715();
    // Modes 0 to 4 and 6; 5 and others send nothing.
    int SendFusionAction(OBJID idUser, DWORD dwData, int nMode);
    // The hero's look records (kind, value); kind 3 holds the face the store
    // and revival windows show.
    struct CLookRecord {
        int nKind;
        DWORD dwValue;
    };
    std::vector<CLookRecord> m_vecLookRecord;
    int GetLookRecordAmount() const { return static_cast<int>(m_vecLookRecord.size()); }
    const CLookRecord* GetLookRecord(int nIndex) const {
        return nIndex >= 0 && nIndex < GetLookRecordAmount() ? &m_vecLookRecord[static_cast<size_t>(nIndex)] : nullptr;
    }
    // The value of the first look record of a kind; FALSE without one.
    BOOL FindLookRecord(int nKind, DWORD& dwValue) const {
        for (const CLookRecord& record : m_vecLookRecord)
            if (record.nKind == nKind) return dwValue = record.dwValue, TRUE;
        return FALSE;
    }
    // The luck compose of a bestion and an item (action 9760).
    int SendLuckCompose(DWORD idBestion, DWORD idItem);
    // The 23 scores of a star score: for 0 the block the last detail message
    // (2050) brought, else that of the creature's role in the roster (null
    // without the role or its block).
    const PetDetailRecord* GetScoreDetail(DWORD idItem);
    int SendAction9747(DWORD dwFirst, DWORD dwData);
    // Nothing while either relay word is 0.
    int SendRelayAction(int nDir);
    DWORD m_nRelayFirst = 0;
    DWORD m_nRelayData = 0;
    int SendAction9749(DWORD dwFirst, DWORD dwData);
    int SetToggleState(DWORD dwValue);
    BOOL m_bToggleSent = FALSE;
    int SendAction9760(OBJID idUser, DWORD dwData);
    int SendAction9764(DWORD dwValue);
    int SendAction9764Anon(DWORD dwValue);
    int SendAction9766(DWORD dwValue);
    int SendAction9767(DWORD dwValue);
    int SendAction9774(DWORD dwValue);
    // The broadcast requests: the record of an index gives the user word.
    int SendPigeon9777(DWORD dwKey, WORD usLength, int nDir, DWORD dwFirst);
    int SendPigeon9778(DWORD dwValue, DWORD dwFirst);
    int SendPigeon9779(DWORD dwValue, DWORD dwFirst);
    int SendPigeon9780(DWORD dwKey, DWORD dwFirst, DWORD idValue);
    int SendPetAction9784(DWORD idItem);
    int SendAction9827(OBJID idUser);
    int SendAction9837(DWORD dwValue);
    // Item requests.
    int SendItem28(OBJID id, DWORD dwData);
    int SendItem29(OBJID id, DWORD dwData);
    int SendItem30(OBJID id, DWORD dwData);
    int SendItem54(int nKind, OBJID id, DWORD dwSecond);
    int SendItem56(OBJID id);
    int SendItem59(OBJID id, DWORD dwData);
    int SendItem60(OBJID id, DWORD dwData);
    int SendPackageItem61(OBJID id, DWORD dwData, BOOL bPackage);
    int SendItem101(DWORD dwSecond, DWORD dwData);
    int SendItem103(DWORD dwSecond, DWORD dwData);
    int SendItem105(OBJID id, DWORD dwData);
    int SendItem106(OBJID id, DWORD dwData);
    // Other messages.
    int SendHeroRequest1();
    int SendHeroRequest2();
    int SendCastle131();
    int SendTask2031(DWORD dwData);
    int SendText24(const char* pszText, DWORD dwData);
    int SendText29(const char* pszText, DWORD dwData);
    // "%s %d" of the line (a word of at most 196 bytes) as string action 30.
    int UseTextCommand(const char* pszLine);
    int SendText462();
    int SendText464();
    int SendPackage4(DWORD dwFirst, DWORD dwSecond);
    // The egg store's requests (kind 120): identify an item (sub 12 the main
    // creature, 13 an egg; then asks for the free identification), the count
    // about to be identified, and exchange an egg (flag 0: item action 100).
    int RequestEggIdentify(DWORD idItem, DWORD dwSub, DWORD idOwner);
    int SendIdentifyCount(DWORD dwCount);
    int RequestEggExchange(OBJID idItem, BOOL bPackage);
    // The placing prompt's requests: item action 60 (the server checks the
    // creature) and 61 (confirmed), with the source and the interacting role.
    int SendPlaceBestion(OBJID idItem, int nSource);
    int SendConfirmPlaceBestion(OBJID idItem, int nSource, DWORD dwUnused);
    // Egg store places of the hero's VIP and store-limit values (table 82).
    int GetEggStoreCapacity() const { return GetStoreLimitSum(); }
    int RequestCombat(OBJID id);
    int ReplyCombat(OBJID id, BOOL bRefuse);
    int SendCombat5(OBJID id);
    int SendDataArray96(DWORD v1, DWORD v2, DWORD v3, DWORD v4, DWORD v5, DWORD v6);
    int SendDataArray99(DWORD a, DWORD b);
    // The sale requests refuse a price that would take the money to
    // 4,000,000,000 (text 129206). An accepted purchase offer on an item of
    // the packages (else of the open store): action 98 with the offer's
    // words 0, 1, the item and word 3.
    int SendItemSaleRecord(DWORD idItem);
    int SendSaleRecord();
    // The creature requests (HeroCreatureRequests.cpp): refused under status
    // bits 31 and 40 with a red chat line; 1 when sent.
    int CallOutPet(DWORD idItem, BOOL bNoLimit);
    int RecallPet(OBJID idPet);
    int SendPetAction35(OBJID idPet);
    int SendPetAction36(DWORD idItem);
    // Kinds 0 to 2 of the creature item actions; other kinds send nothing.
    int SendCreatureItemAction(OBJID id, OBJID idTarget, int nKind, const char* pszText, BOOL bAlt);
    // A bestion evolved in a kind (item action 28), revived or intensified
    // with a soul stone (29, 30).
    int RequestEvolve(DWORD idBestion, int nKind);
    // A bestion role fed a gift item (item action 103) or for money (101).
    int FeedGiftItem(OBJID idRole, DWORD idItem);
    int FeedByMoney(OBJID idRole, DWORD dwValue);
    // The bestion package in the bestion windows' one order (stable); then
    // the item ids of its first three bestions of no special type.
    void SortBestions();
    void NoteFirstBestions();
    std::vector<DWORD> m_vecFirstBestions;
    // The skill a bestion window asked to forget: the bestion role and magic.
    OBJID m_idForgetPet = 0;
    DWORD m_dwForgetMagic = 0;
    int RequestRevive(DWORD idBestion, DWORD idStone);
    int RequestIntensify(DWORD idBestion, DWORD idStone);
    // An item turned into EXP crystal value (item action 56, with the role the
    // hero deals with); the account lock asks for the password instead.
    int UseExpCrystal(DWORD idItem);
    // A lock attack with a weapon of kind 470 (text 100167 otherwise).
    void WeaponKindAttack(OBJID id);
    // Bit 2: a creature request of kind 1 went out.
    WORD m_nStateFlags = 0;

    // The broadcast queue pages of message 1130 (lists 1 and 2).
    struct CPigeonRecord {
        DWORD id;
        WORD usValue1;
        WORD usValue2;
        DWORD dwValue;
        std::string strName;
        std::string strWords;
    };
    void AddPigeonRecord1(const CPigeonRecord& record) { m_dqPigeon1.push_back(record); }
    void AddPigeonRecord2(const CPigeonRecord& record) { m_dqPigeon2.push_back(record); }
    int GetPigeonAmount1() const { return static_cast<int>(m_dqPigeon1.size()); }
    int GetPigeonAmount2() const { return static_cast<int>(m_dqPigeon2.size()); }
    const CPigeonRecord* GetPigeonRecord1(int nIndex) const;
    const CPigeonRecord* GetPigeonRecord2(int nIndex) const;
    void ClearPigeonRecords1() { m_dqPigeon1.clear(); }
    void ClearPigeonRecords2() { m_dqPigeon2.clear(); }
    // The creature-info records of message 1116: one object per id, a newer
    // one replaces the older. The list owns what it is given: FALSE when the
    // bound refused a new id, and the creature is deleted then.
    BOOL AddPetInfo(CPet* pPet);
    CPet* GetPetInfo(OBJID id) const;
    int GetPetInfoAmount() const { return static_cast<int>(m_mapPetInfo.size()); }
    std::map<OBJID, std::shared_ptr<CPet>> m_mapPetInfo;
    // The dice table the hero sits at.
    CHeroCasino& GetCasino() { return m_objCasino; }
    CHeroCasino m_objCasino;
    std::deque<CPigeonRecord> m_dqPigeon1;
    std::deque<CPigeonRecord> m_dqPigeon2;

    // The full value of the jump energy.
    static int GetEnergyLimit() { return 100; }
    // The role panel's five attribute totals (HeroTotals.cpp): a base plus
    // the equipment with its addition records; 2 and 4 add the creatures'
    // magic bonus. Summed anew on every call.
    int GetAttribTotal1() const;
    long long GetAttribTotal2() const;
    int GetAttribTotal3() const;
    long long GetAttribTotal4() const;
    int GetAttribTotal5() const;
    float GetEquipSum2() const;
    float GetEquipSum4() const;
    float GetPetMagicBonus() const;
    // bSend clear: the free-identification value kept (0 none); set: asks for
    // it (1117 action 8) and answers 0.
    int QueryHatchFreeRight(BOOL bSend);
    void SetHatchFreeRight(int nValue) { m_nHatchFreeRight = nValue; }
    int m_nHatchFreeRight = 0;

    // Small state. The relation of a named player: 0 the hero, 1 friend,
    // 2 tutor, 3 syndicate, 4 family, 5 second friend list, 6 contact, 7 none.
    int GetRelationKind(const char* pszName);
    // Relation bits for name tags: 1 friend, 2 second list, the tutor
    // member's flag word, and 32 for the hero's mate (HeroRelationFlags.cpp).
    // Every guest of the invitation list takes the relation kind of its name,
    // counted per kind anew.
    void UpdateInvitationKinds();
    DWORD GetRelationFlagsById(OBJID id);
    DWORD GetRelationFlags(CRole* pRole);
    // A second-list record of the id whose state word is 0.
    BOOL IsSecondListContact(OBJID id);
    // The text of the id's record in both relation lists; nothing for 0 or no text.
    void SetRelationText(OBJID id, const char* pszText);
    // The rose ranking pages by key (a key is stored once) and the rose
    // counts by name, red (1000) and white (2000) (HeroRoseRecords.cpp).
    void AddRoseRecords(DWORD dwKey, const std::vector<CRoseRecord>& vecRecord);
    int GetRoseRecordAmount(DWORD dwKey) const;
    const CRoseRecord* GetRoseRecord(int nIndex, DWORD dwKey) const;
    void ClearRoseRecords() { m_mapRoseRank.clear(); }
    // The new count of the kind; 0 for a null name or another kind.
    int AddRoseCount(const char* pszName, int nKind, int nAmount);
    const CRoseCount* GetRoseCount(int nIndex) const;
    int GetRoseCountAmount() const { return static_cast<int>(m_vecRoseCount.size()); }
    std::map<DWORD, std::vector<CRoseRecord>> m_mapRoseRank;
    std::vector<CRoseCount> m_vecRoseCount;
    // The account-security advice: the switch of role data entry "10001"
    // (asked once), the once-a-day mark of "ini/GameSetUp.ini" [PwdProtectTip]
    // by the UTC date, and the advice of a kind.
    BOOL IsAdviceRole();
    int m_nAdviceRole = 0;  // 0 not asked, 1 absent, 2 present
    int CheckPwdProtectTip(BOOL bMark);
    int ShowSecurityAdvice(DWORD nKind);
    // The advice codes of kinds 0 (equipment), 1 and 2 (storage 10, the bag)
    // and 3 (creatures); -1 when nothing is advised.
    int AdviceForEquipment();
    int AdviceForList(int nKind);
    int AdviceForPets();
    // The maps 8777 to 8780.
    BOOL IsOnSpecialMapRange();
    // The talk text steps: the copies cut at len with the current talk link
    // put in and the comment cut off.
    int PrepareTalkText(const char* pszSrc, char* pszDst, char* pszDst2, int nLen);
    int InsertTalkLink(char* pszText, int nLen);
    // The level (with its fraction) reached with that many more level units.
    float ProjectLevel(float fUnits);
    // The next PK mode (after 4 comes 0), asked of the server.
    void CyclePkMode();
    // The guard clock: 3 minutes after the time of day hhmm, as hhmm (0 stays 0).
    void SetGuardClock(int nClock);
    int GetGuardClock() const { return m_nGuardClock; }
    int m_nGuardClock = 0;
    // Values by id of the skill visual effects.
    DWORD GetIdValue(DWORD idKey) const;
    void SetIdValue(DWORD dwValue, DWORD idKey) { m_mapIdValue[idKey] = dwValue; }
    void EraseIdValue(DWORD idKey) { m_mapIdValue.erase(idKey); }
    std::map<DWORD, DWORD> m_mapIdValue;
    // The map item notes: one per item id, the newest last.
    void AddMapItemNote(OBJID idItem, DWORD dwFirst, DWORD dwSecond, DWORD dwA, DWORD dwB, DWORD dwC,
                        const char* pszText, DWORD dwD);
    int GetMapItemNoteAmount() const { return static_cast<int>(m_dequeMapItemNote.size()); }
    const CMapItemNote* GetMapItemNote(int nIndex) const;
    std::deque<CMapItemNote> m_dequeMapItemNote;
    // The band of a current value against its maximum: 0 when either is 0 or
    // the value is above the maximum, else 1 to 5 by steps of 20 percent.
    static int GetGaugeBand(DWORD dwValue, DWORD dwMax);
    // Stops the automatic path when it runs (message 1017).
    void StopAutoPath();

    // The broadcast queue: the server's page (list 0), a page built here
    // (other lists), every broadcast line seen and the hero's own, newest first.
    struct BroadcastRecord {
        DWORD idBroadcast = 0;
        WORD usPos = 0;
        WORD usData = 0;
        DWORD idSender = 0;
        std::string strSender;
        std::string strWords;
    };
    void AddBroadcast(const BroadcastRecord& record, int nWhich);
    const BroadcastRecord* GetBroadcast(int nIndex, int nWhich);
    int GetBroadcastAmount(int nWhich);
    void ClearBroadcast(int nWhich);
    // The first record of that id of list 0 (nothing for 0).
    void RemoveBroadcast(DWORD idBroadcast);
    void PushBroadcastAll(const BroadcastRecord& record) { m_dequeBroadcastAll.push_front(record); }
    void PushBroadcastMine(const BroadcastRecord& record) { m_dequeBroadcastMine.push_front(record); }
    // The page list from position (page - 1) x 10 of all (0) or the hero's
    // own lines to their end, numbered from there; posts 1227 with the page.
    void FillBroadcastPage(int nPage, int nWhich);
    // The text records the hero received, oldest first, the latest 64 (type
    // 8 an announcement).
    struct TextRecord {
        DWORD dwType = 0;
        std::string strText;
    };
    void AddTextRecord(DWORD dwType, const char* pszText);
    int GetTextRecordAmount() const { return static_cast<int>(m_dequeTextRecord.size()); }
    const TextRecord* GetTextRecord(int nIndex) const;
    std::deque<TextRecord> m_dequeTextRecord;
    std::deque<BroadcastRecord> m_dequeBroadcast;
    std::deque<BroadcastRecord> m_dequeBroadcastPage;
    std::deque<BroadcastRecord> m_dequeBroadcastAll;
    std::deque<BroadcastRecord> m_dequeBroadcastMine;
    // The queue window's requests: pay for a place (the low 16 bits of the
    // amount / 15), two pages and the cancel.
    int PayBroadcast(int nIndex, int nAmount);
    int SendAction9698(int nPage);
    int SendAction9699(int nPage);
    int CancelBroadcast(int nIndex);
    // Data-array action 77: the item and its two socket codes, the one of the
    // gem taken out given, the other 0.
    int RemoveGem(DWORD idItem, DWORD dwCode1, DWORD dwCode2);
    // Data-array action 76: the item and the gems for its two sockets (0: none).
    int InlayGems(DWORD idItem, DWORD idGem1, DWORD idGem2);
    // Take-off and landing of the XP bar: the mount part is hidden and kept.
    int SendAction9631();
    int SendAction9632();
    DWORD m_dwSavedPart7 = 0;
    // The revive request of a kind after death (nothing while moving).
    int RequestRevive(int nKind);
    // 1 when no booth role (kind 14 or 34) stands within two cells of the role.
    int CheckBoothSpace(CPlayer* pRole);

    // --- Task and script dialogs, task titles, the published task ---
    // (HeroTaskDialogs.cpp)
    // The task dialog's lines; after SetTaskDialogUpdated the next line
    // starts the dialog again (its group is removed first).
    void AddTaskDialogLine(TaskDialogLine* pLine) { m_objTaskDialog.AddLine(pLine); }
    void SetTaskDialogUpdated() { m_objTaskDialog.SetResetPending(); }
    int GetTaskDialogLineAmount() const { return m_objTaskDialog.GetLineAmount(); }
    const TaskDialogLine* GetTaskDialogLine(int nIndex) const { return m_objTaskDialog.GetLine(nIndex); }
    // The script dialog's lines, shown by the exchange window.
    void AddExchangeLine(TaskDialogLine* pLine) { m_objScriptDialog.AddLine(pLine); }
    void ResetExchangeLinesOnAdd() { m_objScriptDialog.SetResetPending(); }
    int GetExchangeLineAmount() const { return m_objScriptDialog.GetLineAmount(); }
    const TaskDialogLine* GetExchangeLine(int nIndex) const { return m_objScriptDialog.GetLine(nIndex); }
    CBulletin& GetBulletin() { return m_objBulletin; }
    // Both lists emptied (a new character).
    void ClearDialogLines() {
        m_objTaskDialog.ClearLines(-1);
        m_objScriptDialog.ClearLines(-1);
    }
    // The answers (2032 action 101 with the option or id and the input text).
    BOOL AnswerTaskDialog(int nOption, const char* pszText);
    // Item action 16 for an item of the packages that may be confirmed, with
    // the mode and the value the server stored (HeroItemConfirm.cpp).
    BOOL ConfirmItemAction(DWORD idItem, int nMode);
    BOOL SendExchangeChoice(int idNpc, const char* pszText);
    // The player-task action of one of the codes the task dialogs send
    // (9607, 9608, 9610, 9611, 9615, 9617) with one data word.
    BOOL SendPlayerTaskAction(int nCode, DWORD dwData);
    // A player task handed in with its item (0: none): item action 27.
    BOOL SubmitPlayerTask(DWORD idTask, DWORD idItem);
    // The mercenary queries about the role the hero interacts with (2049
    // actions 1 and 5).
    BOOL SendMercenaryQuery(DWORD dwData);
    BOOL SendMercenaryQuery2();
    // A player task published (2039, in its two forms).
    BOOL PublishPlayerTask(const char* pszTarget, const char* pszTitle, const char* pszText, DWORD dwData,
                           BYTE ucChoice, const DWORD (&dwReward)[5]);
    BOOL PublishPlayerTask2(const char* pszTyped, const char* pszTitle, const char* pszText, BYTE ucMode,
                            DWORD dwValue, BYTE ucValue1, BYTE ucValue2, DWORD dwData, BYTE ucChoice,
                            const DWORD (&dwReward)[5]);
    // The task title list of a kind.
    struct TaskTitle {
        DWORD idTask;
        BYTE ucValue;
        char szTitle[32];  // at most 31 characters
    };
    void ClearTaskTitles() { m_vecTaskTitle.clear(); }
    void AddTaskTitle(DWORD idTask, const char* pszTitle, BYTE ucValue);
    const std::vector<TaskTitle>& GetTaskTitles() const { return m_vecTaskTitle; }
    WORD m_usTaskTitleKind = 0;
    // The task a player published, as the server confirmed it.
    struct PublishedTaskReward {
        DWORD dwValue;
        WORD usValue;
        BYTE ucValue1;
        BYTE ucValue2;
    };
    struct PublishedTask {
        std::string strTitle;
        std::string strText;
        std::string strTarget;
        DWORD idTask = 0;
        BYTE ucMode = 0;
        DWORD dwData = 0;
        BYTE ucChoice = 0;
        DWORD dwValue = 0;
        BYTE ucValue1 = 0;
        BYTE ucValue2 = 0;
        PublishedTaskReward reward[5] = {};
    };
    PublishedTask m_objPublishedTask;

    // --- what the main window's commands and buttons read of the hero --------
    // The kill tasks: a monster type, the count required and the kill count
    // at acceptance.
    struct KillTarget {
        DWORD idMonsterType = 0;
        DWORD dwRequired = 0;
        DWORD dwAccepted = 0;
    };
    int GetKillTargetAmount() const { return static_cast<int>(m_vecKillTarget.size()); }
    const KillTarget* GetKillTarget(int nIndex) const {
        return nIndex >= 0 && nIndex < GetKillTargetAmount() ? &m_vecKillTarget[static_cast<size_t>(nIndex)] : nullptr;
    }
    std::vector<KillTarget> m_vecKillTarget;
    // The trade with one of the account's alternates under way: the hero
    // depot's link with the partner that command 4211 sets.
    struct AltTradePartner {
        BOOL bActive = FALSE;
        OBJID idRole = 0;
    };
    AltTradePartner GetAltTradePartner() const {
        return AltTradePartner{m_objDepot.GetFlag() != 0 ? TRUE : FALSE, m_objDepot.GetPartnerId()};
    }
    // Set while the hidden-function mode runs (the user information sets it,
    // the end of its script clears it).
    BOOL GetFunctionHideState() const { return m_bFunctionHide; }
    BOOL m_bFunctionHide = FALSE;
    // A role status that keeps the hero from acting on its own.
    BOOL IsStatusBlocked() const { return m_bStatusBlocked; }
    BOOL m_bStatusBlocked = FALSE;
    int GetActionState() const { return m_Info.nActionState; }
    // The request of a name and two amounts the hero is asked about (1601).
    struct TwoAmountRequest {
        char szName[65] = "";
        unsigned long long u64First = 0;
        unsigned long long u64Second = 0;
    };
    TwoAmountRequest m_objTwoAmountRequest;
    // Waiting for the server (0 not) and the help flag of the game's start.
    void SetWaitState(int nState) { m_nWaitState = nState; }
    int GetWaitState() const { return m_nWaitState; }
    int m_nWaitState = 0;
    BOOL m_bHelpFlag = FALSE;
    // The alternate characters: the function exists while the role data holds
    // setting "10001"; the characters of the account in play.
    BOOL HasAltFunction();
    int GetAltCount() const { return m_nAltCount; }
    int m_nAltCount = 0;
    // The OK and cancel prompt waits for the player.
    void SetPromptPending(BOOL bPending) { m_bPromptPending = bPending; }
    BOOL m_bPromptPending = FALSE;
    // The two form values of the hero's current spirit type.
    DWORD GetFormValue1() const { return m_dwFormValue[0]; }
    DWORD GetFormValue2() const { return m_dwFormValue[1]; }
    DWORD m_dwFormValue[2] = {};
    // The countdown prompt's request: its id, a number and the requester's
    // name, filled before the prompt opens.
    struct CCountdownRequest {
        DWORD idRequest = 0;
        DWORD dwNumber = 0;
        std::string strName;
    };
    CCountdownRequest m_objCountdownRequest;
    // The hero's ascension value, its beginner tests and value.
    int GetAscension() const { return m_nAscension; }
    int m_nAscension = 0;
    BOOL GetBeginnerTest(int nTest) const { return nTest >= 0 && nTest < 2 && m_bBeginnerTest[nTest]; }
    BOOL m_bBeginnerTest[2] = {};
    // The beginner operation of command 1060 on map 1000; nothing more is asked of it.
    void RunBeginnerStep(int /*nStep*/) {}
    int m_nBeginnerValue = 0;
    // The texts the hero keeps for requests: a team's, the typed box 28's
    // (command 1088) and the two sides'.
    const char* GetTeamRequestText() const { return m_strTeamRequestText.c_str(); }
    std::string m_strTeamRequestText;
    const char* GetRequestNoticeText() const { return m_strRequestNoticeText.c_str(); }
    std::string m_strRequestNoticeText;
    const char* GetSideRequestText(int nSide) const { return m_strSideRequestText[nSide == 1 ? 1 : 0].c_str(); }
    DWORD GetSideRequestValue(int nSide) const { return m_dwSideRequestValue[nSide == 1 ? 1 : 0]; }
    std::string m_strSideRequestText[2];
    DWORD m_dwSideRequestValue[2] = {};
    // The role whose enemy card shows.
    OBJID GetEnemyCardRole() const { return m_idEnemyCardRole; }
    OBJID m_idEnemyCardRole = 0;
    // The shop assets' reset of command 1128 and the shop routine of command
    // 1117; nothing more is asked of them.
    void ResetShopAssets() {}
    void RunShopRoutine() {}
    // The creatures' update of command 1131 with data 4; nothing more is asked of it.
    void UpdateCreatures() {}
    // The notice of command 1131 for a creature that reached level 70;
    // nothing more is asked of it.
    void ShowCreatureLevelNotice(CItem* /*pItem*/) {}
    // What the creature and broadcast commands read and ask of the hero.
    void BuildNoticeText(DWORD dwData, char* pszBuf, int nSize) const;
    // The feeding routine of command 1206 with data 2 (mode, value, creature);
    // nothing more is asked of it.
    void FeedCreature(int /*nMode*/, int /*nValue*/, OBJID /*idCreature*/) {}
    // An item of the hero's stores by id (null none).
    CItem* FindStoredItem(DWORD idItem);
    // The stall site's revenue (0) or deposit (1) of the investment information, low word first.
    UI64 GetDepositAmount(int nWhich) const {
        const int n = nWhich == 1 ? 2 : 0;
        return m_dwInvestInfo[n] | static_cast<UI64>(m_dwInvestInfo[n + 1]) << 32;
    }
    const char* GetKind7RequestText(int nWhich) const { return m_strKind7Text[nWhich == 1 ? 1 : 0].c_str(); }
    std::string m_strKind7Text[2];
    DWORD GetKissRecord() const { return m_dwKissRecord; }
    DWORD m_dwKissRecord = 0;
    long long GetTeamValue() const { return m_i64TeamValue; }
    long long m_i64TeamValue = 0;
    // The training-time notice waits.
    BOOL m_bTrainingNotice = FALSE;
    // The main panel's first option control, handed on at the map entry.
    BOOL m_bOptionSetting = FALSE;
    // The first value of typed box 459.
    int GetTypedBoxValue() const { return m_nTypedBoxValue; }
    int m_nTypedBoxValue = 0;
    // The role the hero marked: its id, map and cell; null when none.
    struct MarkedTarget {
        DWORD idTarget = 0;
        DWORD idMap = 0;
        int nCellX = 0;
        int nCellY = 0;
    };
    const MarkedTarget* GetMarkedTarget() const { return m_objMarkedTarget.idTarget ? &m_objMarkedTarget : nullptr; }
    MarkedTarget m_objMarkedTarget;
    // A relation record's kind (1, 2, 3 its grade) sets its limit (150, 250,
    // 300); the cost is what raising its value to that limit takes, at least 1.
    int GetRelationLimit(const CFriendInfo& record) const;
    int GetRelationCost(const CFriendInfo& record) const;
    // Set while a spirit item use waits for its answer.
    void SetSpiritItemPending(BOOL bPending) { m_bSpiritItemPending = bPending; }
    BOOL m_bSpiritItemPending = FALSE;
    // A creature skill was chosen for the beginner task.
    BOOL m_bSkillChoice = FALSE;
    // The ascension stage: 1 the first trial, 2 the second.
    int GetStage() const { return m_nStage; }
    int m_nStage = 0;
    // Back to the mortal state: only as a ghost (status bit 3 or 4); a marked
    // cell refuses with notice 99 and line 230263, else action 9868 is sent.
    void RequestReturnMortal();

private:
    CDialogLineList m_objTaskDialog;
    CDialogLineList m_objScriptDialog;
    CBulletin m_objBulletin;
    std::vector<TaskTitle> m_vecTaskTitle;
    std::deque<BroadcastRecord>& BroadcastList(int nWhich);
    // The money cap of the sale requests: TRUE (and text 129206) when refused.
    BOOL RefusedByMoneyCap(DWORD dwPrice);
};

// The hero's name marks: "[PM]" and "[GM]".
extern BOOL g_bHeroIsPM;
extern BOOL g_bHeroIsGM;

extern CHero g_objHero;

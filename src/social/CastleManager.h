// The castle manager: the castle's data and texts, its buildings, objects and
// wanderers on the map, the hero's placement lists, building upgrades, the two
// castle effects, object talk, the castle requests and the entry records.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "items/BuildingList.h"
#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/GameEffectSet.h"
#include "role/RoleId.h"
#include "social/CastleBuildingList.h"

namespace platform::data {
class IDataAni;
}

class CPlayer;

// A step of the hero's castle editing that the server has not confirmed yet.
struct CastlePlacement {
    enum { KIND_PLANNED = 1, KIND_FACILITY = 2, KIND_ON_CELL = 3, KIND_MOVED = 4 };
    enum { STATE_ACTIVE = 0, STATE_HIDDEN = 1, STATE_SENT = 2 };
    int nKind;
    DWORD dwKey;  // the server's key of the object
    DWORD idType;
    OBJID idRole;
    int nPosX;
    int nPosY;
    int nState;
};

// A record of the 16-byte list the castle windows read; its first value is
// the key of FindRecord.
struct CastleRecord {
    DWORD dwValue[4];
};

class CCastleManager {
public:
    enum { CASTLE_DATA = 13, CASTLE_TEXT_SIZE = 256, OWNER_NAME_SIZE = 16, OBJECT_KINDS = 7, MAX_PLACEMENTS = 10 };
    // The record of string action 144 ("%d %d %u %s %d").
    struct CEntryRecord {
        int nFirst = 0;
        int nSecond = 0;
        DWORD id = 0;
        int nValue = 0;
        std::string strName;
    };

    CCastleManager() { Init(); }
    CCastleManager(const CCastleManager&) = delete;
    CCastleManager& operator=(const CCastleManager&) = delete;

    // Zeroes the effect state, the selected id, the echo flag, the display
    // switch and the owner name.
    void Init();
    // Back to an empty castle: ids, data, lists and the map's castle objects;
    // posts 2202.
    void Reset();
    void Release() { Reset(); }
    BOOL IsCastleState0() const { return m_nCastleState == 0; }
    BOOL IsCastleState1() const { return m_nCastleState == 1; }

    // --- Buildings and objects on the map ---
    // One kind-6 building per non-zero decimal digit of the value (at most
    // nine digits): 110000 + 100 x index + 10 x position + digit.
    void PlaceBuildingsByDigits(int nIndex, DWORD dwValue);
    // A placed object of the server's key; its new role id, 0 when no role
    // could be made.
    OBJID PlaceObject(DWORD dwKey, DWORD idType, int nPosX, int nPosY);
    // Off the map and the player set; with bFromLists also out of both lists.
    void RemoveObjectRole(OBJID idRole, BOOL bFromLists);
    // The animation titled with the decimal type id in "ani\CastileBuilding.ani".
    platform::data::IDataAni* GetBuildingAni(DWORD idType);
    // The role data icon of (type id + 200000, 0); kinds 3 to 5 round the type
    // id down to a multiple of 10 first.
    platform::data::IDataAni* GetBuildingRoleRecord(DWORD idType);
    // 6 when type id / 100000 is not 0, else type id / 10000.
    static int GetBuildingKind(DWORD idType) { return idType / 100000 != 0 ? 6 : static_cast<int>(idType / 10000); }
    int GetBuildingAmount() const { return m_objBuildingList.GetAmount(); }
    CastleBuildingInfo* GetBuildingByIndex(int nIndex) const { return m_objBuildingList.GetAt(nIndex); }
    CastleBuildingInfo* GetBuilding(OBJID idRole) const { return m_objBuildingList.Find(idRole); }
    // The first building of the type id's line (the type id in all but its
    // last digit) whose key byte (its level) is the key.
    CastleBuildingInfo* FindBuildingByType(DWORD idType, int nKey) const;
    // The entry filled from the record of the next level (false for a type
    // id ending in 9 or without a record), or of the type itself.
    BOOL GetBuildingTypeInfo(DWORD idType, CastleBuildingInfo& info) const;
    BOOL GetBuildingTypeData(DWORD idType, CastleBuildingInfo& info) const;
    // Reason 1 resources, 2 castle level, 3 the base building is missing.
    BOOL CanUpgradeBuilding(OBJID idRole, int& nReason);
    void UpgradeBuilding(OBJID idRole);
    // Appends the buildings whose second level byte is at most the castle
    // level; the building list's size.
    int CollectBuildingsForLevel(std::vector<CastleBuildingInfo*>& vecOut) const;
    // Walks the hero next to a castle cell, by the auto path or the server.
    BOOL WalkToCell(int nPurpose, CMyPos posCell);
    int GetObjectAmount() const { return m_objObjectList.GetPtrCount(); }
    BuildingEntry* GetObjectByIndex(int nIndex) const { return m_objObjectList.GetPtrAt(nIndex); }
    BuildingEntry* GetObjectByRole(OBJID idRole) const { return m_objObjectList.FindByRole(idRole); }
    const char* GetBuildingName(DWORD idType) const { return ::GetBuildingName(idType); }
    int GetCatalogueAmount() { return m_objFacilityCatalogue.GetCount(); }
    DWORD GetCatalogueAt(int nIndex) { return m_objFacilityCatalogue.GetAt(nIndex); }
    // Kinds 0 and 1: the family's direction-2 record exists with another id;
    // kinds 3 to 5: true.
    BOOL HasOtherRecord(DWORD idType) const;
    // The map role of an object of a kind (0 to 4, 6), added to the player
    // set; null without its client data record.
    CPlayer* CreateObjectRole(OBJID id, DWORD idType, int nPosX, int nPosY, int nKind);
    // The server's key of a placed object's role, and the first role of a key.
    BOOL GetKeyOfRole(OBJID idRole, DWORD& dwKey) const;
    BOOL GetRoleOfKey(DWORD dwKey, OBJID& idRole) const;

    // --- Castle data ---
    // Index 0 only (at most 255 bytes); another index logs.
    void SetCastleText(int nIndex, const char* pszText);
    // Index 0 to 12 only (another logs); the castle level in state 0 also
    // goes to the battle power.
    void SetCastleData(int nIndex, DWORD dwValue);
    // Null (and a log) for an index other than 0.
    const char* GetCastleText(int nIndex) const;
    DWORD GetCastleData(int nIndex) const { return nIndex >= 0 && nIndex < CASTLE_DATA ? m_dwCastleData[nIndex] : 0; }
    // By castle level: 80, 100, 120, 150, 180 for levels 2 to 6, 200 for 7
    // to 10, else 50.
    int GetLevelCapacity() const;
    void SetCastleState(int nState) { m_nCastleState = nState; }
    int GetCastleState() const { return m_nCastleState; }
    // The option the player chose in the talk window in castle mode; the
    // castle building windows will act on it.
    void TakeTalkOption(int nOption) { m_nTalkOption = nOption; }
    int GetTalkOption() const { return m_nTalkOption; }

    // --- Requests ---
    // The hero's placements sent with castle actions 20, 22 and 23, and the
    // dismantle of action 21.
    void SendPlacement20(OBJID idRole, int nLevel, int nPosX, int nPosY);
    void SendPlacement22(OBJID idRole, int nLevel, int nPosX, int nPosY);
    void SendPlacement23(OBJID idRole, int nLevel);
    int SendCastleAction21(OBJID idRole);
    BOOL SendCastleAction28();
    // String actions 146 (data 0) and 143 (the castle id); nothing for an
    // empty text.
    void SendNameQuery146(const char* pszText);
    void SendNameQuery143(const char* pszText);
    // The hero's request for a facility type: 1 in x for a kind-2 type.
    void SendCastleAction41(DWORD idType) { SendTypeAction(41, idType); }
    void SendCastleAction15(DWORD dwValue) { SendValueAction(15, dwValue); }
    void SendCastleAction27(DWORD dwValue) { SendValueAction(27, dwValue); }
    void SendCastleAction25() { SendValueAction(25, GetCastleData(0)); }
    BOOL SendCastleAction29() { return SendValueAction(29, 0); }
    void SendCastleAction42(DWORD idType) { SendTypeAction(42, idType); }

    // --- The server's confirmations and changes of placed objects ---
    void ConfirmPlacement(DWORD dwKey, OBJID idRole, DWORD idType, int nPosX, int nPosY);
    void MoveObject(DWORD dwKey, int nPosX, int nPosY, int nLevel);
    void ChangeObjectLevel(DWORD dwKey, int nLevel);
    void RemoveObject(DWORD dwKey);
    void OnBuildingUpgraded(DWORD idNewType);

    // --- Selection and entry records ---
    DWORD GetSelectedId() const { return m_idSelected; }
    void SetSelectedId(DWORD id) { m_idSelected = id; }
    void SetSelectedValue(DWORD dwValue) { m_dwSelectedValue = dwValue; }
    DWORD GetSelectedValue() const { return m_dwSelectedValue; }
    // Also what the answer to action 29 finishes (command 1858): 0 exit, 1
    // back to the login screen, 2 leave by another dialog.
    void SetTargetId(OBJID id) { m_idTarget = id; }
    OBJID GetTargetId() const { return m_idTarget; }
    void ClearEntryRecords() { m_vecEntryRecord.clear(); }
    // At most MAX_ENTRY_RECORDS are kept.
    enum { MAX_ENTRY_RECORDS = 256 };
    void AddEntryRecord(const CEntryRecord& record) {
        if (m_vecEntryRecord.size() < MAX_ENTRY_RECORDS) m_vecEntryRecord.push_back(record);
    }
    // Copies the first record with those two numbers.
    BOOL FindEntryRecord(int nSecond, int nFirst, CEntryRecord& out) const;
    int GetEntryRecordAmount() const { return static_cast<int>(m_vecEntryRecord.size()); }

    // --- Effects ---
    // Kind 2 the ambient castle effect, kind 4 the upgrade of a building.
    void StartEffect(int nKind, OBJID idRole);
    void ShowEffects();

    // --- The 16-byte records ---
    int GetRecordAmount() const { return static_cast<int>(m_vecRecord.size()); }
    const CastleRecord* GetRecordByIndex(int nIndex) const {
        return nIndex >= 0 && nIndex < GetRecordAmount() ? &m_vecRecord[static_cast<size_t>(nIndex)] : nullptr;
    }
    const CastleRecord* FindRecord(DWORD dwKey) const;

    // --- Object talk in the hero's task dialog ---
    void ShowObjectTalk(int nOption);
    void ChooseObjectTalk(OBJID idRole);
    OBJID GetTalkObject() const { return m_idTalkObject; }
    DWORD GetTalkText() const { return m_idTalkText; }

    // --- The hero's edit-mode steps ---
    void AddPlacementIfMissing(DWORD idType, DWORD dwKey);
    void RemovePlacementByKey(DWORD dwKey);
    BOOL PlaceLandscapeAtCell(DWORD idType, OBJID idRole, int nKind, DWORD dwKey, const CMyPos* pCell);
    BOOL HidePlacement(OBJID idRole);
    void RestorePlacement();
    void RemovePlacements(OBJID idRole);
    int GetPlacementAmount() const { return static_cast<int>(m_vecPlacement.size()); }
    const CastlePlacement* GetPlacementByIndex(int nIndex) const {
        return nIndex >= 0 && nIndex < GetPlacementAmount() ? &m_vecPlacement[static_cast<size_t>(nIndex)] : nullptr;
    }
    const CastlePlacement* GetPlacement(OBJID idRole) const;
    void DropPlacement(OBJID idRole);
    void AddLandscapePlacement(DWORD idType, DWORD dwKey, OBJID idRole, int nPosX, int nPosY);
    void DropLandscapePlacement(OBJID idRole);
    void RemovePlacementAt(int nIndex);
    int GetPlacement2Amount() const { return static_cast<int>(m_vecPlacement2.size()); }
    const CastlePlacement* GetPlacement2ByIndex(int nIndex) const {
        return nIndex >= 0 && nIndex < GetPlacement2Amount() ? &m_vecPlacement2[static_cast<size_t>(nIndex)] : nullptr;
    }
    // Every frame: the ambient effect's recurrence and the level-up effect.
    void ProcessEffects();

    // --- View, requests, owner and display switch ---
    int GetViewMode() const { return m_nViewMode; }
    // The map's view scale: 96 for a non-zero mode, 76 for 0.
    void SetViewMode(int nMode);
    // Removes, last to first, the pairs whose kind shares a bit with the mask;
    // kind 2 posts 1853 and kind 4 1851 with the pair's value.
    void RemoveRequests(int nMask);
    void AddRequest(int nKind, DWORD dwValue) { m_vecRequestPair.push_back({nKind, dwValue}); }
    int GetRequestAmount() const { return static_cast<int>(m_vecRequestPair.size()); }
    // At most 15 bytes; a null text is ignored.
    void SetOwnerName(const char* pszName);
    const char* GetOwnerName() const { return m_szOwnerName; }
    BYTE GetDisplaySwitch() const { return m_ucDisplaySwitch; }
    void SetDisplaySwitch(BYTE ucSwitch) { m_ucDisplaySwitch = ucSwitch; }
    // Castle action 40: the server walks the hero to the cell.
    void SendWalkRequest(CMyPos posCell);
    void SendCastleAction29Id() { SendValueAction(29, GetCastleData(0)); }

    // --- Beyond the castle windows' interface ---
    // The next free role id of an object kind 0..6; 0 (and a log) for
    // another kind.
    OBJID GetId(int nKind);
    void SetKeyOfRole(OBJID idRole, DWORD dwKey) { m_mapObjectKey[idRole] = dwKey; }
    CCastleBuildingList& GetBuildingList() { return m_objBuildingList; }
    CBuildingList& GetObjectList() { return m_objObjectList; }
    BOOL IsEchoPending() const { return m_bEcho; }
    int GetEffectFlags() const { return m_nEffectFlags; }
    OBJID GetLevelUpBuilding() const { return m_idLevelUpBuilding; }
    CGameEffectSet& GetAmbientEffect() { return m_objAmbientEffect; }
    CGameEffectSet& GetLevelUpEffect() { return m_objLevelUpEffect; }
    CMyPos GetAmbientEffectPos() const { return m_posAmbientEffect; }
    CMyPos GetLevelUpEffectPos() const { return m_posLevelUpEffect; }
    // The restriction a placement conflicts with (0 none).
    int GetPlaceRestriction(DWORD dwTypeCode) const;
    void SetPlaceRestriction(DWORD dwTypeCode, int nRestriction) { m_mapRestriction[dwTypeCode] = nRestriction; }
    // Fills the castle information texts and opens the castle view.
    void ShowCastleInfo(int nShow) { m_nInfoShown = nShow; }
    int GetInfoShown() const { return m_nInfoShown; }

private:
    // What Init and Reset both zero: the effect state, the echo flag and the
    // display switch.
    void ClearEffectsEchoAndSwitch();
    // The role is made again with another type, the lists kept.
    CPlayer* RecreateObjectRole(OBJID idRole, DWORD idType, int nPosX, int nPosY);
    // A placement sent with castle action 20, 22 or 23.
    CastlePlacement* SendPlacement(WORD usAction, OBJID idRole, int nLevel, const CMyPos* pCell);
    CastlePlacement* FindPlacement(OBJID idRole);
    CastlePlacement* FindPlacement2(OBJID idRole);
    void ErasePlacement(OBJID idRole);
    void ErasePlacement2(OBJID idRole);
    void SetStoreValue(OBJID idRole, DWORD dwValue);
    void AddLevelUpEffect(OBJID idBuilding);
    // Castle actions of the first form for the hero with a type, and of the
    // third form with a value.
    void SendTypeAction(WORD usAction, DWORD idType);
    BOOL SendValueAction(WORD usAction, DWORD dwValue);

    struct CRequestPair {
        int nKind;
        DWORD dwValue;
    };

    static constexpr DWORD kFirstId[OBJECT_KINDS] = {4000020000u, 4000030000u, 4000040000u, 4000050000u,
                                                      4000060000u, 4000070000u, 4000000002u};

    BOOL m_bEcho = FALSE;
    DWORD m_dwNextId[OBJECT_KINDS] = {kFirstId[0], kFirstId[1], kFirstId[2], kFirstId[3],
                                      kFirstId[4], kFirstId[5], kFirstId[6]};
    std::map<OBJID, DWORD> m_mapObjectKey;
    DWORD m_dwCastleData[CASTLE_DATA] = {};
    char m_szCastleText[CASTLE_TEXT_SIZE] = {};
    std::vector<CastleRecord> m_vecRecord;
    std::vector<CastlePlacement> m_vecPlacement;
    std::vector<CastlePlacement> m_vecPlacement2;
    int m_nViewMode = 1;
    OBJID m_idTalkObject = 0;
    DWORD m_dwTalkLook = 0;
    DWORD m_idTalkText = 0;
    CCastleBuildingList m_objBuildingList;
    CBuildingList m_objObjectList;
    CFacilityCatalogue m_objFacilityCatalogue;
    std::vector<CEntryRecord> m_vecEntryRecord;
    std::vector<CRequestPair> m_vecRequestPair;
    CGameEffectSet m_objAmbientEffect;
    CGameEffectSet m_objLevelUpEffect;
    CMyPos m_posAmbientEffect{0, 0};
    CMyPos m_posLevelUpEffect{0, 0};
    int m_nEffectFlags = 0;
    DWORD m_dwEffectTime = 0;
    OBJID m_idLevelUpBuilding = 0;
    int m_nCastleState = 0;
    int m_nTalkOption = -1;
    DWORD m_idSelected = 0;
    DWORD m_dwSelectedValue = 0;
    OBJID m_idTarget = 0;
    char m_szOwnerName[OWNER_NAME_SIZE] = {};
    BYTE m_ucDisplaySwitch = 0;
    std::map<DWORD, int> m_mapRestriction;
    int m_nInfoShown = 0;
};

CCastleManager* GetCastleManager();

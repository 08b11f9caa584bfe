// The organisation managers the bridge object reaches.
#pragma once

#include <memory>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"
#include "role/GameEffectSet.h"
#include "base/MsTimer.h"
#include "items/BuildingList.h"
#include "social/CastleBuildingList.h"
#include "social/FamilyTerritoryManager.h"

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

class CCastleManager {
public:
    // The castle data (0..12) and castle text 0 the castle messages fill. Setting an index outside 0..12
    // logs and changes nothing; reading one gives 0.
    enum { CASTLE_DATA = 13, OWNER_NAME_SIZE = 16, OBJECT_KINDS = 7 };
    void SetCastleData(int nIndex, DWORD dwValue);
    DWORD GetCastleData(int nIndex) const { return nIndex >= 0 && nIndex < CASTLE_DATA ? m_dwCastleData[nIndex] : 0; }
    // By castle level: 80, 100, 120, 150, 180 for levels 2 to 6, 200 for 7
    // to 10, else 50.
    int GetLevelCapacity() const;
    void SetCastleState(int nState) { m_nCastleState = nState; }
    int GetCastleState() const { return m_nCastleState; }
    BOOL IsCastleState0() const { return m_nCastleState == 0; }
    BOOL IsCastleState1() const { return m_nCastleState == 1; }
    // At most 15 bytes; a null text is ignored.
    void SetOwnerName(const char* pszName);
    const char* GetOwnerName() const { return m_szOwnerName; }
    BYTE GetDisplaySwitch() const { return m_ucDisplaySwitch; }
    void SetDisplaySwitch(BYTE ucSwitch) { m_ucDisplaySwitch = ucSwitch; }
    // The next free role id of an object kind 0..6; 0 (and a log) for
    // another kind.
    OBJID GetId(int nKind);
    // The server's key of a placed object's role, and the first role of a key.
    void SetKeyOfRole(OBJID idRole, DWORD dwKey) { m_mapObjectKey[idRole] = dwKey; }
    BOOL GetKeyOfRole(OBJID idRole, DWORD& dwKey) const;
    BOOL GetRoleOfKey(DWORD dwKey, OBJID& idRole) const;
    // The request list: kind and value pairs; removing by a kind mask posts
    // 1853 for kind 2 and 1851 for kind 4 with the pair's value.
    void AddRequest(int nKind, DWORD dwValue) { m_vecRequestPair.push_back({nKind, dwValue}); }
    void RemoveRequests(int nMask);
    int GetRequestAmount() const { return static_cast<int>(m_vecRequestPair.size()); }
    // Index 0 only (at most 255 bytes); another index logs.
    void SetCastleText(int nIndex, const char* pszText);
    const char* GetCastleText() const { return m_szCastleText; }
    // Null (and a log) for an index other than 0.
    const char* GetCastleText(int nIndex) const;
    // The castle entry records of string action 144 ("%d %d %u %s %d"), at
    // most MAX_ENTRY_RECORDS.
    enum { MAX_ENTRY_RECORDS = 256 };
    struct CEntryRecord {
        int nFirst = 0;
        int nSecond = 0;
        DWORD id = 0;
        int nValue = 0;
        std::string strName;
    };
    void ClearEntryRecords() { m_vecEntryRecord.clear(); }
    void AddEntryRecord(const CEntryRecord& record) {
        if (m_vecEntryRecord.size() < MAX_ENTRY_RECORDS) m_vecEntryRecord.push_back(record);
    }
    // Copies the first record with those two numbers.
    BOOL FindEntryRecord(int nSecond, int nFirst, CEntryRecord& out) const {
        for (const CEntryRecord& record : m_vecEntryRecord) {
            if (record.nFirst != nFirst || record.nSecond != nSecond) continue;
            out = record;
            return TRUE;
        }
        return FALSE;
    }
    int GetEntryRecordAmount() const { return static_cast<int>(m_vecEntryRecord.size()); }
    // String actions 143 (with a value) and 146 asking for a name.
    void SendNameQuery143(const char* pszText, DWORD dwValue);
    void SendNameQuery146(const char* pszText);
    void SetSelectedId(DWORD id) { m_idSelected = id; }
    DWORD GetSelectedId() const { return m_idSelected; }
    void SetSelectedValue(DWORD dwValue) { m_dwSelectedValue = dwValue; }
    DWORD GetSelectedValue() const { return m_dwSelectedValue; }

    // Sends the castle message action 28 without text.
    BOOL RequestCastleInfo();
    // Re-runs the placement refresh of the castle's buildings.
    void Refresh() { ++m_nRefreshes; }
    // The map state of a castle map (flag bit 22 of message 1110).
    void SetMapState(int nState) {
        m_nMapState = nState;
        ++m_nMapStates;
    }
    int GetMapState() const { return m_nMapState; }
    int GetMapStateCount() const { return m_nMapStates; }
    int GetRefreshCount() const { return m_nRefreshes; }
    int GetResetCount() const { return m_nResets; }

    // The restriction a placement conflicts with (0 none).
    int GetPlaceRestriction(DWORD dwTypeCode) const;
    void SetPlaceRestriction(DWORD dwTypeCode, int nRestriction) { m_mapRestriction[dwTypeCode] = nRestriction; }
    int GetLandscapeLimit() const { return m_nLandscapeLimit; }
    int GetLandscapeAmount() const { return m_nLandscapeAmount; }
    void SetLandscapeCounts(int nLimit, int nAmount) {
        m_nLandscapeLimit = nLimit;
        m_nLandscapeAmount = nAmount;
    }

private:
    std::vector<CEntryRecord> m_vecEntryRecord;
    struct CRequestPair {
        int nKind;
        DWORD dwValue;
    };
    std::vector<CRequestPair> m_vecRequestPair;
    std::map<OBJID, DWORD> m_mapObjectKey;
    DWORD m_dwNextId[OBJECT_KINDS] = {4000020000u, 4000030000u, 4000040000u, 4000050000u,
                                      4000060000u, 4000070000u, 4000000002u};
    int m_nCastleState = 0;
    char m_szOwnerName[OWNER_NAME_SIZE] = {};
    BYTE m_ucDisplaySwitch = 0;
    int m_nMapState = 0;
    int m_nMapStates = 0;
    std::vector<OBJID> m_vecRefreshed;
    std::map<DWORD, int> m_mapRestriction;
    int m_nLandscapeLimit = 0;
    int m_nLandscapeAmount = 0;

public:
    // Updates the placement list and refreshes its window.
    void UpdatePlacements() { ++m_nPlacementUpdates; }
    int m_nPlacementUpdates = 0;
    // The clicked statue's role id and the castle view.
    void SetTargetId(OBJID id) { m_idTarget = id; }
    OBJID GetTargetId() const { return m_idTarget; }
    void ShowCastleInfo(int nShow) { m_nInfoShown = nShow; }
    int GetInfoShown() const { return m_nInfoShown; }
    // The castle action 29 of Esc, and the reset of a return to the login screen.
    BOOL SendCastleAction29();
    // Empties the lists, takes the castle objects off the map and posts 2202.
    void Reset();
    void Release() { Reset(); }
    // The records of the castle scene's buildings.
    CCastleBuildingList& GetBuildingList() { return m_objBuildingList; }
    // The placed castle objects and the facility types a castle can hold.
    CBuildingList& GetObjectList() { return m_objObjectList; }
    CFacilityCatalogue& GetFacilityCatalogue() { return m_objFacilityCatalogue; }
    int m_nResets = 0;
    // The icon of a castle building ("Building<id>" of "ani/Castle.Ani"); null when missing.
    platform::data::IDataAni* GetBuildingIconAni(DWORD idBuilding);

    // --- The castle on the map: buildings, objects, placements, effects and
    // talk (CastleObjects.cpp, CastlePlacements.cpp, CastleUpgrade.cpp,
    // CastleTalk.cpp) ---
    enum { MAX_PLACEMENTS = 10 };
    // 6 when type id / 100000 is not 0, else type id / 10000.
    static int GetBuildingKind(DWORD idType) { return idType / 100000 != 0 ? 6 : static_cast<int>(idType / 10000); }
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
    int GetBuildingAmount() const { return m_objBuildingList.GetAmount(); }
    CastleBuildingInfo* GetBuildingByIndex(int nIndex) const { return m_objBuildingList.GetAt(nIndex); }
    CastleBuildingInfo* GetBuilding(OBJID idRole) const { return m_objBuildingList.Find(idRole); }
    // The first building whose base type is the type id in all but its last
    // digit and whose key byte is the key.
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
    BOOL HasOtherRecord(DWORD idType) const;
    // The map role of an object of a kind (0 to 4, 6), added to the player
    // set; null without its client data record.
    CPlayer* CreateObjectRole(OBJID id, DWORD idType, int nPosX, int nPosY, int nKind);
    // The server's confirmations and changes of placed objects.
    void ConfirmPlacement(DWORD dwKey, OBJID idRole, DWORD idType, int nPosX, int nPosY);
    void MoveObject(DWORD dwKey, int nPosX, int nPosY, int nLevel);
    void ChangeObjectLevel(DWORD dwKey, int nLevel);
    void RemoveObject(DWORD dwKey);
    void OnBuildingUpgraded(DWORD idNewType);
    // Kind 2 the ambient castle effect, kind 4 the upgrade of a building.
    void StartEffect(int nKind, OBJID idRole);
    void ShowEffects();
    void ProcessEffects();
    // The talk of a castle object into the hero's task dialog.
    void ChooseObjectTalk(OBJID idRole);
    void ShowObjectTalk(int nOption);
    OBJID GetTalkObject() const { return m_idTalkObject; }
    DWORD GetTalkText() const { return m_idTalkText; }
    // The hero's edit-mode steps.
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
    // The placements sent to the server (castle actions 20, 22, 23 and 21).
    void SendPlacement20(OBJID idRole, int nLevel, int nPosX, int nPosY);
    void SendPlacement22(OBJID idRole, int nLevel, int nPosX, int nPosY);
    void SendPlacement23(OBJID idRole, int nLevel);
    int SendCastleAction21(OBJID idRole);
    // Castle action 40: the server walks the hero to the cell.
    void SendWalkRequest(CMyPos posCell);
    BOOL IsEchoPending() const { return m_bEcho; }
    int GetEffectFlags() const { return m_nEffectFlags; }
    OBJID GetLevelUpBuilding() const { return m_idLevelUpBuilding; }
    CGameEffectSet& GetAmbientEffect() { return m_objAmbientEffect; }
    CGameEffectSet& GetLevelUpEffect() { return m_objLevelUpEffect; }
    CMyPos GetAmbientEffectPos() const { return m_posAmbientEffect; }
    CMyPos GetLevelUpEffectPos() const { return m_posLevelUpEffect; }
    // Refreshes the placement list after a record was placed directly.
    void RefreshPlacements(OBJID idRecord) { m_vecRefreshed.push_back(idRecord); }
    const std::vector<OBJID>& GetRefreshedPlacements() const { return m_vecRefreshed; }

private:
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

    BOOL m_bEcho = FALSE;
    std::vector<CastlePlacement> m_vecPlacement;
    std::vector<CastlePlacement> m_vecPlacement2;
    OBJID m_idTalkObject = 0;
    DWORD m_dwTalkLook = 0;
    DWORD m_idTalkText = 0;
    CGameEffectSet m_objAmbientEffect;
    CGameEffectSet m_objLevelUpEffect;
    CMyPos m_posAmbientEffect{0, 0};
    CMyPos m_posLevelUpEffect{0, 0};
    int m_nEffectFlags = 0;
    DWORD m_dwEffectTime = 0;
    OBJID m_idLevelUpBuilding = 0;

    DWORD m_dwCastleData[CASTLE_DATA] = {};
    char m_szCastleText[256] = {};
    CCastleBuildingList m_objBuildingList;
    CBuildingList m_objObjectList;
    CFacilityCatalogue m_objFacilityCatalogue;
    DWORD m_idSelected = 0;
    DWORD m_dwSelectedValue = 0;
    int m_nRefreshes = 0;
    OBJID m_idTarget = 0;
    int m_nInfoShown = 0;
};

CCastleManager* GetCastleManager();

// A family notice the rank manager keeps until the main window handles it.
class CFamilyNotice {
public:
    BOOL IsPending() const { return m_bPending; }
    void SetPending(BOOL bPending) { m_bPending = bPending; }
    void MarkHandled() { m_bPending = FALSE; }

private:
    BOOL m_bPending = FALSE;
};

class CDummy;
class CPlayer;

class CFamilyRankManager {
public:
    // The record the rank window shows: its second word is the shown role.
    struct CShownRecord {
        DWORD dwFirst;
        OBJID idRole;
    };
    const CShownRecord* GetShownRecord() const { return m_shown.idRole ? &m_shown : nullptr; }
    void SetShownRecord(const CShownRecord& record) { m_shown = record; }
    // The preview figure the shown player's equipment goes on.
    static CDummy* GetPreview();
    // Back to the state before login.
    void Reset() { *this = CFamilyRankManager{}; }
    // The notice, or null; its test tells whether it waits.
    CFamilyNotice* GetPendingNotice() { return &m_objNotice; }
    // The word sent with string action 287.
    DWORD* GetRankWord() { return &m_dwRankWord; }
    void SetRankWord(DWORD dwValue) { m_dwRankWord = dwValue; }
    // The fame ranking of message 1143, ranks 0 to MAX_RANKS - 1.
    enum { MAX_RANKS = 1000 };
    struct CFameRecord {
        DWORD idPlayer;
        char szName[16];
        int nRankIndex;
        int nBattlePower;
    };
    void Init() { Clear(); }
    void Release() { Clear(); }
    // Drops the ranking and the timer; no search position.
    void Clear();
    // Replaces the record of the index; other indexes are ignored.
    void AddRankRecord(int nIndex, const CFameRecord* pRecord);
    // The first rank of the player: its index and name.
    bool FindById(char* pszName, int* pIndex, DWORD idPlayer) const;
    const char* GetRankName(int nIndex) const;
    CFameRecord* GetFameRecord(int nIndex);
    // The first rank whose name is the text; -1 for none or an empty text.
    int FindByName(const char* pszName) const;
    // The hall button chosen, 0 to 4; -1 none.
    void SetChosenHall(int nHall) { m_nChosenHall = nHall; }
    int GetChosenHall() const { return m_nChosenHall; }
    // Made on the first request.
    CMsTimer* GetTimer();
    // The cell of a chosen rank's statue; (-1, -1) when none.
    void SetSearchPos(int nPosX, int nPosY) {
        m_nSearchX = nPosX;
        m_nSearchY = nPosY;
    }
    void GetSearchPos(int* pPosX, int* pPosY) const {
        if (pPosX) *pPosX = m_nSearchX;
        if (pPosY) *pPosY = m_nSearchY;
    }
    // Sets the search position from the rank's section of
    // "ini/FameHallSearchPath.ini" when it has both "PosX" and "PosY".
    bool LoadSearchPos(int nRankIndex);
    // The challenger the server shows: its record and its preview role.
    enum { MAX_CHALLENGE_EXTRA = 3, CHALLENGE_EXTRA_SIZE = 64 };
    struct CChallengeRecord {
        DWORD dwFirst;
        OBJID idRole;
        char szName[17];
        WORD usLevel;
        short sValue86;
        DWORD dwValue82;
        WORD usValue34;
        DWORD dwValue[9];
        int nExtra;
        BYTE ucExtra[MAX_CHALLENGE_EXTRA][CHALLENGE_EXTRA_SIZE];
    };
    // The challenge information of message 1144; its first word is the hall
    // statue's role id.
    void SetChallengeInfo(const CChallengeRecord& record) { m_challenge = record; }
    const CChallengeRecord& GetChallengeInfo() const { return m_challenge; }
    // The previous challenger role is released.
    void SetChallengerRole(std::shared_ptr<CPlayer> pRole) { m_pChallenger = std::move(pRole); }
    CPlayer* GetChallengerRole() const { return m_pChallenger.get(); }

private:
    CChallengeRecord m_challenge{};
    std::shared_ptr<CPlayer> m_pChallenger;
    std::map<int, CFameRecord> m_mapRank;
    int m_nChosenHall = -1;
    std::shared_ptr<CMsTimer> m_pTimer;
    int m_nSearchX = -1;
    int m_nSearchY = -1;
    CShownRecord m_shown{0, 0};
    DWORD m_dwRankWord = 0;
    CFamilyNotice m_objNotice;
};

CFamilyRankManager* GetFamilyRankManager();

// The organisation managers the bridge object reaches.
#pragma once

#include <memory>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"
#include "base/MsTimer.h"
#include "items/BuildingList.h"
#include "social/CastleBuildingList.h"
#include "social/FamilyTerritoryManager.h"

namespace platform::data {
class IDataAni;
}

// A castle placement record the player may place.
struct CCastlePlacement {
    int nKind;         // 1 building, 2 and 3 facilities, 4 landscape object
    DWORD dwTypeCode;  // building type x 10 + direction
    OBJID idRecord;
    int nPosX;
    int nPosY;
};

class CCastleManager {
public:
    // The castle data (0..12), the 22 castle values, castle text 0 and the
    // manager word the castle messages fill. Setting an index outside 0..12
    // logs and changes nothing; reading one gives 0.
    enum { CASTLE_DATA = 13, CASTLE_VALUES = 22, OWNER_NAME_SIZE = 16, OBJECT_KINDS = 7 };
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
    void SetCastleValue(int nIndex, DWORD dwValue) {
        if (nIndex >= 0 && nIndex < CASTLE_VALUES) m_dwCastleValue[nIndex] = dwValue;
    }
    DWORD GetCastleValue(int nIndex) const { return nIndex >= 0 && nIndex < CASTLE_VALUES ? m_dwCastleValue[nIndex] : 0; }
    // The value as the castle window shows it: empty above nine digits.
    std::string GetCastleValueText(int nIndex) const;
    // Index 0 only (at most 255 bytes); another index logs.
    void SetCastleText(int nIndex, const char* pszText);
    const char* GetCastleText() const { return m_szCastleText; }
    // Null (and a log) for an index other than 0.
    const char* GetCastleText(int nIndex) const;
    // The castle's buildings: id, kind digit, cell, data and time.
    struct CBuilding {
        OBJID idBuilding;
        DWORD dwKind;
        int nPosX;
        int nPosY;
        DWORD dwData;
        DWORD dwTime;
    };
    void AddBuilding(OBJID idBuilding, DWORD dwKind, int nPosX, int nPosY);
    // Adds the building or updates the one of that id.
    void ApplyBuild(OBJID idBuilding, DWORD dwData, DWORD dwTime, int nPosX, int nPosY);
    void MoveBuilding(OBJID idBuilding, int nPosX, int nPosY, DWORD dwKind);
    void ChangeBuilding(OBJID idBuilding, DWORD dwKind);
    void RemoveBuilding(OBJID idBuilding);
    const CBuilding* FindBuilding(OBJID idBuilding) const;
    int GetBuildingAmount() const { return static_cast<int>(m_vecBuilding.size()); }
    // Posts 1855 with the building and 1899.
    void LevelUpBuild(DWORD idBuilding);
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
    void SetCastleWord(DWORD dw) { m_dwCastleWord = dw; }
    DWORD GetCastleWord() const { return m_dwCastleWord; }
    // Flag 2 shows the castle effect of text 160852 (160854 when set) on the
    // hero and writes 160853 (160855).
    void SetStateFlag(int nFlag, int nValue);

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

    using Placement = CCastlePlacement;
    // A request to the server to place a record.
    struct PlaceRequest {
        int nKind;  // the record kind the request is for
        OBJID idRecord;
        int nDir;
        int nPosX;
        int nPosY;
    };
    // The record of that id, or null.
    const Placement* GetPlacement(OBJID idRecord) const;
    void AddPlacement(const Placement& info) { m_vecPlacement.push_back(info); }
    void ClearPlacements() { m_vecPlacement.clear(); }
    // Drops the placements with that key; posts 2202 when one went.
    void RemovePlacementByKey(OBJID idKey);
    // 6 for type ids of 100000 and more, else the ten-thousands.
    static int GetBuildingKind(DWORD idType) { return idType >= 100000 ? 6 : static_cast<int>(idType / 10000); }
    // Refreshes the placement list after a record was placed directly.
    void RefreshPlacements(OBJID idRecord) { m_vecRefreshed.push_back(idRecord); }
    const std::vector<OBJID>& GetRefreshedPlacements() const { return m_vecRefreshed; }
    // The restriction a placement conflicts with (0 none).
    int GetPlaceRestriction(DWORD dwTypeCode) const;
    void SetPlaceRestriction(DWORD dwTypeCode, int nRestriction) { m_mapRestriction[dwTypeCode] = nRestriction; }
    int GetLandscapeLimit() const { return m_nLandscapeLimit; }
    int GetLandscapeAmount() const { return m_nLandscapeAmount; }
    void SetLandscapeCounts(int nLimit, int nAmount) {
        m_nLandscapeLimit = nLimit;
        m_nLandscapeAmount = nAmount;
    }
    void PlaceBuilding(OBJID idRecord, int nDir, CMyPos posCell) { m_vecRequest.push_back({1, idRecord, nDir, posCell.x, posCell.y}); }
    void PlaceLandscape(OBJID idRecord, int nDir) { m_vecRequest.push_back({4, idRecord, nDir, 0, 0}); }
    void PlaceFacility(OBJID idRecord, int nDir, CMyPos posCell) { m_vecRequest.push_back({2, idRecord, nDir, posCell.x, posCell.y}); }
    const std::vector<PlaceRequest>& GetPlaceRequests() const { return m_vecRequest; }
    void ClearPlaceRequests() { m_vecRequest.clear(); }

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
    std::vector<Placement> m_vecPlacement;
    std::vector<OBJID> m_vecRefreshed;
    std::map<DWORD, int> m_mapRestriction;
    std::vector<PlaceRequest> m_vecRequest;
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
    void Reset() {
        m_idTarget = 0;
        m_objBuildingList.Clear();
        ++m_nResets;
    }
    // The records of the castle scene's buildings.
    CCastleBuildingList& GetBuildingList() { return m_objBuildingList; }
    // The placed castle objects and the facility types a castle can hold.
    CBuildingList& GetObjectList() { return m_objObjectList; }
    CFacilityCatalogue& GetFacilityCatalogue() { return m_objFacilityCatalogue; }
    int m_nResets = 0;
    // The icon of a castle building ("Building<id>" of "ani/Castle.Ani"); null when missing.
    platform::data::IDataAni* GetBuildingIconAni(DWORD idBuilding);

private:
    DWORD m_dwCastleData[CASTLE_DATA] = {};
    DWORD m_dwCastleValue[CASTLE_VALUES] = {};
    char m_szCastleText[256] = {};
    std::vector<CBuilding> m_vecBuilding;
    CCastleBuildingList m_objBuildingList;
    CBuildingList m_objObjectList;
    CFacilityCatalogue m_objFacilityCatalogue;
    DWORD m_idSelected = 0;
    DWORD m_dwCastleWord = 0;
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

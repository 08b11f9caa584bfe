// The organisation managers the bridge object reaches.
#pragma once

#include <map>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

namespace platform::data {
class IDataAni;
}

// The family territory: the window-open request 59 refreshes it and opens it.
class IFamilyTerritoryManager {
public:
    virtual ~IFamilyTerritoryManager() = default;
    virtual void Reserved0() = 0;
    virtual int Open(int nShow) = 0;  // position 2
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Refresh() = 0;       // position 5
};

// Null while no family territory is known.
IFamilyTerritoryManager* GetFamilyTerritoryManager();
void SetFamilyTerritoryManager(IFamilyTerritoryManager* pMgr);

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
    // 0 while the castle has no owner.
    DWORD GetOwnerSynId() const { return m_idOwnerSyn; }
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
        ++m_nResets;
    }
    int m_nResets = 0;
    // The icon of a castle building ("Building<id>" of "ani/Castle.Ani"); null when missing.
    platform::data::IDataAni* GetBuildingIconAni(DWORD idBuilding);

private:
    DWORD m_idOwnerSyn = 0;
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

class CFamilyRankManager {
public:
    // Back to the state before login.
    void Reset() { *this = CFamilyRankManager{}; }
    // The notice, or null; its test tells whether it waits.
    CFamilyNotice* GetPendingNotice() { return &m_objNotice; }
    // The word sent with string action 287.
    DWORD* GetRankWord() { return &m_dwRankWord; }
    void SetRankWord(DWORD dwValue) { m_dwRankWord = dwValue; }
    // The marked cell of the family map; (-1, -1) when none.
    void GetMarkCell(int& nPosX, int& nPosY) const {
        nPosX = m_nMarkX;
        nPosY = m_nMarkY;
    }
    void SetMarkCell(int nPosX, int nPosY) {
        m_nMarkX = nPosX;
        m_nMarkY = nPosY;
    }

private:
    DWORD m_dwRankWord = 0;
    CFamilyNotice m_objNotice;
    int m_nMarkX = -1;
    int m_nMarkY = -1;
};

CFamilyRankManager* GetFamilyRankManager();

// The organisation managers the bridge object reaches.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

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

class CCastleManager {
public:
    // 0 while the castle has no owner.
    DWORD GetOwnerSynId() const { return m_idOwnerSyn; }
    // Sends the castle message action 28 without text.
    BOOL RequestCastleInfo();
    // Re-runs the placement refresh of the castle's buildings.
    void Refresh() { ++m_nRefreshes; }
    int GetRefreshCount() const { return m_nRefreshes; }
    // Forgets the castle state of the map left behind.
    void Reset() { ++m_nResets; }
    int GetResetCount() const { return m_nResets; }
    int m_nResets = 0;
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

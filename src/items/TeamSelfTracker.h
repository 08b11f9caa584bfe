// Finds the hero's own entry in the hero's team list (the member that bears
// the hero's name) and tracks whether it is within 18 cells of the hero.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CTeamSelfTracker {
public:
    enum { SCAN_INTERVAL_MS = 2000 };

    virtual ~CTeamSelfTracker() = default;
    // Sets the active flag when data-set text 100021 differs from the hero's
    // name; answers the comparison (0 when equal).
    virtual int CheckName();
    virtual void Reset();
    virtual BOOL IsTracking() const { return m_idMember != 0; }
    virtual BOOL IsInRange() const { return IsTracking() ? m_bInRange : FALSE; }
    // 1 (and reset) when the member of that id was tracked.
    virtual BOOL OnMemberLeave(OBJID idMember);
    virtual void OnMemberJoin(OBJID idMember);
    // Updates while active and the hero's team has members.
    virtual void Process();
    virtual void SetName(const char* pszName);

    BOOL IsActive() const { return m_bActive; }
    OBJID GetMember() const { return m_idMember; }

private:
    void Update();

    OBJID m_idMember = 0;
    DWORD m_dwLastScan = 0;
    BOOL m_bInRange = FALSE;
    BOOL m_bActive = FALSE;
};

// Made on first use.
CTeamSelfTracker* GetTeamSelfTracker();

// The script stream manager: plays named script streams for roles.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "scripts/ScriptTriggerTable.h"

class CPlayer;

class CScriptStreamMgr {
public:
    CScriptTriggerTable& GetTriggerTable() { return m_objTriggers; }
    // Starts the stream of that name for a role; the number of streams started.
    int Play(const char* pszName, int nMode, int nFlag, OBJID idRole, int nA, int nB, int nExtraA, int nExtraB);
    void Stop(const char* pszName, OBJID idRole);
    // Lets the stream of that name that waits on the continue prompt go on
    // (recorded until the streams run here).
    void Resume(const char* pszName, OBJID idRole) { m_vecResumed.emplace_back(pszName ? pszName : "", idRole); }
    std::vector<std::pair<std::string, OBJID>> m_vecResumed;
    // Drops every stream that runs (a map change).
    void DropStreams() { ++m_nDrops; }
    int GetDropCount() const { return m_nDrops; }
    // The roles the scripts place (escorts), by id.
    CPlayer* GetScriptRole(OBJID idRole);
    void AddScriptRole(CPlayer* pRole);
    void ClearScriptRoles() { m_vecRole.clear(); }
    void StepDone(OBJID idRole, int nValue);
    // What ran, for the bookkeeping of views and tests.
    int GetPlayCount() const { return m_nPlays; }
    const std::string& GetLastPlayed() const { return m_strLast; }
    int GetStopCount() const { return m_nStops; }
    void Reset();

private:
    CScriptTriggerTable m_objTriggers;
    std::vector<CPlayer*> m_vecRole;
    int m_nPlays = 0;
    int m_nStops = 0;
    int m_nDrops = 0;
    std::string m_strLast;
};

CScriptStreamMgr* GetScriptStreamMgr();

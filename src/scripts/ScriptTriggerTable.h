// The trigger table: trigger ids of "ini/scripts/trigger.dat" with their
// script names and the conditions under which a script runs. The script
// stream manager holds the client's one table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"

struct ScriptTriggerInfo {
    int nAmount = 0;
    std::vector<std::string> vecScript;  // names whose script file exists
    short sBlock = 0;
    short sStopType = 0;
    int bBroadcast = 0;
    int nDelayTime = 0;
    int nRoleAction = 0;
    int nTimeRegin = 0;
    short sRandom = 100;
    int nCoolDown = 0;
};

class CScriptTriggerTable {
public:
    // Reads the trigger file; FALSE when it does not open or a block is broken.
    BOOL Load();
    // The record of an id; null for 0 or an unknown id.
    const ScriptTriggerInfo* GetTrigger(DWORD idTrigger) const;
    // Tests and tools put records in directly.
    void SetTrigger(DWORD idTrigger, const ScriptTriggerInfo& info) { m_mapTrigger[idTrigger] = info; }
    void Clear() { m_mapTrigger.clear(); }

private:
    std::map<DWORD, ScriptTriggerInfo> m_mapTrigger;
};

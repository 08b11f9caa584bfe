// The client scripts' trigger table: for a trigger id, the script names to
// choose from and its two mode words.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"

struct CScriptTrigger {
    std::vector<std::string> vecName;
    int nChoice;    // the range of the random choice
    WORD usMode;    // 0 and 3 block the hero's clicks while the script runs
    WORD usMode2;
};

class CScriptTriggerTable {
public:
    // Null when the table has no such trigger.
    const CScriptTrigger* GetTrigger(DWORD idTrigger) const;
    void SetTrigger(DWORD idTrigger, const CScriptTrigger& trigger) { m_mapTrigger[idTrigger] = trigger; }
    void Clear() { m_mapTrigger.clear(); }

private:
    std::map<DWORD, CScriptTrigger> m_mapTrigger;
};

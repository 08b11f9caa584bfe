// The trigger table: trigger ids of "ini/scripts/trigger.dat" with their
// script names and the conditions under which a script runs. The script
// stream manager holds the client's one table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/ZrString.h"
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

// One script line: "selector:word=arguments".
struct ScriptLine {
    int nRole = 0;
    CZrString strCmd;
    CZrString strArgs;
};

struct ScriptBlock {
    int nBlock = 0;
    std::vector<ScriptLine> vecLine;
};

class CScriptTriggerTable {
public:
    // Reads the trigger file; FALSE when it does not open or a block is broken.
    BOOL Load();
    // The record of an id; null for 0 or an unknown id.
    const ScriptTriggerInfo* GetTrigger(DWORD idTrigger) const;
    // Tests and tools put records in directly.
    void SetTrigger(DWORD idTrigger, const ScriptTriggerInfo& info) { m_mapTrigger[idTrigger] = info; }
    void Clear() {
        m_mapTrigger.clear();
        m_mapScript.clear();
    }

    // Reads "ini/scripts/<name>.dat" into the cache (TRUE at once when cached);
    // a name that would leave the folder is refused as missing.
    BOOL LoadScript(const char* pszName);
    void UnloadScript(const char* pszName);
    BOOL IsScriptLoaded(const char* pszName) const { return pszName && m_mapScript.count(pszName) != 0; }
    // Lines of the first cached block whose number is the low 16 bits of nBlock.
    int GetLineCount(const char* pszName, int nBlock) const;
    const ScriptLine* GetLine(const char* pszName, int nBlock, int nIndex) const;

    // A script name is a plain file name under "ini/scripts/".
    static bool IsSafeScriptName(const char* pszName);

private:
    const ScriptBlock* FindBlock(const char* pszName, int nBlock) const;

    std::map<DWORD, ScriptTriggerInfo> m_mapTrigger;
    std::map<std::string, std::vector<ScriptBlock>> m_mapScript;
};

#include "commands/ScriptCommands.h"

CScriptCommandLog& GetScriptCommandLog() {
    static CScriptCommandLog* pLog = new CScriptCommandLog;  // lives until the process ends
    return *pLog;
}

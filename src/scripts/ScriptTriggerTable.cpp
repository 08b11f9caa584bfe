#include "scripts/ScriptTriggerTable.h"

const CScriptTrigger* CScriptTriggerTable::GetTrigger(DWORD idTrigger) const {
    auto it = m_mapTrigger.find(idTrigger);
    return it == m_mapTrigger.end() ? nullptr : &it->second;
}

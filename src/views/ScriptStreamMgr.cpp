#include "views/ScriptStreamMgr.h"

#include "role/Player.h"

int CScriptStreamMgr::Play(const char* pszName, int, int, OBJID, int, int, int, int) {
    if (!pszName)
        return 0;
    ++m_nPlays;
    m_strLast = pszName;
    return 1;
}

void CScriptStreamMgr::Stop(const char* pszName, OBJID) {
    if (pszName)
        ++m_nStops;
}

CPlayer* CScriptStreamMgr::GetScriptRole(OBJID idRole) {
    for (CPlayer* pRole : m_vecRole)
        if (IsValidRolePtr(pRole) && pRole->GetRoleId() == idRole)
            return pRole;
    return nullptr;
}

void CScriptStreamMgr::AddScriptRole(CPlayer* pRole) {
    if (pRole)
        m_vecRole.push_back(pRole);
}

void CScriptStreamMgr::StepDone(OBJID, int) {}

void CScriptStreamMgr::Reset() {
    m_objTriggers.Clear();
    m_vecRole.clear();
    m_nPlays = m_nStops = 0;
    m_strLast.clear();
}

CScriptStreamMgr* GetScriptStreamMgr() {
    static CScriptStreamMgr s_objMgr;
    return &s_objMgr;
}

#include "views/MissionManager.h"

BOOL CMissionManager::IsRecordHolder(const char* pszName) const {
    return m_nState == 4 && pszName && m_setRecord.count(pszName) ? TRUE : FALSE;
}

void CMissionManager::SetRoleNumber(DWORD idRole, int nNumber) {
    if (nNumber == 0)
        m_mapNumber.erase(idRole);
    else
        m_mapNumber[idRole] = nNumber;
}

int CMissionManager::GetKillLevel(DWORD idRole) const {
    auto it = m_mapNumber.find(idRole);
    return it == m_mapNumber.end() ? 0 : it->second;
}

DWORD CMissionManager::NextKillRole(DWORD idRole) const {
    if (m_mapNumber.empty()) return 0;
    if (idRole == 0) return m_mapNumber.begin()->first;
    auto it = m_mapNumber.find(idRole);
    if (it == m_mapNumber.end() || ++it == m_mapNumber.end()) return 0;
    return it->first;
}

void CMissionManager::Clear() { *this = CMissionManager{}; }

CMissionManager* GetMissionManager() {
    static CMissionManager s_objMgr;
    return &s_objMgr;
}

#include "hero/KeyedDataMgr.h"

#include <algorithm>
#include <cstdio>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgConnect.h"
#include "messages/MsgKeyData.h"
#include "shell/ClientState.h"

namespace {

constexpr int kKeyedFirstTierLevel = 50;
constexpr int kKeyedSecondTierLevel = 120;
constexpr DWORD kCmdKeyedLevel = 3723;

}  // namespace

int CKeyedDataMgr::AddRole(const KEYED_ROLE_INFO& info) {
    while (m_dqRole.size() >= MAX_ROLE_AMOUNT) m_dqRole.pop_front();
    m_dqRole.push_back(info);
    return GetRoleAmount();
}

void CKeyedDataMgr::DelRole(DWORD idRole) {
    auto it = std::find_if(m_dqRole.begin(), m_dqRole.end(), [idRole](const KEYED_ROLE_INFO& r) { return r.idRole == idRole; });
    if (it != m_dqRole.end()) m_dqRole.erase(it);
}

void CKeyedDataMgr::SortRoles() {
    std::stable_partition(m_dqRole.begin(), m_dqRole.end(), [](const KEYED_ROLE_INFO& r) { return r.dwState == 1; });
}

int CKeyedDataMgr::GetMaxRoleAmount() const {
    const int nLevel = g_objHero.GetLevel();
    int nAmount = 0;
    if (nLevel >= kKeyedSecondTierLevel) {
        nAmount = 4;
    } else if (nLevel >= kKeyedFirstTierLevel) {
        nAmount = 3;
    }
    if (g_objHero.GetVipInfo().dwLevel > 0) ++nAmount;
    return nAmount;
}

const KEYED_ROLE_INFO* CKeyedDataMgr::GetRoleByIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetRoleAmount()) return nullptr;
    return &m_dqRole[static_cast<size_t>(nIndex)];
}

const KEYED_ROLE_INFO* CKeyedDataMgr::FindRole(DWORD idRole) const {
    for (const KEYED_ROLE_INFO& r : m_dqRole)
        if (r.idRole == idRole) return &r;
    return nullptr;
}

void CKeyedDataMgr::SetRoleState(DWORD idRole, DWORD dwState) {
    for (KEYED_ROLE_INFO& r : m_dqRole)
        if (r.idRole == idRole) {
            r.dwState = dwState;
            break;
        }
    SortRoles();
}

void CKeyedDataMgr::SetRoleLevel(DWORD idRole, DWORD dwLevel) {
    for (KEYED_ROLE_INFO& r : m_dqRole)
        if (r.idRole == idRole) {
            r.dwLevel = dwLevel;
            break;
        }
    PostCmd(kCmdKeyedLevel, 0);
}

const KEYED_DELROLE_INFO* CKeyedDataMgr::GetDelRoleByIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetDelRoleAmount()) return nullptr;
    return &m_dqDelRole[static_cast<size_t>(nIndex)];
}

void CKeyedDataMgr::AddDelRole(const KEYED_DELROLE_INFO& info) {
    while (m_dqDelRole.size() >= MAX_ROLE_AMOUNT) m_dqDelRole.pop_front();
    m_dqDelRole.push_back(info);
}

void CKeyedDataMgr::DelDeletedRole(DWORD idRole) {
    auto it = std::find_if(m_dqDelRole.begin(), m_dqDelRole.end(),
                           [idRole](const KEYED_DELROLE_INFO& r) { return r.idRole == idRole; });
    if (it != m_dqDelRole.end()) m_dqDelRole.erase(it);
}

BOOL CKeyedDataMgr::RestoreRole(DWORD idRole) {
    CMsgKeyData msg;
    if (!msg.Create(CMsgKeyData::ACTION_RESTORE, idRole)) return FALSE;
    return msg.Send();
}

CKeyedDataMgr* GetKeyedDataMgr() {
    static CKeyedDataMgr* s_pMgr = new CKeyedDataMgr;
    return s_pMgr;
}

BOOL CKeyedDataMgr::SendGameLogin(DWORD idAccount, DWORD dwValue3, DWORD idRole, BYTE ucFlag, int nVersion,
                                  DWORD dwSession) {
    char szVersion[16];
    std::snprintf(szVersion, sizeof szVersion, "%d", nVersion);
    CMsgConnect msg;
    if (!msg.Create(idAccount, dwSession, szVersion, dwValue3, idRole, ucFlag) || !msg.Send()) return FALSE;
    g_nStatus = _STATUS_LOGIN;
    return TRUE;
}

DWORD CKeyedDataMgr::NextAutoChild() {
    while (!m_dqAutoChild.empty()) {
        const DWORD dwValue = m_dqAutoChild.front();
        m_dqAutoChild.pop_front();
        if (dwValue) return dwValue;
    }
    return 0;
}

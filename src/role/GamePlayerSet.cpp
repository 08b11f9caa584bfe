#include "role/GamePlayerSet.h"

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/Player.h"

CGamePlayerSet::CGamePlayerSet(CGameMap* pMap) : m_pMap(pMap) {}

CGamePlayerSet::~CGamePlayerSet() = default;

void CGamePlayerSet::Reindex() {
    m_mapIndex.clear();
    for (size_t i = 0; i < m_deqPlayer.size(); ++i)
        if (IsValidRolePtr(m_deqPlayer[i]))
            m_mapIndex[m_deqPlayer[i]->GetID()] = static_cast<int>(i);
}

BOOL CGamePlayerSet::AddPlayer(CPlayer* pRole, int /*nPosX*/, int /*nPosY*/) {
    if (!IsValidRolePtr(pRole))
        return FALSE;
    if (GetPlayer(pRole->GetID(), FALSE))
        return FALSE;
    m_deqPlayer.push_back(pRole);
    m_mapIndex[pRole->GetID()] = static_cast<int>(m_deqPlayer.size()) - 1;
    return TRUE;
}

BOOL CGamePlayerSet::DelPlayer(OBJID id, BOOL bDelete, BOOL /*bForce*/) {
    auto it = m_mapIndex.find(id);
    if (it == m_mapIndex.end())
        return FALSE;
    const int index = it->second;
    CPlayer* pRole = m_deqPlayer[static_cast<size_t>(index)];
    m_deqPlayer.erase(m_deqPlayer.begin() + index);
    Reindex();
    if (bDelete && IsValidRolePtr(pRole))
        pRole->Release();
    return TRUE;
}

CPlayer* CGamePlayerSet::GetPlayer(OBJID id, BOOL bWithHero) {
    if (id == 0)
        return nullptr;
    if (bWithHero && id == g_objHero.GetID())
        return &g_objHero;
    auto it = m_mapIndex.find(id);
    if (it == m_mapIndex.end())
        return nullptr;
    return GetPlayerByIndex(it->second);
}

CPlayer* CGamePlayerSet::GetPlayerByIndex(int nIndex) {
    if (nIndex < 0 || nIndex >= GetPlayerAmount())
        return nullptr;
    return m_deqPlayer[static_cast<size_t>(nIndex)];
}

void CGamePlayerSet::Process() {
    bool dropped = false;
    for (size_t i = 0; i < m_deqPlayer.size();) {
        if (!IsValidRolePtr(m_deqPlayer[i])) {
            m_deqPlayer.erase(m_deqPlayer.begin() + static_cast<long>(i));
            dropped = true;
            continue;
        }
        ++i;
    }
    if (dropped)
        Reindex();
    for (size_t i = 0; i < m_deqPlayer.size(); ++i)
        m_deqPlayer[i]->Process(0);
}

CGamePlayerSet& GetPlayerSet() { return *GetGameMap()->GetPlayerSet(); }

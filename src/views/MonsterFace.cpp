#include "views/MonsterFace.h"

#include "platform/core/Clock.h"

int CMonsterFace::AddFace(DWORD idKey, int /*nAsk*/) const {
    auto it = m_mapCount.find(idKey);
    return it == m_mapCount.end() ? -1 : it->second;
}

void CMonsterFace::ShowFace(DWORD idKey, int nCount) {
    m_mapShown[idKey] = nCount;
    m_mapExpire[idKey] = timeGetTime() + 3000;
}

int CMonsterFace::GetShownCount(DWORD idKey) const {
    auto it = m_mapShown.find(idKey);
    return it == m_mapShown.end() ? -1 : it->second;
}

void CMonsterFace::ExpireFaces() {
    const DWORD dwEnd = timeGetTime() + 3000;
    for (auto& entry : m_mapExpire)
        entry.second = dwEnd;
}

DWORD CMonsterFace::GetExpireTime(DWORD idMonster) const {
    auto it = m_mapExpire.find(idMonster);
    return it == m_mapExpire.end() ? 0 : it->second;
}

CMonsterFace* GetMonsterFace() {
    static CMonsterFace s_objFace;
    return &s_objFace;
}

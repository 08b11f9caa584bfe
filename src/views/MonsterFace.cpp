#include "views/MonsterFace.h"

#include "platform/core/Clock.h"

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

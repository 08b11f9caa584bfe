#include "items/RoleRecordMap.h"

#include "map/GameMap.h"
#include "role/GamePlayerSet.h"

const CRoleRecord* CRoleRecordMap::GetRecord(OBJID idRole) const {
    auto it = m_mapRecord.find(idRole);
    return it != m_mapRecord.end() ? &it->second : nullptr;
}

CRoleRecord* CRoleRecordMap::FindRecord(OBJID idRole) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (idRole == 0 || !pSet || !pSet->GetPlayer(idRole, TRUE)) return nullptr;
    auto it = m_mapRecord.find(idRole);
    if (it == m_mapRecord.end()) it = m_mapRecord.emplace(idRole, CRoleRecord{idRole, 0, {}, {}}).first;
    return &it->second;
}

CRoleRecordMap* GetRoleRecordMap() {
    static CRoleRecordMap s_objMap;
    return &s_objMap;
}

#include "items/RoleRecordMap.h"

const CRoleRecord* CRoleRecordMap::GetRecord(OBJID idRole) const {
    auto it = m_mapRecord.find(idRole);
    return it != m_mapRecord.end() ? &it->second : nullptr;
}

CRoleRecordMap* GetRoleRecordMap() {
    static CRoleRecordMap s_objMap;
    return &s_objMap;
}

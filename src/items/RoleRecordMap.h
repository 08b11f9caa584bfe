// Records the server keeps for roles (the player-record message fills them),
// keyed by role id.
#pragma once

#include <map>

#include "platform/core/Types.h"
#include "role/RoleId.h"

struct CRoleRecord {
    OBJID idRole;
    DWORD dwFlag;  // the role-kind-140 box shows text 170091 while set
};

class CRoleRecordMap {
public:
    // Null when the role has no record.
    const CRoleRecord* GetRecord(OBJID idRole) const;
    void SetRecord(const CRoleRecord& record) { m_mapRecord[record.idRole] = record; }
    void Clear() { m_mapRecord.clear(); }

private:
    std::map<OBJID, CRoleRecord> m_mapRecord;
};

CRoleRecordMap* GetRoleRecordMap();

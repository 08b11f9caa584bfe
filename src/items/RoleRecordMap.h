// Records the server keeps for roles (the player-record message fills them),
// keyed by role id.
#pragma once

#include <map>
#include <set>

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
    // A kind-140 role entering view: its old record goes, and the id is
    // watched until the server sends the new one.
    void ForgetRecord(OBJID idRole) { m_mapRecord.erase(idRole); }
    void WatchRole(OBJID idRole) {
        if (m_setWatched.size() < MAX_WATCHED) m_setWatched.insert(idRole);
    }
    enum { MAX_WATCHED = 4096 };
    BOOL IsWatched(OBJID idRole) const { return m_setWatched.count(idRole) ? TRUE : FALSE; }

private:
    std::map<OBJID, CRoleRecord> m_mapRecord;
    std::set<OBJID> m_setWatched;
};

CRoleRecordMap* GetRoleRecordMap();

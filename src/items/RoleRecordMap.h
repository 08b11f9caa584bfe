// Records the server keeps for roles (the player-record message fills them),
// keyed by role id.
#pragma once

#include <map>
#include <set>

#include "platform/core/Types.h"
#include "role/RoleId.h"

struct CRoleRecord {
    OBJID idRole;
    DWORD dwFlag;  // finished: the role-kind-140 box shows text 170091 while set
    int nValue[5];  // V1 to V5
    int nDigit[3];  // hundreds, tens, units
};

class CRoleRecordMap {
public:
    // Null when the role has no record.
    const CRoleRecord* GetRecord(OBJID idRole) const;
    void SetRecord(const CRoleRecord& record) { m_mapRecord[record.idRole] = record; }
    void Clear() {
        m_mapRecord.clear();
        m_idCurrent = 0;
        m_nHeroMark = 0;
    }
    // The record of a role in the scene (an empty one on first use); null
    // while the role is not in the scene.
    CRoleRecord* FindRecord(OBJID idRole);
    // The role whose record the player works on, and the hero's mark.
    OBJID GetCurrentKey() const { return m_idCurrent; }
    void SetCurrentKey(OBJID idRole) { m_idCurrent = idRole; }
    int GetHeroMark() const { return m_nHeroMark; }
    void SetHeroMark(int nMark) { m_nHeroMark = nMark; }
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
    OBJID m_idCurrent = 0;
    int m_nHeroMark = 0;
};

CRoleRecordMap* GetRoleRecordMap();

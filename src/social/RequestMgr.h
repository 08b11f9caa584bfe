// The requests other players made to the hero (team, trade, friends ...),
// kept by role id and kind until they are answered or settled.
#pragma once

#include <set>
#include <utility>

#include "role/RoleId.h"

class CRequestMgr {
public:
    // The hero the requests are made to; given with the hero's data.
    void SetOwner(OBJID idOwner) { m_idOwner = idOwner; }
    OBJID GetOwner() const { return m_idOwner; }
    // Records a request; non-zero when it is to be ignored (already pending).
    int AddRequest(OBJID idRole, int nKind) { return m_setRequest.insert({idRole, nKind}).second ? 0 : 1; }
    void RemoveRequest(OBJID idRole, int nKind) { m_setRequest.erase({idRole, nKind}); }
    int GetAmount() const { return static_cast<int>(m_setRequest.size()); }
    // Forgets every pending request.
    void Reset() { m_setRequest.clear(); }

private:
    OBJID m_idOwner = 0;
    std::set<std::pair<OBJID, int>> m_setRequest;
};

inline CRequestMgr* GetRequestMgr() {
    static CRequestMgr s_objMgr;
    return &s_objMgr;
}

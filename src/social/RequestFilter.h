// The request kinds the hero sent to players, and the kinds a player refuses
// to receive (set from the player's own settings).
#pragma once

#include <set>
#include <utility>

#include "role/RoleId.h"

class CRequestFilter {
public:
    void Record(OBJID idRole, int nKind) { m_setSent.insert({idRole, nKind}); }
    BOOL IsRefused(OBJID idRole, int nKind) const { return m_setRefused.count({idRole, nKind}) ? TRUE : FALSE; }
    void SetRefused(OBJID idRole, int nKind) { m_setRefused.insert({idRole, nKind}); }
    BOOL WasSent(OBJID idRole, int nKind) const { return m_setSent.count({idRole, nKind}) ? TRUE : FALSE; }
    void Reset() {
        m_setSent.clear();
        m_setRefused.clear();
    }

private:
    std::set<std::pair<OBJID, int>> m_setSent;
    std::set<std::pair<OBJID, int>> m_setRefused;
};

CRequestFilter* GetRequestFilter();

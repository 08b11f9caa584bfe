// The cells a player set's roles stand at for the set's view test (the
// announced cell where the non-player-character message gave one), kept up
// to date by the roles as they move, so that the set can tell whether every
// role stands within a square around the hero without walking them all.
#pragma once

#include <map>
#include <unordered_set>

#include "platform/gfx/MyPos.h"

class CPlayer;
class CRole;

class CRoleCellBounds {
public:
    CRoleCellBounds() = default;
    ~CRoleCellBounds() { Clear(); }
    CRoleCellBounds(const CRoleCellBounds&) = delete;
    CRoleCellBounds& operator=(const CRoleCellBounds&) = delete;

    // The role reports its moves from now on. A role another set watches
    // already leaves the bounds unknown while it is here.
    void Add(CPlayer* pRole);
    // The role leaves; the pointer is not read (it may name a freed role).
    void Remove(const CPlayer* pRole);
    // From the role: its cell or its announced cell changed.
    void Moved(CRole* pRole);
    // From the role's destructor.
    void Gone(CRole* pRole);
    // Every role stops reporting.
    void Clear();

    // The smallest and largest x and y over the roles; false when there is
    // none or the bounds are unknown.
    bool GetBox(CMyPos& posMin, CMyPos& posMax) const;
    int GetAmount() const { return static_cast<int>(m_setRole.size()); }

private:
    static void Count(std::map<int, int>& mapCount, int nValue, int nStep);
    void Leave(CRole* pRole);

    // The roles that report to these bounds; each keeps the cell counted
    // for it (CRole::BoundsCell), so a move looks nothing up.
    std::unordered_set<const CRole*> m_setRole;
    std::map<int, int> m_mapX;
    std::map<int, int> m_mapY;
    std::unordered_set<const CRole*> m_setForeign;
};

// The combat regions of the current map: rectangles that the server announces
// as non-player characters and whose four corners carry map effects. Ids
// that announce the same rectangle share its marks.
#pragma once

#include <map>

#include "role/RoleId.h"

class I3DMapEffect;

struct CombatRegion {
    CombatRegion();
    // Corners (minimum x, minimum y), (maximum x, minimum y), (minimum x,
    // maximum y), (maximum x, maximum y) of two opposite corners.
    CombatRegion(int x0, int y0, int x1, int y1);
    bool operator==(const CombatRegion& other) const;

    DWORD nSerial;
    int nCorner[8];
    int nRefCount = 0;
    I3DMapEffect* pEffect[4] = {};
};

class CCombatRegionSet {
public:
    ~CCombatRegionSet();
    // A known id changes nothing; a known rectangle is shared.
    void Add(const CombatRegion& rect, OBJID idNpc, int nPosX, int nPosY);
    // FALSE for an unknown id; the marks go with the last id of a rectangle.
    BOOL Remove(OBJID idNpc);
    // Removes the ids announced more than 18 cells from the cell on an axis.
    void DropOutOfRange(int nPosX, int nPosY);
    void ClearAll();
    const CombatRegion* Find(const CombatRegion& rect) const;
    int GetRegionAmount() const { return static_cast<int>(m_mapRegion.size()); }
    BOOL HasNpc(OBJID idNpc) const { return m_mapNpc.count(idNpc) ? TRUE : FALSE; }

private:
    struct NpcEntry {
        DWORD nSerial;
        int nPosX;
        int nPosY;
    };
    std::map<DWORD, CombatRegion*> m_mapRegion;
    std::map<OBJID, NpcEntry> m_mapNpc;
};

CCombatRegionSet& GetCombatRegionSet();

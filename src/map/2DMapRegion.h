// A region object of the terrain layer: an owned copy of one region record
// of the map, with its own clock (the copy's time of entry).
#pragma once

#include "map/MapRegion.h"

class CGameMap;

class C2DMapRegion {
public:
    C2DMapRegion() = default;
    C2DMapRegion(const C2DMapRegion&) = delete;
    C2DMapRegion& operator=(const C2DMapRegion&) = delete;
    virtual ~C2DMapRegion() = default;

    virtual void SetOwner(CGameMap* pOwner) { m_pOwner = pOwner; }
    virtual CGameMap* GetOwner() { return m_pOwner; }

    // A copy of the record: its entry time is now, its title not shown.
    static C2DMapRegion* CreateNew(const RegionInfo& info);
    RegionInfo& GetInfo() { return m_info; }

private:
    RegionInfo m_info{};
    CGameMap* m_pOwner = nullptr;
};

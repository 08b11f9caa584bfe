// A region object of the terrain layer: one region record of the map, placed
// on the map. Its own working comes with the regions; until then it only
// knows its map.
#pragma once

class CGameMap;

class C2DMapRegion {
public:
    C2DMapRegion() = default;
    C2DMapRegion(const C2DMapRegion&) = delete;
    C2DMapRegion& operator=(const C2DMapRegion&) = delete;
    virtual ~C2DMapRegion() = default;

    virtual void SetOwner(CGameMap* pOwner) { m_pOwner = pOwner; }
    virtual CGameMap* GetOwner() { return m_pOwner; }

private:
    CGameMap* m_pOwner = nullptr;
};

// A layer of a game map. Roles reach their map through the layer that holds
// them.
#pragma once

class CGameMap;
class CMapObj;

enum {
    LAYER_NONE = 0,
    LAYER_TERRAIN = 1,
    LAYER_FLOOR = 2,
    LAYER_INTERACTIVE = 3,
    LAYER_SCENE = 4,
    LAYER_SKY = 5,
    LAYER_EMPTY = 6,
};

class MapLayer {
public:
    MapLayer() = default;
    virtual ~MapLayer() = default;
    MapLayer(const MapLayer&) = delete;
    MapLayer& operator=(const MapLayer&) = delete;

    virtual int GetType() { return LAYER_NONE; }
    virtual void SetMap(CGameMap* pMap) { m_pMap = pMap; }
    virtual CGameMap* GetMap() { return m_pMap; }

    int m_nMoveRateX = 100;
    int m_nMoveRateY = 100;
    CGameMap* m_pMap = nullptr;
};

// A layer of a game map. The map keeps its layers in an ordered list, runs
// every layer's Process each frame and draws them front to back. Roles and
// map objects reach their map through the layer that holds them.
#pragma once

#include "platform/core/Types.h"

class CGameMap;
class CMapObj;
class I3DMapEffect;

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
    MapLayer(const MapLayer&) = delete;
    MapLayer& operator=(const MapLayer&) = delete;

    // A layer that does not replace an operation answers with a log line.
    virtual int Release();
    virtual void Show(int nViewX, int nViewY);
    virtual void Process(int nParam);
    virtual int GetType();
    virtual void SetMap(CGameMap* pMap) { m_pMap = pMap; }
    virtual CGameMap* GetMap() { return m_pMap; }
    virtual int GetMoveRateX() { return m_nMoveRateX; }
    virtual int GetMoveRateY() { return m_nMoveRateY; }
    virtual void AddObj(CMapObj* pObj);
    // Takes the effect part of a 3D map effect; the base hands it on as it is.
    virtual void AddEffectObj(I3DMapEffect* pEffect);
    virtual void AddMapObj(CMapObj* pObj);
    virtual void DelObj(CMapObj* pObj, BOOL bDelShow);
    // Weather; only the sky layer has any. Other layers answer nothing.
    virtual int GetWeatherType() { return 0; }
    virtual void AddFireworkText(int /*x*/, int /*y*/, const char* /*pszText*/, int /*nStyle*/, DWORD /*dwDelay*/) {}
    virtual void FadeWeather() {}
    virtual void AdjustWeather(int /*nDir*/, int /*nIntensity*/) {}
    virtual void ClearWeather() {}
    virtual BOOL SetWeather(int /*nKind*/, int /*nDir*/, int /*nIntensity*/, DWORD /*dwColor*/) { return FALSE; }
    virtual ~MapLayer() = default;

    int m_nMoveRateX = 100;
    int m_nMoveRateY = 100;
    CGameMap* m_pMap = nullptr;
};

// Releases a layer through its own Release; nothing for null.
int ReleaseLayer(MapLayer* pLayer);

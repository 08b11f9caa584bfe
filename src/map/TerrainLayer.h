// The terrain layer: the map's background picture, its exits and regions.
// Until the map file fills it, it draws nothing and has no exits.
#pragma once

#include "map/MapLayer.h"
#include "platform/gfx/MyPos.h"

class CTerrainLayer : public MapLayer {
public:
    void Show(int /*nViewX*/, int /*nViewY*/) override {}
    void Process(int /*nParam*/) override {}
    int GetType() override { return LAYER_TERRAIN; }

    // The exit index of a cell, -1 where there is none.
    int GetExitAt(CMyPos /*posCell*/) { return -1; }
    // The background picture's size in pixels.
    CMySize GetBgSize() { return m_sizeBg; }

    CMySize m_sizeBg{0, 0};
};

// The floor layer: holds nothing; keeps its place over the terrain layer.
#pragma once

#include "map/MapLayer.h"

class CFloorLayer : public MapLayer {
public:
    void Show(int /*nViewX*/, int /*nViewY*/) override {}
    void Process(int /*nParam*/) override {}
    int GetType() override { return LAYER_FLOOR; }
};

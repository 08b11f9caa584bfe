// The empty layer: holds nothing; keeps its place between the floor and the
// interactive layer.
#pragma once

#include "map/MapLayer.h"

class CEmptyLayer : public MapLayer {
public:
    void Show(int /*nViewX*/, int /*nViewY*/) override {}
    void Process(int /*nParam*/) override {}
    int GetType() override { return LAYER_EMPTY; }
};

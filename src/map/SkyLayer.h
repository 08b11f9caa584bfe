// The sky layer: weather, fireworks and firework texts over the scene.
#pragma once

#include "map/MapLayer.h"

class CSkyLayer : public MapLayer {
public:
    void Show(int /*nViewX*/, int /*nViewY*/) override {}
    void Process(int /*nParam*/) override {}
    int GetType() override { return LAYER_SKY; }
};

// The map's running terrain effects. Until terrain effects are built it holds
// none: its step and its clearing have nothing to do.
#pragma once

class CTerrainEffectManager {
public:
    void Process() {}
    void Clear() {}
};

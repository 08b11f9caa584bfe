// The skill visual effects the hero and creatures hand to the map. Until the
// skill effects exist it holds none: its step and its clearing have nothing
// to do.
#pragma once

class CMagicEffectList {
public:
    void Process() {}
    void Clear() {}
};

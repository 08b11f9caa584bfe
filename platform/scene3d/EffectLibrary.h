// Named 3D effects as "data/effect.ini" describes them: one section per name
// with "Frames", "Loop", "Ani" (<file>|<title>) and "Colour" (hexadecimal
// ARGB). A name without a section is a ring of 16 frames in a colour made from
// the name, so every effect ends and shows something.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace platform::scene3d {

struct EffectDef {
    std::string name;
    int frames = 16;
    bool loop = false;
    std::string aniFile;   // empty: drawn as a ring
    std::string aniTitle;
    DWORD colour = 0;
};

// The effect of a name (never null; stays valid for the run).
const EffectDef& FindEffect(const char* name);
// Reads "data/effect.ini" again.
void ReloadEffects();
// The ring colour of a name without its own: opaque and bright.
DWORD ColourOfName(const char* name);

}  // namespace platform::scene3d

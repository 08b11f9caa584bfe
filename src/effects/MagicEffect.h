// The visible side of one use of a skill. The map's skill-effect list owns
// every effect and steps it each frame until it reports it has finished.
#pragma once

#include "platform/core/Types.h"

class CMagicEffect {
public:
    CMagicEffect() = default;
    virtual ~CMagicEffect() = default;
    CMagicEffect(const CMagicEffect&) = delete;
    CMagicEffect& operator=(const CMagicEffect&) = delete;

    // One frame; nonzero once the effect has finished. Until the skill
    // effects are built an effect has nothing to play and finishes at once.
    int Process() { return 1; }
};

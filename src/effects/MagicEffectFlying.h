// What a skill effect keeps of the thing it flies: the map effect (a named
// effect, or the arrow's model) and the map object it is part of, looked
// for in the interactive layer before it is touched, so that an object the
// layer has already dropped is only forgotten.
#pragma once

#include <string>

#include "effects/MagicEffect.h"

struct CMagicEffect::FlyingObj {
    CGameMap* pMap = nullptr;
    I3DMapEffect* pEffect = nullptr;
    const CMapObj* pMapObj = nullptr;
    // The arrow record: its yaw and the flight and hit effect names.
    float fYaw = 0.0f;
    std::string strFlyEffect;
    std::string strHitEffect;
};

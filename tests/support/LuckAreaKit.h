// A luck area the hero draws on, as the luck-area answer leaves it: the map
// "Vale", the area "Spring", the occupier "Mira"; and the area the hero's
// corps controls.
#pragma once

#include "hero/LuckTerraMgr.h"

namespace testkit {

inline void UseLuckArea(int nBonus, DWORD idOccupier, int nPosX, int nPosY) {
    LuckTerraInfo area;
    area.idArea = idOccupier;
    area.dwValue = static_cast<DWORD>(nBonus);
    area.strText1 = "Vale";
    area.strText2 = "Spring";
    area.strText3 = "Mira";
    area.nPosX = nPosX;
    area.nPosY = nPosY;
    area.bValid = 1;
    GetLuckTerraMgr()->SetOwnLink(area);
}

inline void ForgetLuckArea() { GetLuckTerraMgr()->SetOwnLink(LuckTerraInfo{}); }

// The hero's corps "Ember" controls area 70 of the map "Sample" at (40, 52).
inline void ControlLuckArea() {
    LuckTerraInfo own;
    own.strText1 = "Ember";
    own.strText2 = "Sample";
    own.idArea = 70;
    own.nPosX = 40;
    own.nPosY = 52;
    own.dwData = 5;
    own.dwValue = 9;
    own.nValue7 = 2;
    own.bValid = 1;
    GetLuckTerraMgr()->SetOwn(own);
}

}  // namespace testkit

// A luck area the hero draws on, as the luck-area answer leaves it: the map
// "Vale", the area "Spring", the occupier "Mira".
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

}  // namespace testkit

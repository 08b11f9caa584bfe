// Marks the client keeps on cells of combat regions.
#pragma once

#include <vector>

#include "platform/gfx/MyPos.h"

class CCombatRegionMark {
public:
    static void AddMark(CMyPos posCell) { Marks().push_back(posCell); }
    static int GetMarkAmount() { return static_cast<int>(Marks().size()); }
    static void ClearMarks() { Marks().clear(); }
    // Removes every mark whose cell is more than 18 cells from (x, y) on an axis.
    static void DelFarMarks(int nPosX, int nPosY);

private:
    static std::vector<CMyPos>& Marks();
};

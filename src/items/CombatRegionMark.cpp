/*
 * Keeps one list of marked cells, shared by all callers through a static that is created on first
 * use.
 */
#include "items/CombatRegionMark.h"

#include <algorithm>

#include "map/GameMap.h"

std::vector<CMyPos>& CCombatRegionMark::Marks() {
    static std::vector<CMyPos> s_vecMark;
    return s_vecMark;
}

void CCombatRegionMark::DelFarMarks(int nPosX, int nPosY) {
    CGameMap* pMap = GetGameMap();
    const CMyPos posFrom{nPosX, nPosY};
    auto& marks = Marks();
    // remove_if only moves the kept marks forward; erase then cuts off the leftover tail.
    marks.erase(std::remove_if(marks.begin(), marks.end(),
                               [&](const CMyPos& pos) { return pMap->IsOutOfRange(posFrom, pos); }),
                marks.end());
}

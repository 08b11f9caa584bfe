// What a route walk of the hero asks before each step and what it is told
// about the route: passable cells, directions, and the route's events (a
// blocked step searches again, the route's end goes on, a stop ends the
// automatic route). Built on the stack for the hero's route walk, and only
// while the hero neither flies nor rides (status bit 3, 4 or 23).
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CGameMap;
class CRole;

class CWalkPathCallback {
public:
    enum { EVENT_SEARCH_AGAIN = 0, EVENT_ROUTE_END = 1, EVENT_HOLD = 2, EVENT_STOP = 3 };

    CWalkPathCallback(CRole* pRole, CGameMap* pMap, int nValue, int nLimit)
        : m_pRole(pRole), m_pMap(pMap), m_nValue(nValue), m_nLimit(nLimit) {}
    virtual ~CWalkPathCallback() = default;

    // 1 without a map; 0 while the role flies or rides; else whether the cell
    // is free.
    virtual BOOL CanPass(int x, int y) const;
    virtual int GetDirection(int x0, int y0, int x1, int y1) const;
    virtual int GetValue() const { return m_nValue; }
    virtual int GetLimit() const { return m_nLimit; }
    virtual void SetStepCount(int nCount) { m_nStepCount = nCount; }
    virtual int GetStepCount() const { return m_nStepCount; }
    virtual void OnEvent(int nKind);

    // The step from the cell in the direction: inside the map and passable.
    BOOL CanStep(CMyPos posFrom, int nDir) const;

private:
    CRole* m_pRole;
    CGameMap* m_pMap;
    int m_nValue;
    int m_nStepCount = 0;
    int m_nLimit;
};

/*
 * Tests a single step, checking the direction first because it indexes the delta tables, then the
 * role's status, and the cell last.
 */
#include "items/PathStepChecker.h"

#include "map/GameMap.h"
#include "role/Role.h"

BOOL CPathStepChecker::CanStep(CMyPos posFrom, int nDir) const {
    if (!m_pMap || nDir < 0 || nDir >= _MAX_DIRECTION)
        return FALSE;
    if (m_pRole && m_pRole->TestStatusBit3or4or23())
        return TRUE;
    const int x = posFrom.x + _DELTA_X[nDir], y = posFrom.y + _DELTA_Y[nDir];
    int nWidth = 0, nHeight = 0;
    m_pMap->GetMapSize(&nWidth, &nHeight);
    // Bounds come before the mask, so GetMask is asked only about cells on the map.
    if (x < 0 || y < 0 || x >= nWidth || y >= nHeight)
        return FALSE;
    return m_pMap->GetMask(x, y) == 0;
}

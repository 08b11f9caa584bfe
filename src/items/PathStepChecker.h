// The path step checker: asked before each step of a route, it refuses steps
// onto blocked cells; a flying or riding role (status bit 3, 4 or 23) passes
// everywhere.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CGameMap;
class CRole;

class CPathStepChecker {
public:
    // The two numbers are the checker's reach values; the least form keeps them.
    CPathStepChecker(CRole* pRole, CGameMap* pMap, int nReachA, int nReachB)
        : m_pRole(pRole), m_pMap(pMap), m_nReachA(nReachA), m_nReachB(nReachB) {}

    // TRUE when the step from the cell in the direction may be taken.
    BOOL CanStep(CMyPos posFrom, int nDir) const;
    int GetReachA() const { return m_nReachA; }
    int GetReachB() const { return m_nReachB; }

private:
    CRole* m_pRole;
    CGameMap* m_pMap;
    int m_nReachA;
    int m_nReachB;
};

/*
 * Answers a route walk's questions about cells from the map and the role's status, and turns route
 * events into changes of the role's command and the automatic route. Cell checks change nothing;
 * OnEvent does, and needs a role.
 */
#include "items/WalkPathCallback.h"

#include "map/GameMap.h"
#include "role/Role.h"
#include "ui/tasks/AutoPathManager.h"

BOOL CWalkPathCallback::CanPass(int x, int y) const {
    if (!m_pMap) return TRUE;
    if (m_pRole && m_pRole->TestStatusBit3or4or23()) return FALSE;
    // The mask with the map's temporary cell changes: 0 is free.
    return m_pMap->GetMask(x, y) == 0;
}

int CWalkPathCallback::GetDirection(int x0, int y0, int x1, int y1) const {
    return m_pMap ? m_pMap->GetDirection(x0, y0, x1, y1) : 0;
}

// Unlike CanPass, a missing map refuses the step. The direction is checked before it indexes the
// delta tables, and the bounds before the mask is read: a step from x = 0 to -1 ends here.
BOOL CWalkPathCallback::CanStep(CMyPos posFrom, int nDir) const {
    if (!m_pMap || nDir < 0 || nDir >= _MAX_DIRECTION) return FALSE;
    const int x = posFrom.x + _DELTA_X[nDir], y = posFrom.y + _DELTA_Y[nDir];
    int nWidth = 0, nHeight = 0;
    m_pMap->GetMapSize(&nWidth, &nHeight);
    if (x < 0 || y < 0 || x >= nWidth || y >= nHeight) return FALSE;
    return CanPass(x, y);
}

void CWalkPathCallback::OnEvent(int nKind) {
    if (!m_pRole) return;
    CommandInfo& cmd = m_pRole->m_Info.cmdProc;
    CAutoPathManager* pAuto = GetAutoPathManager();
    switch (nKind) {
    case EVENT_SEARCH_AGAIN:
        // With a limit of 3, step counts 1 to 3 search again; 0 or 4 leave the role's command
        // untouched.
        if (m_nStepCount < 1 || m_nStepCount > m_nLimit) return;
        cmd.iStatus = _CMDSTATUS_DONE;
        m_pRole->ProcessStand();
        {
            CMyPos posTarget{0, 0};
            pAuto->GetTarget(&posTarget.x, &posTarget.y);
            m_pRole->FindPath(m_pRole->m_Info.posCell, posTarget, m_nLimit, 0);
        }
        break;
    case EVENT_ROUTE_END:
        // The old path is cleared and the role set standing before the automatic route starts its
        // next walk.
        m_pRole->ClearPath();
        cmd.iStatus = _CMDSTATUS_DONE;
        m_pRole->ProcessStand();
        pAuto->StartWalk();
        break;
    case EVENT_HOLD: cmd.iStatus = _CMDSTATUS_RUNNING; break;
    case EVENT_STOP:
        if (pAuto->IsSearching()) pAuto->Stop();
        break;
    default: break;
    }
}

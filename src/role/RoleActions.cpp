// Command handlers: for each kind of command, the action the role plays next,
// where the step ends and when the command is finished. Handlers that need a
// path search, a target role or a timed block stand until those are built.
#include "base/Assert.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "role/Role.h"

namespace {

// ProcessStand compares this with the milliseconds since dwLastFight; a gap of exactly 10000
// already counts as over.
constexpr DWORD kFightStanceMs = 10000;

}  // namespace

// Start, end and current world point become equal, so a step played after this covers no distance.
void CRole::StayHere() { m_Info.posStepStart = m_Info.posStepEnd = m_Info.posWorld; }

// Sets a step from the current world point to the given cell. Without a map it returns before
// touching either end, so the ends of the previous step stay in force.
void CRole::StepEndAtCell(int nPosX, int nPosY) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    m_Info.posStepStart = m_Info.posWorld;
    pMap->Cell2World(nPosX, nPosY, &m_Info.posStepEnd.x, &m_Info.posStepEnd.y);
}

void CRole::StartActionHere(int nAction, int nDir) {
    StayHere();
    // A direction of -1 keeps the present facing.
    if (nDir != -1)
        SetDir(nDir);
    m_Info.nAction = nAction;
    // Actions in this range restart the ten-second clock that ProcessStand checks.
    if (nAction >= GetRoleData(118) && nAction <= GetRoleData(120))
        m_Info.dwLastFight = timeGetTime();
}

int CRole::SendActionCommand(int nAction, int nDir, int nMode, int nValue) {
    // With status bit 97 set no command is issued, yet the caller still gets 1.
    if (TestStatusBit(97))
        return 1;
    CommandInfo cmd = MakeCommand(_COMMAND_ACTION);
    cmd.nData = nAction;
    cmd.nDir = nDir == -1 ? m_Info.nDir : nDir;
    cmd.nParam = nMode;
    cmd.nParam2 = nValue;
    return SetCommand(&cmd, 0);
}

// Plans the next step from posCell and nDir, so the caller must set the facing first. pNextDir,
// when given, is the direction of a second cell; the running branch covers both cells in one step,
// while the other paths cover one.
BOOL CRole::StepAlongPath(const int* pNextDir) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return FALSE;
    const int nType = m_Info.cmdProc.iType;
    // The counter goes up before it is tested: from 0, the first call makes it 1 and may run, the
    // second makes it 2 and no longer runs. From then on a type 34 step also keeps the action
    // already set.
    if (nType == 34 && m_Info.nRunCounter < 2)
        ++m_Info.nRunCounter;

    bool bRun = false;
    if (pNextDir && !m_Info.bWalkOnly) {
        bRun = nType == 4 || nType == 18 || nType == 19 || nType == 20 || (nType == 34 && m_Info.nRunCounter < 2) ||
               nType == 9;
    }
    const bool bFightStance = IsPlayerId(m_Info.id) && m_Info.nStanceWord == 1;
    auto pickPair = [this](int nFirst, int nSecond) {
        // Flips on each call, so successive steps alternate between the two actions.
        m_Info.nAlternation = !m_Info.nAlternation;
        return m_Info.nAlternation ? nFirst : nSecond;
    };

    m_Info.posStepStart = m_Info.posWorld;
    const CMyPos& cell = m_Info.posCell;
    const int nDir = m_Info.nDir;
    if (bRun) {
        int nIndex = pickPair(16, 17);
        if (bFightStance)
            nIndex = nIndex == 16 ? 23 : 24;
        m_Info.nAction = GetRoleData(nIndex);
        // The double modulo also brings negative directions into range: -1 becomes _MAX_DIRECTION
        // - 1, where a single % would leave a negative array index.
        const int nNext = ((*pNextDir % _MAX_DIRECTION) + _MAX_DIRECTION) % _MAX_DIRECTION;
        // Both offsets are added at once: from cell (10,10), offsets (0,1) and (1,1) put the
        // step's end at (11,12).
        pMap->Cell2World(cell.x + _DELTA_X[nDir] + _DELTA_X[nNext], cell.y + _DELTA_Y[nDir] + _DELTA_Y[nNext],
                         &m_Info.posStepEnd.x, &m_Info.posStepEnd.y);
        m_Info.nFarStepKind = nNext + 20;
        m_Info.bFarStep = TRUE;
        m_Info.posFarStepEnd = m_Info.posStepEnd;
        return TRUE;
    }
    // Type 4 gets here when there is no second direction or bWalkOnly is set. It still plays the
    // running pair of actions but advances a single cell.
    if (nType == 4) {
        int nIndex = pickPair(16, 17);
        if (bFightStance)
            nIndex = nIndex == 16 ? 23 : 24;
        m_Info.nAction = GetRoleData(nIndex);
        m_Info.nFarStepKind = 0;
    } else if (!(nType == 34 && m_Info.nRunCounter >= 2)) {
        m_Info.nAction = GetRoleData(pickPair(14, 15));
    }
    pMap->Cell2World(cell.x + _DELTA_X[nDir], cell.y + _DELTA_Y[nDir], &m_Info.posStepEnd.x, &m_Info.posStepEnd.y);
    m_Info.bFarStep = FALSE;
    return TRUE;
}

// Handlers.

BOOL CRole::ProcessStand() {
    CommandInfo& cmd = m_Info.cmdProc;
    cmd.iStatus = _CMDSTATUS_DONE;
    cmd.usPosMode = _POSMODE_ABSOLUTE;
    m_Info.nAction = GetRoleData(8);
    if (TestStatusBit(87))
        m_Info.nAction = GetRoleData(134);
    // nStanceWord remembers the fighting stance between calls. Within the ten seconds the first
    // stand plays 112 and sets it to 1, later ones play 95; the first stand after that plays 113
    // and clears it. With a last fight at 50000, a stand at 55000 is still fighting and one at
    // 60000 is not.
    if (IsPlayerLike() || m_Info.bOwned || UsesMonsterActions()) {
        // These bits drop the stance at once, so action 113 is not played on leaving it.
        if (TestStatusBit(3) || TestStatusBit(4) || TestStatusBit(23) || TestStatusBit(12)) {
            m_Info.nStanceWord = 0;
        } else if (m_Info.dwLastFight != 0 && timeGetTime() - m_Info.dwLastFight < kFightStanceMs) {
            if (m_Info.nStanceWord == 0) {
                m_Info.nAction = GetRoleData(112);
                m_Info.nStanceWord = 1;
            } else {
                m_Info.nAction = GetRoleData(95);
            }
        } else if (m_Info.nStanceWord == 1) {
            m_Info.nAction = GetRoleData(113);
            m_Info.nStanceWord = 0;
        }
    }
    StayHere();
    return TRUE;
}

BOOL CRole::ProcessStandVariant(BOOL bFlag) {
    StayHere();
    // Weapon ids 470000 to 470999 come first and leave nStanceWord alone.
    if (m_Info.idRWeapon / 1000 == 470) {
        m_Info.nAction = GetRoleData(166);
    } else if (IsPlayerId(m_Info.id) && m_Info.nStanceWord == 0) {
        m_Info.nAction = GetRoleData(112);
        m_Info.nStanceWord = 1;
    } else if (bFlag) {
        // If no branch applies, the action set earlier stays.
        m_Info.nAction = GetRoleData(118 + RandomInt(3, FALSE));
    }
    SetDir(m_Info.cmdProc.nDir);
    m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    // Counts as a fight just now, so the ProcessStand calls that follow can hold the stance.
    m_Info.dwLastFight = timeGetTime();
    return TRUE;
}

BOOL CRole::ProcessOneStep() {
    m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    // Must precede StepAlongPath, which reads nDir. The null argument rules out the two-cell
    // branch.
    SetDir(m_Info.cmdProc.nDir);
    StepAlongPath(nullptr);
    return TRUE;
}

BOOL CRole::ProcessSlideStep() {
    CommandInfo& cmd = m_Info.cmdProc;
    cmd.iStatus = _CMDSTATUS_DONE;
    const int nDir = ((cmd.nDir % _MAX_DIRECTION) + _MAX_DIRECTION) % _MAX_DIRECTION;
    const int nNext = ((cmd.nParam % _MAX_DIRECTION) + _MAX_DIRECTION) % _MAX_DIRECTION;
    const int nOffX = _DELTA_X[nDir] + _DELTA_X[nNext];
    const int nOffY = _DELTA_Y[nDir] + _DELTA_Y[nNext];
    const CMyPos posReach{m_Info.posCell.x + nOffX, m_Info.posCell.y + nOffY};
    const bool bHasTarget = cmd.posTarget.x != 0 || cmd.posTarget.y != 0;
    // Other roles are moved so that both offsets together end on the target: for target (15,12)
    // and a sum of (0,2), the cell becomes (15,10). The hero keeps its own cell, and a target of
    // (0,0) means none was given.
    if (this != &g_objHero && bHasTarget && (cmd.posTarget.x != posReach.x || cmd.posTarget.y != posReach.y))
        SetCellPos(cmd.posTarget.x - nOffX, cmd.posTarget.y - nOffY);
    SetDir(nDir);
    StepAlongPath(&nNext);
    return TRUE;
}

BOOL CRole::ProcessJump() {
    CommandInfo& cmd = m_Info.cmdProc;
    cmd.iStatus = _CMDSTATUS_DONE;
    m_Info.nAction = cmd.nData;
    if (cmd.nDir != -1)
        SetDir(cmd.nDir);
    m_Info.nStartHeight = m_Info.nCurHeight;
    m_nJumpBase = cmd.nParam2;
    // nParam chooses where the jump ends: 1 is the cell ahead, read after the turn above, 2 is the
    // target cell, and other values jump on the spot.
    switch (cmd.nParam) {
    case 1: {
        CMyPos posAhead{0, 0};
        GetCellAhead(posAhead, 1);
        StepEndAtCell(posAhead.x, posAhead.y);
        break;
    }
    case 2: StepEndAtCell(cmd.posTarget.x, cmd.posTarget.y); break;
    default: StayHere(); break;
    }
    static const int s_fight[] = {118, 119, 120, 128, 39};
    if (IsActionIn(s_fight, 5))
        m_Info.dwLastFight = timeGetTime();
    return TRUE;
}

BOOL CRole::ProcessHoldAction() {
    SetDir(m_Info.cmdProc.nDir);
    m_Info.nAction = m_Info.cmdProc.nData;
    // The command stays running and FALSE is returned; nothing in this handler ends it.
    m_Info.cmdProc.iStatus = _CMDSTATUS_RUNNING;
    StayHere();
    return FALSE;
}

BOOL CRole::ProcessMine() {
    if (m_Info.cmdProc.iType != _COMMAND_MINE)
        LogAssert("_COMMAND_MINE == m_Info.cmdProc.iType", __LINE__, "3DROLE\\RoleAction");
    m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    m_Info.nAction = GetRoleData(166);
    StayHere();
    return TRUE;
}

BOOL CRole::ProcessEndMotion() {
    m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    // In other motions the current action is kept and just the movement stops.
    if (GetMotion() == 30)
        m_Info.nAction = GetRoleData(134);
    StayHere();
    return TRUE;
}

BOOL CRole::ProcessLinkedAction() {
    // Without a linked action the command is left untouched, status included.
    if (m_Info.nLinkedAction == 0)
        return FALSE;
    CommandInfo& cmd = m_Info.cmdProc;
    cmd.iStatus = _CMDSTATUS_RUNNING;
    m_Info.nAction = TestStatusBit(87) ? GetRoleData(139) : m_Info.nLinkedAction;
    // The command keeps the direction that SetDir returns, not the raw one from GetDirTo.
    cmd.nDir = SetDir(GetDirTo(cmd.posTarget.x, cmd.posTarget.y));
    StepEndAtCell(cmd.posTarget.x, cmd.posTarget.y);
    return TRUE;
}

BOOL CRole::ProcessReleasePet() {
    // Once the status has left new, further calls do nothing, so the pending mount is applied a
    // single time per command.
    if (m_Info.cmdProc.iStatus != _CMDSTATUS_NEW)
        return TRUE;
    m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    m_Info.nAction = GetRoleData(162);
    SetCmdParam(0);
    SetViewPart(29, 0);
    ApplyPendingMount();
    return TRUE;
}

BOOL CRole::ProcessPose102() {
    m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    m_Info.nAction = GetRoleData(30);
    return TRUE;
}

BOOL CRole::ProcessPose103() {
    m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    m_Info.nAction = GetRoleData(32);
    return TRUE;
}

BOOL CRole::ProcessToggle104(BOOL bOn) {
    m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    m_Info.nAction = GetRoleData(bOn ? 271 : 272);
    return TRUE;
}

BOOL CRole::ProcessStop112() {
    // Goes back to new instead of done, so this handler does not finish the command.
    m_Info.cmdProc.iStatus = _CMDSTATUS_NEW;
    m_Info.nAction = GetRoleData(269);
    return TRUE;
}

BOOL CRole::ProcessLandAt() {
    CommandInfo& cmd = m_Info.cmdProc;
    cmd.iStatus = _CMDSTATUS_DONE;
    m_Info.nAction = GetRoleData(251);
    // With -1 the role lands facing the way it already did.
    if (cmd.nDir != -1)
        SetDir(cmd.nDir);
    StepEndAtCell(cmd.posTarget.x, cmd.posTarget.y);
    return TRUE;
}

BOOL CRole::ProcessPoseAt() {
    CommandInfo& cmd = m_Info.cmdProc;
    cmd.iStatus = _CMDSTATUS_DONE;
    m_Info.nAction = GetRoleData(255);
    SetDir(cmd.nDir);
    StepEndAtCell(cmd.posTarget.x, cmd.posTarget.y);
    return TRUE;
}

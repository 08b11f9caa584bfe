// Command handlers that walk paths, follow or approach other roles, and play
// timed, scripted or gliding actions; the path helpers and the per-frame
// colour steps.
#undef MY_SOURCE_FILE
// LogAssert calls below report this text as their source file. The definition is replaced again at
// the end.
#define MY_SOURCE_FILE "3DROLE\\RoleAction"
#include <cmath>
#include <cstdlib>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "items/WalkPathCallback.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "platform/path/Path.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

// Wraps any direction into 0 to _MAX_DIRECTION - 1. In C++ the remainder of a negative number is
// not positive, hence the addition and second modulo: -1 becomes _MAX_DIRECTION - 1.
int HandlerDir(int nDir) { return ((nDir % _MAX_DIRECTION) + _MAX_DIRECTION) % _MAX_DIRECTION; }

// Reads a number kept as client text. A missing manager, a missing text or a text that does not
// begin with a number gives 0.
int ClientNumber(DWORD id) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const char* pszText = pData ? pData->QueryStrData()->GetText(id) : nullptr;
    return pszText ? std::atoi(pszText) : 0;
}

}  // namespace

// Path helpers.

IPath* CRole::GetPath() {
    // Created on first use and kept for later calls. Creation may yield null, which ClearPath and
    // GetPathStepsLeft test for.
    if (!m_pPath)
        m_pPath = PathCreateNew();
    return m_pPath;
}

// The read position nPathStep must return to 0 together with the steps; a stale position would
// make the next path look partly walked.
void CRole::ClearPath() {
    if (IPath* pPath = GetPath()) {
        pPath->SetStepCount(0);
        pPath->Reset();
    }
    m_Info.nPathStep = 0;
}

// Steps found minus steps already taken, never below 0: a path of 5 with nPathStep at 2 has 3
// left.
int CRole::GetPathStepsLeft() {
    IPath* pPath = GetPath();
    if (!pPath)
        return 0;
    const int nLeft = pPath->GetStepCount() - m_Info.nPathStep;
    return nLeft > 0 ? nLeft : 0;
}

// Fills the role's path and returns the step count from the map; callers treat 0 or less as no
// path. Status 3 is tested before 4 or 23, so a role with both searches with the limit 300, not
// 1000.
int CRole::FindPath(CMyPos posFrom, CMyPos posTo, int nMode, int /*nFlag*/) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return 0;
    int nLimit = 0;
    if (TestStatusBit(3))
        nLimit = 300;
    else if (TestStatusBit4or23())
        nLimit = 1000;
    // The search refills the path, so reading must start at its first step again.
    m_Info.nPathStep = 0;
    const int n = pMap->FindPath(GetPath(), posFrom, posTo, nMode, nullptr, !TestStatusBit3or4or23(), TestStatusBit6(),
                                 nLimit);
    // A search onto the role's own cell answers one empty step.
    if (n == 1 && GetPath()->GetStep(0) < 0) {
        ClearPath();
        return 0;
    }
    return n;
}

// Searches from the cell where the current step ends, not from posCell, so that the new route
// joins on where the role will be. The old path is dropped even when there is no map.
void CRole::FindPathFromStepEnd(CMyPos posCell) {
    CGameMap* pMap = GetMap();
    ClearPath();
    if (!pMap)
        return;
    CMyPos posFrom{0, 0};
    pMap->World2Cell(m_Info.posStepEnd.x, m_Info.posStepEnd.y, &posFrom.x, &posFrom.y);
    FindPath(posFrom, posCell, 20, 0);
}

// Takes the next step of the path and turns the role to it; FALSE means that no step was left.
// When a run is allowed and a further step exists, that step is offered to StepAlongPath as well.
BOOL CRole::StepOnPath(BOOL bMayRun) {
    IPath* pPath = GetPath();
    if (GetPathStepsLeft() <= 0)
        return FALSE;
    const int nDir = pPath->GetStep(m_Info.nPathStep++);
    SetDir(nDir);
    if (bMayRun && GetPathStepsLeft() > 0) {
        const int nNext = pPath->GetStep(m_Info.nPathStep);
        // Command type 34 gets the further step offered just while the run counter is below 2;
        // other types have no such limit.
        if (m_Info.cmdProc.iType != 34 || m_Info.nRunCounter < 2) {
            // A run takes the further step too.
            StepAlongPath(&nNext);
            // The further step was merely looked at so far. It counts as taken when StepAlongPath
            // set bFarStep: a run from step 0 then leaves nPathStep at 2, a walk at 1.
            if (m_Info.bFarStep)
                ++m_Info.nPathStep;
            return TRUE;
        }
    }
    StepAlongPath(nullptr);
    return TRUE;
}

// Shared walk of several handlers. TRUE means the walk is over, either because no path was found
// or because its steps ran out, and the role has been put to stand in both cases.
BOOL CRole::WalkPath(int nMode) {
    CommandInfo& cmd = m_Info.cmdProc;
    if (!GetMap())
        return FALSE;
    if (cmd.iStatus == _CMDSTATUS_NEW) {
        ClearPath();
        if (FindPath(m_Info.posCell, cmd.posTarget, nMode, 0) <= 0) {
            ClearPath();
            ProcessStand();
            return TRUE;
        }
        // There is no return here: the block below takes the first step in the same call as the
        // search.
        cmd.iStatus = _CMDSTATUS_RUNNING;
    }
    if (cmd.iStatus == _CMDSTATUS_RUNNING || cmd.iStatus == _CMDSTATUS_CONTINUE) {
        if (!StepOnPath()) {
            ProcessStand();
            return TRUE;
        }
    }
    return cmd.iStatus == _CMDSTATUS_DONE;
}

void CRole::SendActionCommand23(int nAction, int nDir, int nMode, int nValue) {
    if (TestStatusBit(97))
        return;
    SyncPos(FALSE);
    CommandInfo cmd = MakeCommand(_COMMAND_SHAREDACTION);
    cmd.nData = nAction;
    // A direction of -1 stands for keeping the present facing; the handlers below likewise leave
    // the facing alone on -1.
    cmd.nDir = nDir == -1 ? m_Info.nDir : nDir;
    cmd.nParam = nMode;
    cmd.nParam2 = nValue;
    SetCommand(&cmd, 0);
}

int CRole::SendTimedFramesCommand(int nAction, int nA, int nDuration, int nB) {
    m_Info.nTimedActive = 0;
    CommandInfo cmd = MakeCommand(_COMMAND_TIMEDFRAMES);
    cmd.nData = nAction;
    // Packs two values into one field, which ProcessTimedFrames takes apart, so nB must stay
    // within 0 to 9999. With nA 12 and nB 10 the field is 120010: start frame 12, tens digit 1 for
    // the hold, last digit 0 for the loop.
    cmd.nParam = nB + nA * 10000;
    cmd.nDuration = nDuration;
    return SetCommand(&cmd, 0);
}

// Completes the current step at once: the last frame is reached, the role stands at the step's
// end, and cell and screen position follow from it.
void CRole::FinishStepNow() {
    CGameMap* pMap = GetMap();
    // A command not yet begun is processed first, so that posStepEnd below belongs to it and not
    // to the step before. Emotions are exempt.
    if (m_Info.cmdProc.iStatus == _CMDSTATUS_NEW && m_Info.cmdProc.iType != _COMMAND_EMOTION)
        ProcessCommand();
    m_Info.nFrameIndex = m_Info.nFrameAmount;
    m_Info.posWorld = m_Info.posStepEnd;
    // Without a map the world position has still moved, but cell and screen position keep their
    // old values.
    if (!pMap)
        return;
    int x = 0, y = 0;
    pMap->World2Cell(m_Info.posWorld.x, m_Info.posWorld.y, &x, &y);
    pMap->World2Screen(m_Info.posWorld.x, m_Info.posWorld.y, &m_Info.posScreen.x, &m_Info.posScreen.y);
    PlaceCell(x, y);
}

const platform::data::CActionInfo* CRole::GetActionRecord(int nAction) const {
    if (nAction == 0)
        return nullptr;
    IRoleData* pData = RoleDataQuery();
    if (!pData)
        return nullptr;
    // For a creature that is not owned, its stored creature action replaces the one asked for.
    // ProcessEmote relies on this and keeps the stored action up to date.
    if (IsCreatureId(m_Info.id) && !m_Info.bOwned && m_Info.nCreatureAction != 0)
        nAction = m_Info.nCreatureAction;
    return pData->QueryInfo53(static_cast<DWORD>(nAction));
}

// Finds a role by id and returns it if it is the hero or passes IsValidRolePtr, otherwise null.
// The hero is a global object and is recognised by its address.
CPlayer* CRole::FindLiveRole(OBJID id) {
    CGamePlayerSet* pSet = GetPlayerSet();
    CPlayer* pRole = pSet ? pSet->GetPlayer(id, TRUE) : nullptr;
    return pRole && (pRole == &g_objHero || IsValidRolePtr(pRole)) ? pRole : nullptr;
}

// Gives the owner of a creature or spirit whose bOwned is not set. Other roles, and those whose
// owner cannot be found, get null.
CPlayer* CRole::GetChainOwner() {
    const bool bCreature = IsCreatureId(m_Info.id) && !m_Info.bOwned;
    const bool bSpirit = IsSpiritId(m_Info.id) && !m_Info.bOwned;
    return bCreature || bSpirit ? FindLiveRole(m_Info.idOwner) : nullptr;
}

// Looks one level up at most: the owner is asked for its own status, not for that of its chain.
BOOL CRole::TestStatusBit4or23Chain() {
    if (TestStatusBit4or23())
        return TRUE;
    CPlayer* pOwner = GetChainOwner();
    return pOwner && pOwner->TestStatusBit4or23();
}

// Walking handlers.

BOOL CRole::ProcessPathWalk() {
    const BOOL bDone = WalkPath(20);
    if (bDone && m_Info.cmdProc.iStatus == _CMDSTATUS_DONE && IsHeroOrOwnPet())
        PostCmd(4052, 0);
    // The command's status decides, not the answer of WalkPath: a walk that reports its end
    // without the status being done still returns FALSE here.
    return m_Info.cmdProc.iStatus == _CMDSTATUS_DONE;
}

// Type 4: like type 3, but the hero keeps the route the automatic-path manager
// has placed while that route runs, and takes each of its steps through the
// walk callback unless flying or riding; at the route's end the manager checks
// the arrival.
BOOL CRole::ProcessHeroPathWalk() {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return FALSE;
    // The placed route matters for the hero alone. Other roles, and the hero without a running
    // route, take the ordinary walk with its own search.
    const BOOL bRoute = this == &g_objHero && GetAutoPathManager()->IsSearching() != FALSE;
    if (!bRoute)
        return ProcessPathWalk();
    CommandInfo& cmd = m_Info.cmdProc;
    // Common ending for an empty route, a blocked step and a failed step. The status is set to
    // done after the stand and before the manager checks the arrival.
    auto finish = [this, &cmd]() {
        ProcessStand();
        cmd.iStatus = _CMDSTATUS_DONE;
        GetAutoPathManager()->CheckArrival();
        if (IsHeroOrOwnPet())
            PostCmd(4052, 0);
        return TRUE;
    };
    // No search is made here, since one would overwrite the route the manager has placed. A route
    // without steps ends at once.
    if (cmd.iStatus == _CMDSTATUS_NEW) {
        if (GetPathStepsLeft() <= 0)
            return finish();
        cmd.iStatus = _CMDSTATUS_RUNNING;
    }
    if (cmd.iStatus == _CMDSTATUS_RUNNING || cmd.iStatus == _CMDSTATUS_CONTINUE) {
        if (GetPathStepsLeft() <= 0)
            return finish();
        if (!TestStatusBit3or4or23()) {
            const CWalkPathCallback callback(this, pMap, 30, 20);
            // GetStep reads the coming step without consuming it; StepOnPath below takes it once
            // the callback has agreed.
            if (!callback.CanStep(m_Info.posCell, GetPath()->GetStep(m_Info.nPathStep)))
                return finish();
        }
        if (!StepOnPath())
            return finish();
    }
    return cmd.iStatus == _CMDSTATUS_DONE;
}

// Takes steps until the path runs out and returns FALSE while it lasts.
BOOL CRole::ProcessRunPath() {
    CommandInfo& cmd = m_Info.cmdProc;
    if (cmd.iStatus == _CMDSTATUS_NEW) {
        // The hero searches its own path here; for other roles the steps must already be in the
        // path when the command starts.
        if (this == &g_objHero) {
            if (FindPath(m_Info.posCell, cmd.posTarget, 20, 0) <= 0) {
                ProcessStand();
                return TRUE;
            }
        }
        cmd.iStatus = _CMDSTATUS_RUNNING;
    }
    if (!StepOnPath()) {
        cmd.iStatus = _CMDSTATUS_DONE;
        // The finished command itself becomes a stand command, so it is not taken for a run again.
        cmd.iType = _COMMAND_STAND;
        ProcessStand();
        return TRUE;
    }
    return FALSE;
}

BOOL CRole::ProcessPathToCell() {
    CommandInfo& cmd = m_Info.cmdProc;
    if (!GetMap())
        return FALSE;
    if (cmd.iStatus == _CMDSTATUS_NEW) {
        // FindPath also answers 0 for the role's own cell, so a role already at its target comes
        // here: it turns to the wanted direction and is done.
        if (FindPath(m_Info.posCell, cmd.posTarget, 20, 0) <= 0) {
            if (cmd.nDir != -1)
                SetDir(cmd.nDir);
            cmd.iStatus = _CMDSTATUS_DONE;
            return TRUE;
        }
        cmd.iStatus = _CMDSTATUS_RUNNING;
    }
    if (!StepOnPath()) {
        ProcessStand();
        return TRUE;
    }
    return FALSE;
}

BOOL CRole::ProcessPickUp() {
    CommandInfo& cmd = m_Info.cmdProc;
    if (cmd.iType != _COMMAND_PICKUP)
        LogAssert("m_Info.cmdProc.iType == _COMMAND_PICKUP", __LINE__, MY_SOURCE_FILE);
    if (!GetMap())
        return FALSE;
    // Tested before any search and again on each call, so a role already on the cell picks up at
    // once. This branch is the one that returns TRUE; a failed walk ends the command with FALSE.
    if (m_Info.posCell.x == cmd.posTarget.x && m_Info.posCell.y == cmd.posTarget.y) {
        ProcessStand();
        cmd.iStatus = _CMDSTATUS_DONE;
        // Started after ProcessStand so that the pick-up action is the one that remains.
        StartActionHere(GetRoleData(73), m_Info.nDir);
        if (TestStatusBit(87))
            m_objEffect.Add("fly_pickup");
        return TRUE;
    }
    if (cmd.iStatus == _CMDSTATUS_NEW) {
        if (FindPath(m_Info.posCell, cmd.posTarget, 20, 0) <= 0) {
            cmd.iStatus = _CMDSTATUS_DONE;
            ProcessStand();
            return FALSE;
        }
        cmd.iStatus = _CMDSTATUS_RUNNING;
    }
    if (!StepOnPath()) {
        cmd.iStatus = _CMDSTATUS_DONE;
        ProcessStand();
        return FALSE;
    }
    return FALSE;
}

BOOL CRole::ProcessBump() {
    CommandInfo& cmd = m_Info.cmdProc;
    if (cmd.iType != _COMMAND_BUMP)
        LogAssert("m_Info.cmdProc.iType == _COMMAND_BUMP", __LINE__, MY_SOURCE_FILE);
    if (cmd.iStatus == _CMDSTATUS_NEW)
        cmd.iStatus = _CMDSTATUS_RUNNING;
    // A status other than running or continue means there is nothing left to do.
    if (cmd.iStatus != _CMDSTATUS_RUNNING && cmd.iStatus != _CMDSTATUS_CONTINUE)
        return TRUE;
    CGameMap* pMap = GetMap();
    if (!pMap)
        return FALSE;
    // The path is searched anew on each call, because the target may have moved since the last
    // one.
    ClearPath();
    CGamePlayerSet* pSet = GetPlayerSet();
    CPlayer* pTarget = pSet ? pSet->GetPlayer(cmd.idTarget, FALSE) : nullptr;
    if (pTarget && IsValidRolePtr(pTarget)) {
        const CMyPos posTarget = pTarget->m_Info.posCell;
        const int dx = posTarget.x - m_Info.posCell.x;
        const int dy = posTarget.y - m_Info.posCell.y;
        // The target must be on one of the eight neighbouring cells. A target on the role's own
        // cell does not count.
        if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0)) {
            SetDir(GetDirTo(posTarget.x, posTarget.y));
            cmd.iStatus = _CMDSTATUS_DONE;
            m_Info.nAction = GetRoleData(128);
            m_Info.posStepStart = m_Info.posWorld;
            // The cell on the far side of the target, in line with the role: from (10, 10) against
            // (11, 10) it is (12, 10).
            const CMyPos posBeyond{posTarget.x + dx, posTarget.y + dy};
            const int nLength = pMap->GetPathLength(posTarget, posBeyond, 20);
            // The role moves onto the target's cell if the way beyond has a length of 1 to 20 and
            // the target is a special body. Otherwise the step ends where it began and the action
            // plays in place.
            if (nLength > 0 && nLength <= 20 && pTarget->IsSpecialBody())
                pMap->Cell2World(posTarget.x, posTarget.y, &m_Info.posStepEnd.x, &m_Info.posStepEnd.y);
            else
                m_Info.posStepEnd = m_Info.posWorld;
            m_Info.dwLastFight = timeGetTime();
            return TRUE;
        }
        if (FindPath(m_Info.posCell, posTarget, 20, 0) > 0 && StepOnPath())
            return TRUE;
    }
    ClearPath();
    ProcessStand();
    cmd.iStatus = _CMDSTATUS_DONE;
    return FALSE;
}

BOOL CRole::ProcessFollowBehind() {
    CommandInfo& cmd = m_Info.cmdProc;
    CPlayer* pTarget = FindLiveRole(cmd.idTarget);
    if (!pTarget) {
        cmd.iStatus = _CMDSTATUS_DONE;
        ProcessStand();
        return TRUE;
    }
    CMyPos posBehind{0, 0};
    pTarget->GetCellBehind(posBehind.x, posBehind.y, cmd.nData);
    // When the cell behind the target has changed, the status goes back to new, which makes
    // WalkPath search again instead of following the old path.
    if (posBehind.x != cmd.posTarget.x || posBehind.y != cmd.posTarget.y) {
        cmd.posTarget = posBehind;
        cmd.iStatus = _CMDSTATUS_NEW;
    }
    return WalkPath(20);
}

BOOL CRole::ProcessFollowTeamMate() {
    CommandInfo& cmd = m_Info.cmdProc;
    // Kept so that the command leaves with the target cell it came with, whatever the calls in
    // between wrote there.
    const CMyPos posEntry = cmd.posTarget;
    CPlayer* pTarget = FindLiveRole(cmd.idTarget);
    // Following ends when the role can no longer be found or is not in the hero's team.
    if (!pTarget || !g_objHero.GetTeamMember(cmd.idTarget)) {
        cmd.iStatus = _CMDSTATUS_DONE;
        ProcessStand();
        return TRUE;
    }
    const int nDir = pTarget->GetDirToRole(this);
    // The goal lies nParam cells from the target along the direction it gives towards this role.
    // With the target at (20, 20), nParam 2 and a delta of (1, 0) it is (22, 20).
    const CMyPos posGoal{pTarget->m_Info.posCell.x + cmd.nParam * _DELTA_X[nDir],
                         pTarget->m_Info.posCell.y + cmd.nParam * _DELTA_Y[nDir]};
    if (m_Info.posCell.x != posGoal.x || m_Info.posCell.y != posGoal.y) {
        cmd.iStatus = _CMDSTATUS_NEW;
        if (FindPath(m_Info.posCell, posGoal, 20, 0) <= 0) {
            ProcessStand();
            // No path does not end the command: the role stands for now, and the next call tries
            // again.
            cmd.iStatus = _CMDSTATUS_CONTINUE;
        } else {
            cmd.iStatus = _CMDSTATUS_RUNNING;
            StepOnPath();
        }
    } else {
        ProcessStand();
    }
    cmd.posTarget = posEntry;
    return cmd.iStatus == _CMDSTATUS_DONE;
}

BOOL CRole::ProcessFollowOffset() {
    CommandInfo& cmd = m_Info.cmdProc;
    if (cmd.iStatus == _CMDSTATUS_NEW)
        cmd.iStatus = _CMDSTATUS_RUNNING;
    CPlayer* pTarget = FindLiveRole(cmd.idTarget);
    if (!pTarget) {
        ProcessStand();
        cmd.iStatus = _CMDSTATUS_DONE;
        if (cmd.nDir != -1)
            SetDir(cmd.nDir);
        return FALSE;
    }
    // The offset comes from two client texts. If both are missing they count as 0, and the goal is
    // the cell at x + 1 beside the target.
    const CMyPos posGoal{pTarget->m_Info.posCell.x + 1 + ClientNumber(340023),
                         pTarget->m_Info.posCell.y + ClientNumber(340024)};
    // Searches on each call, since the goal moves with the target. Being on the goal already also
    // counts as no path, so the role stands there and the call returns TRUE.
    if (FindPath(m_Info.posCell, posGoal, 20, 0) <= 0 || !StepOnPath()) {
        ProcessStand();
        return TRUE;
    }
    return FALSE;
}

BOOL CRole::ProcessAttackApproach() {
    CommandInfo& cmd = m_Info.cmdProc;
    if (cmd.iStatus == _CMDSTATUS_NEW)
        cmd.iStatus = _CMDSTATUS_RUNNING;
    if (cmd.iStatus != _CMDSTATUS_RUNNING && cmd.iStatus != _CMDSTATUS_CONTINUE)
        return TRUE;
    CGameMap* pMap = GetMap();
    if (!pMap)
        return FALSE;
    // The distance and the path are worked out anew on each call, because the target may move
    // between steps.
    ClearPath();
    CPlayer* pTarget = FindLiveRole(cmd.idTarget);
    if (!pTarget) {
        ProcessStand();
        cmd.iStatus = _CMDSTATUS_DONE;
        return FALSE;
    }
    CGamePlayerSet* pSet = GetPlayerSet();
    const CMyPos posTarget = pTarget->m_Info.posCell;
    // Half of both sizes, rounded up, plus the attack range. Sizes 1 and 2 with range 1 give (1 +
    // 2 + 1) / 2 + 1 = 3. Both axes are compared separately below, so the reach is a square.
    const int nReach = (m_Info.nSize + pTarget->m_Info.nSize + 1) / 2 + GetAttackRange();
    bool bFree = true;
    // A creature does not attack from a cell where the set finds another role; it moves on even
    // when the target is within reach.
    if (IsCreature()) {
        CPlayer* pOther = pSet->GetPlayerAtCell(m_Info.posCell.x, m_Info.posCell.y, 0);
        bFree = !pOther || pOther == this;
    }
    const int dx = std::abs(posTarget.x - m_Info.posCell.x);
    const int dy = std::abs(posTarget.y - m_Info.posCell.y);
    if (dx <= nReach && dy <= nReach && bFree) {
        BOOL bAttack = TRUE;
        // The hero or its pet with status 4 takes the stand without the attack when the target has
        // neither status 4 nor 23.
        if (IsHeroOrOwnPet() && TestStatusBit4or23() && !pTarget->TestStatusBit4or23() && TestStatusBit(4))
            bAttack = FALSE;
        cmd.nDir = GetDirTo(posTarget.x, posTarget.y);
        ProcessStandVariant(bAttack);
        // With a bow the far step end carries the target's world position, although the role
        // itself does not step.
        if (IsBowWeapon()) {
            pMap->Cell2World(posTarget.x, posTarget.y, &m_Info.posFarStepEnd.x, &m_Info.posFarStepEnd.y);
            m_Info.bFarStep = TRUE;
        }
        return TRUE;
    }
    CMyPos posGoal = posTarget;
    // Creatures head for a random cell next to the target instead of the target's own, which keeps
    // them from gathering on one spot. If another role is on that cell the command ends.
    if (IsCreature()) {
        const int d = RandomInt(8, FALSE);
        posGoal = CMyPos{posTarget.x + _DELTA_X[d], posTarget.y + _DELTA_Y[d]};
        CPlayer* pOther = pSet->GetPlayerAtCell(posGoal.x, posGoal.y, 0);
        if (pOther && pOther != this) {
            ProcessStand();
            cmd.iStatus = _CMDSTATUS_DONE;
            return FALSE;
        }
    }
    if (FindPath(m_Info.posCell, posGoal, 20, 0) > 0) {
        // Two steps short of a target it can strike from beside, a run would
        // stand the role on the target's own cell: it walks the one step.
        const BOOL bMayRun = GetPathStepsLeft() != 2 || nReach < 1;
        if (StepOnPath(bMayRun)) return TRUE;
    }
    ProcessStand();
    cmd.iStatus = _CMDSTATUS_DONE;
    return FALSE;
}

// Actions in place.

BOOL CRole::ProcessSeatToggle() {
    CommandInfo& cmd = m_Info.cmdProc;
    // Path and pending steps go first, so that no earlier walk carries on after the action.
    ClearPath();
    ClearPendingSteps();
    cmd.iStatus = _CMDSTATUS_DONE;
    // Flipped on each call, so the actions from role data 273 and 274 take turns. With status 87
    // action 139 is used instead, but the flip still happens.
    m_Info.nAlternation = !m_Info.nAlternation;
    m_Info.nAction = TestStatusBit(87) ? GetRoleData(139) : GetRoleData(m_Info.nAlternation ? 273 : 274);
    if (cmd.nDir != -1)
        SetDir(cmd.nDir);
    StepEndAtCell(cmd.posTarget.x, cmd.posTarget.y);
    return TRUE;
}

// Plays the action in nData and works out over repeated calls what follows it: a next action, a
// loop or the end. TRUE tells that the emote needs no further call.
BOOL CRole::ProcessEmote() {
    CommandInfo& cmd = m_Info.cmdProc;
    if (cmd.nDir != -1)
        SetDir(cmd.nDir);
    StayHere();
    const platform::data::CActionInfo* pRecord = GetActionRecord(cmd.nData);
    if (pRecord) {
        if (m_pIRoleView)
            m_pIRoleView->Slot02(cmd.nData);
        m_Info.nAction = cmd.nData;
        if (pRecord->idNextAction) {
            if (m_pIRoleView)
                m_pIRoleView->Slot02(static_cast<int>(pRecord->idNextAction));
            cmd.iStatus = _CMDSTATUS_RUNNING;
            // The command itself moves on to the next action, so the following call looks up that
            // record. A chain goes on this way until a record names no successor.
            cmd.nData = static_cast<int>(pRecord->idNextAction);
            // GetActionRecord prefers this stored action for creatures; left at its old value, it
            // would return the previous record again and the chain would not advance.
            if (IsCreatureId(m_Info.id) && !m_Info.bOwned)
                m_Info.nCreatureAction = cmd.nData;
            return FALSE;
        }
        // A looping action stays running and returns FALSE, so it does not end by itself.
        if (pRecord->ucLoop1 || pRecord->ucLoop2) {
            cmd.iStatus = _CMDSTATUS_RUNNING;
            return FALSE;
        }
        cmd.iStatus = _CMDSTATUS_DONE;
        return TRUE;
    }
    if (cmd.nData == GetRoleData(76)) {
        if (m_pIRoleView)
            m_pIRoleView->Slot02(cmd.nData);
        m_Info.nAction = cmd.nData;
        cmd.iStatus = _CMDSTATUS_RUNNING;
        return FALSE;
    }
    // An action without a record that runs in two stages: the first call shows action 75, the
    // second switches to 76 and sets continue, and later calls change nothing.
    if (cmd.nData == GetRoleData(75)) {
        if (cmd.iStatus == _CMDSTATUS_RUNNING) {
            m_Info.nAction = GetRoleData(76);
            if (m_pIRoleView)
                m_pIRoleView->Slot02(m_Info.nAction);
            cmd.iStatus = _CMDSTATUS_CONTINUE;
        } else if (cmd.iStatus != _CMDSTATUS_CONTINUE) {
            m_Info.nAction = GetRoleData(75);
            cmd.iStatus = _CMDSTATUS_RUNNING;
        }
        return FALSE;
    }
    m_Info.nAction = GetRoleData(8);
    cmd.iStatus = _CMDSTATUS_RUNNING;
    return TRUE;
}

BOOL CRole::ProcessIdleShow() {
    CommandInfo& cmd = m_Info.cmdProc;
    // A special show overrides the mode given in the command.
    const int nMode = m_Info.bSpecialShow ? 4 : cmd.nParam;
    auto queue = [this, &cmd](int nAction) {
        m_Info.nAction = nAction;
        if (m_pIRoleView)
            m_pIRoleView->Slot02(nAction);
        if (cmd.nDir != -1)
            SetDir(cmd.nDir);
    };
    // Three stages told apart by the status: action 98 on the first call, 100 on the second, and
    // 101 on this and all later ones.
    if (nMode == 3 || nMode == 5) {
        if (cmd.iStatus == _CMDSTATUS_NEW) {
            queue(GetRoleData(98));
            cmd.iStatus = 1;
        } else if (cmd.iStatus == 1) {
            queue(GetRoleData(100));
            cmd.iStatus = _CMDSTATUS_CONTINUE;
        } else {
            queue(GetRoleData(101));
            cmd.iStatus = _CMDSTATUS_RUNNING;
        }
    } else if (nMode == 4) {
        if (cmd.iStatus == _CMDSTATUS_NEW) {
            // Picks a multiple of ten: a draw of 95 gives action 950. Later calls switch to action
            // 101.
            queue(RandomRange(91, 99) * 10);
            cmd.iStatus = 1;
        } else {
            queue(GetRoleData(101));
            cmd.iStatus = _CMDSTATUS_RUNNING;
        }
    } else if (cmd.iStatus == _CMDSTATUS_NEW) {
        // Adds a multiple of ten to the base, which the branch below relies on to see whether the
        // follow-up action has been played.
        m_Info.nAction = GetRoleData(206) + RandomInt(9, TRUE) * 10;
        cmd.iStatus = _CMDSTATUS_RUNNING;
    } else {
        const int nBase = GetRoleData(206);
        // An action ending in 0 within the base's hundred is a fresh draw and is followed by its
        // successor; anything else goes to action 207. With a base of 300 and a draw of 340 the
        // order is 340, 341, then 207.
        if (m_Info.nAction % 10 != 0 || m_Info.nAction / 100 != nBase / 100)
            m_Info.nAction = GetRoleData(207);
        else
            ++m_Info.nAction;
    }
    // The role stays in place in every mode, and the result is FALSE throughout: the show does not
    // report itself as finished.
    StayHere();
    return FALSE;
}

BOOL CRole::ProcessSeatAtRole() {
    CommandInfo& cmd = m_Info.cmdProc;
    // Status 1 marks the second call: the first placed the role and started the action, this one
    // settles it into the stand.
    if (cmd.iStatus == 1) {
        ProcessStandVariant(TRUE);
        return TRUE;
    }
    CPlayer* pTarget = FindLiveRole(cmd.idTarget);
    if (!pTarget) {
        ProcessStand();
        return TRUE;
    }
    const int d = HandlerDir(cmd.nDir);
    SetDir(d);
    // The cell from which direction d leads to the target: with the target at (30, 30) and a delta
    // of (0, 1) it is (30, 29).
    cmd.posTarget = CMyPos{pTarget->m_Info.posCell.x - _DELTA_X[d], pTarget->m_Info.posCell.y - _DELTA_Y[d]};
    StepEndAtCell(cmd.posTarget.x, cmd.posTarget.y);
    cmd.iStatus = 1;
    m_Info.nAlternation = !m_Info.nAlternation;
    m_Info.nAction = GetRoleData(m_Info.nAlternation ? 273 : 274);
    SetDir(GetDirTo(cmd.posTarget.x, cmd.posTarget.y));
    return FALSE;
}

BOOL CRole::ProcessCallbackPet() {
    ClearPath();
    ClearPendingSteps();
    m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    m_Info.nAction = GetRoleData(163);
    CGameMap* pMap = GetMap();
    if (pMap && m_Info.bPetEffect)
        pMap->AddMapEffect(m_Info.posWorld, "CallbackPet", 1, 0, 0);
    if (this != &g_objHero && m_Info.idMount != 0) {
        // The mount's id is saved before the view part is reset by the call below.
        m_Info.nPendingMount = static_cast<int>(m_Info.idMount);
        SetViewPart7(0);
    }
    SetViewPart(29, 50);
    return TRUE;
}

BOOL CRole::ProcessTimedAction() {
    CommandInfo& cmd = m_Info.cmdProc;
    m_Info.nAction = cmd.nData;
    StayHere();
    // With nParam2 set the action runs by time, otherwise it is repeated nParam times.
    if (cmd.nParam2) {
        // A duration of 0 means no time limit: the action stays running.
        if (cmd.nDuration == 0) {
            cmd.iStatus = _CMDSTATUS_RUNNING;
            return FALSE;
        }
        if (timeGetTime() - cmd.dwTime < static_cast<DWORD>(cmd.nDuration)) {
            cmd.iStatus = _CMDSTATUS_RUNNING;
            return FALSE;
        }
        // Copied before ProcessStand, so that OnActionDone gets the finished action even if the
        // command changes on the way.
        const int nAction = cmd.nData;
        cmd.iStatus = _CMDSTATUS_DONE;
        ProcessStand();
        OnActionDone(40, nAction);
        return TRUE;
    }
    if (cmd.iStatus == _CMDSTATUS_HOLD) {
        m_Info.nAction = GetRoleData(8);
        cmd.iStatus = _CMDSTATUS_DONE;
        return TRUE;
    }
    // Counts the repeats down. An nParam of 3 returns FALSE twice, going to 2 and then 1, and the
    // third call finishes.
    if (cmd.nParam > 1) {
        --cmd.nParam;
        cmd.iStatus = _CMDSTATUS_RUNNING;
        return FALSE;
    }
    cmd.iStatus = _CMDSTATUS_DONE;
    return TRUE;
}

BOOL CRole::ProcessGlide() {
    CommandInfo& cmd = m_Info.cmdProc;
    CGameMap* pMap = GetMap();
    if (!pMap)
        return FALSE;
    if (cmd.iStatus == _CMDSTATUS_NEW) {
        cmd.iStatus = _CMDSTATUS_RUNNING;
        CMyPos posWorld{0, 0};
        pMap->Cell2World(cmd.posTarget.x, cmd.posTarget.y, &posWorld.x, &posWorld.y);
        // From here on posTarget holds world coordinates, not a cell. The status must not go back
        // to new for the same command, or the conversion would be applied twice.
        cmd.posTarget = posWorld;
        const int v = cmd.nParam != 0 ? cmd.nParam : 33;
        const double dx = posWorld.x - m_Info.posWorld.x;
        const double dy = posWorld.y - m_Info.posWorld.y;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d <= 0.0) {
            // Already there: nothing to divide, the glide is over.
            cmd.nIncX = cmd.nIncY = 0;
        } else {
            // Splits the speed along the line to the target. For a way of (300, 400), length 500,
            // and speed 33 the increments are 20 and 26. They are kept positive; the sign comes
            // from the comparison in advance.
            cmd.nIncX = std::abs(RoundToInt(dx * v / d));
            cmd.nIncY = std::abs(RoundToInt(dy * v / d));
            // A very flat or steep way can round one axis to 0. At least 1 is needed there, or
            // that axis would never reach the target.
            if (cmd.nIncX == 0 && dx != 0)
                cmd.nIncX = 1;
            if (cmd.nIncY == 0 && dy != 0)
                cmd.nIncY = 1;
        }
        m_Info.nAction = cmd.nData;
    }
    const CMyPos posTarget = cmd.posTarget;
    if (m_Info.posWorld.x == posTarget.x && m_Info.posWorld.y == posTarget.y) {
        cmd.iStatus = _CMDSTATUS_DONE;
        if (cmd.nDir != -1)
            SetDir(cmd.nDir);
        ProcessStand();
        return TRUE;
    }
    const int nFrames = m_Info.nFrameAmount > 0 ? m_Info.nFrameAmount : 1;
    // Counts how many 33 ms frame rounds have passed since the action began: 660 ms with 10 frames
    // give 2. The minimum of 1 makes each call advance.
    int nTicks = static_cast<int>((timeGetTime() - m_Info.dwActionStart) / 33 / nFrames);
    if (nTicks < 1)
        nTicks = 1;
    // Stops at the target instead of passing it, from 100 towards 110 with a move of 20 giving
    // 110. The exact comparison that ends the glide depends on this.
    auto advance = [nTicks](int nFrom, int nTo, int nInc) {
        if (nFrom < nTo)
            return std::min(nTo, nFrom + nInc * nTicks);
        return std::max(nTo, nFrom - nInc * nTicks);
    };
    m_Info.posStepStart = m_Info.posWorld;
    m_Info.posStepEnd.x = advance(m_Info.posWorld.x, posTarget.x, cmd.nIncX);
    m_Info.posStepEnd.y = advance(m_Info.posWorld.y, posTarget.y, cmd.nIncY);
    return FALSE;
}

// Plays m_vecScriptedMove one entry per call, with nParam as the index of the next entry.
BOOL CRole::ProcessScriptedMoves() {
    CommandInfo& cmd = m_Info.cmdProc;
    CGameMap* pMap = GetMap();
    if (!pMap)
        return FALSE;
    if (cmd.iStatus == _CMDSTATUS_NEW) {
        cmd.nParam = 0;
        cmd.iStatus = _CMDSTATUS_CONTINUE;
    }
    if (cmd.iStatus != _CMDSTATUS_CONTINUE)
        return FALSE;
    // Also ends the command for an empty list, where index 0 is already past the end.
    if (cmd.nParam < 0 || cmd.nParam >= static_cast<int>(m_vecScriptedMove.size())) {
        cmd.iStatus = _CMDSTATUS_DONE;
        return TRUE;
    }
    const CScriptedMove& step = m_vecScriptedMove[static_cast<size_t>(cmd.nParam)];
    m_Info.nAction = step.nAction;
    // The offset is relative to the present facing, which the entry before may have turned, so
    // turns add up along the script.
    const int nDir = HandlerDir(step.cDirOffset + m_Info.nDir);
    SetDir(nDir);
    cmd.nDir = nDir;
    CMyPos cell = m_Info.posCell;
    for (signed char cMove : step.vecMove) {
        // Moves are relative to the new facing: with nDir 2 a move of -1 goes in direction 1. All
        // moves of an entry are summed into a single step to the final cell.
        const int d = HandlerDir(nDir + cMove);
        cell.x += _DELTA_X[d];
        cell.y += _DELTA_Y[d];
    }
    StepEndAtCell(cell.x, cell.y);
    if (!step.strEffect.empty())
        m_objEffect.Add(step.strEffect.c_str());
    ++cmd.nParam;
    // After the last entry the command is done in this same call, without waiting for another.
    if (cmd.nParam < static_cast<int>(m_vecScriptedMove.size()))
        return FALSE;
    cmd.iStatus = _CMDSTATUS_DONE;
    return TRUE;
}

BOOL CRole::ProcessTimedFrames() {
    CommandInfo& cmd = m_Info.cmdProc;
    // The first call sets up the playback and marks the command as timed; being called again with
    // that mark means it is over.
    if (cmd.iStatus == _CMDSTATUS_TIMED) {
        m_Info.nTimedActive = 0;
        cmd.iStatus = _CMDSTATUS_DONE;
        m_Info.nAction = GetRoleData(8);
        return TRUE;
    }
    m_Info.nTimedActive = 1;
    // Undoes the packing of SendTimedFramesCommand. For 50001 the start frame is 5, the tens digit
    // 0 means no hold and the last digit 1 means no loop.
    m_Info.nTimedStartFrame = cmd.nParam / 10000;
    m_Info.bTimedHold = (cmd.nParam / 10 % 10) == 1;
    m_Info.nTimedAction = cmd.nData;
    m_Info.nAction = cmd.nData;
    m_Info.nTimedHold = cmd.nDuration;
    m_Info.bTimedLoop = cmd.nParam % 10 == 0;
    m_Info.dwTimedReached = 0;
    cmd.iStatus = _CMDSTATUS_TIMED;
    StayHere();
    return FALSE;
}

// Per-frame colour steps.

void CRole::ProcessFadeAlpha() {
    if (!m_Info.bFading)
        return;
    const DWORD dwNow = timeGetTime();
    const DWORD dwPassed = dwNow - m_Info.dwFadeStart;
    const int nStart = m_Info.ucFadeStart;
    const int nTarget = m_Info.ucFadeTarget;
    // Preset to the target, so that an expired fade needs no case of its own. From 200 to 0 over
    // 1000 ms, 250 ms give 200 - 50 = 150; the wide signed arithmetic covers falling fades and
    // long durations.
    int nAlpha = nTarget;
    // A fade of no duration writes its target at once.
    if (m_Info.dwFadeDuration != 0 && dwPassed < m_Info.dwFadeDuration)
        nAlpha = nStart + static_cast<int>((nTarget - nStart) * static_cast<long long>(dwPassed) /
                                           static_cast<long long>(m_Info.dwFadeDuration));
    // Also ends a fade whose start equals its target on the first call. bFadeIn is set at the end
    // of falling fades too.
    if (nAlpha == nTarget) {
        m_Info.bFading = FALSE;
        m_Info.bFadeIn = TRUE;
    }
    SetFadeAlpha(static_cast<BYTE>(nAlpha));
}

void CRole::ProcessFadeRGB() {
    if (!m_Info.bTinting)
        return;
    const DWORD dwPassed = timeGetTime() - m_Info.dwTintStart;
    // Writes the exact target at the end and keeps a duration of 0 out of the division below.
    if (m_Info.dwTintDuration == 0 || dwPassed >= m_Info.dwTintDuration) {
        SetFadeRGB(m_Info.ucTintTarget[0], m_Info.ucTintTarget[1], m_Info.ucTintTarget[2]);
        m_Info.bTinting = FALSE;
        return;
    }
    // The channels change one after another, not together: red uses up the steps first, then
    // green, then blue. From (100, 50, 0) to (110, 20, 0) half the time gives 20 of 40 steps: red
    // takes 10 and reaches 110, green takes 10 and is at 40.
    const int nSteps = static_cast<int>(static_cast<long long>(m_Info.nTintTotal) * dwPassed / m_Info.dwTintDuration);
    BYTE rgb[3];
    int nLeft = nSteps;
    for (int i = 0; i < 3; ++i) {
        const int nDiff = std::abs(m_Info.ucTintTarget[i] - m_Info.ucTintStart[i]);
        const int nMove = std::min(nDiff, nLeft);
        nLeft -= nMove;
        rgb[i] = static_cast<BYTE>(m_Info.ucTintStart[i] + (m_Info.ucTintUp[i] ? nMove : -nMove));
    }
    SetFadeRGB(rgb[0], rgb[1], rgb[2]);
}

// Moves the value by one per call and clears the flag in the call that reaches the target. The
// pair 5 and 8 takes three calls; an equal pair just clears the flag.
void CRole::ApproachValue() {
    if (!m_Info.bPendingPair)
        return;
    int& nValue = m_Info.nPendingPair[0];
    const int nTarget = m_Info.nPendingPair[1];
    if (nValue < nTarget)
        ++nValue;
    else if (nValue > nTarget)
        --nValue;
    if (nValue == nTarget)
        m_Info.bPendingPair = FALSE;
}

#undef MY_SOURCE_FILE
// Puts the macro back to the real file name for any code that follows.
#define MY_SOURCE_FILE __FILE__

// Role commands, the compass, positions, links and the timer list.
#include <algorithm>
#include <cstdlib>

#include "base/SharedHelpers.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleCellBounds.h"

namespace {

// The remainder of a negative number is negative in C++, so the count is added and the remainder
// taken again: -1 becomes the last direction and _MAX_DIRECTION becomes 0. The result can index
// the delta tables.
int WrapDir(int nDir) { return ((nDir % _MAX_DIRECTION) + _MAX_DIRECTION) % _MAX_DIRECTION; }

bool SamePos(const CMyPos& a, const CMyPos& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// Commands.

int CRole::SetCommand(const CommandInfo* pCmd, int /*nParam*/) {
    if (!pCmd)
        return 0;
    // Works on a copy, so the caller's command keeps its own sequence number and can be sent
    // again.
    CommandInfo cmd = *pCmd;
    // The number is used up even when the command is dropped below, and the caller gets it back in
    // both cases.
    cmd.nSeq = ++m_Info.nCmdSeq;

    // A hurt or skill reaction does not cut a playing emote of index 130 or 131.
    if (cmd.iType == _COMMAND_EMOTION || cmd.iType == _COMMAND_ACTION || cmd.iType == _COMMAND_SHAREDACTION) {
        const bool bReaction = cmd.nData == GetRoleData(98) || cmd.nData == GetRoleData(97);
        const bool bPlaying = m_Info.cmdProc.iType == _COMMAND_EMOTION &&
                              (m_Info.nAction == GetRoleData(130) || m_Info.nAction == GetRoleData(131));
        if (bReaction && bPlaying)
            return cmd.nSeq;
    }
    m_Info.cmdProc = cmd;

    // Only roles with ids in this range pass an emote on to their creatures. The role is looked up
    // by its id because the notice is a CPlayer method and this is a CRole.
    if (cmd.iType == _COMMAND_EMOTION && IsIdInRange(m_Info.id, 1000000u, 1999999999u)) {
        CGamePlayerSet* pSet = GetPlayerSet();
        CPlayer* pPlayer = pSet ? pSet->GetPlayer(m_Info.id, FALSE) : nullptr;
        if (pPlayer)
            pPlayer->NotifyOwnCreatures(cmd.nData, cmd.nDir);
    }
    m_Info.nActionState = 3;
    return cmd.nSeq;
}

// Runs one pass of the current command: a finished command is turned into a new standing one, a
// new one gets its target cell and start time, and then the handler for its type decides the
// result. A held command skips all of this and reports TRUE.
BOOL CRole::ProcessCommand() {
    CommandInfo& cmd = m_Info.cmdProc;
    if (cmd.iStatus == _CMDSTATUS_HOLD)
        return TRUE;

    CGamePlayerSet* pSet = GetPlayerSet();
    CPet* pPet = dynamic_cast<CPet*>(this);
    CRole* pMaster = nullptr;
    // The master is looked up only for a creature that is not owned and has neither status 24 nor
    // 40. A master found here implies that pPet is set, which the code further down relies on.
    if (pPet && IsCreatureId(m_Info.id) && !m_Info.bOwned && !TestStatusBit(24) && !TestStatusBit(40) && pSet)
        pMaster = pSet->GetPlayer(pPet->GetMasterId(), TRUE);
    const bool bHeroHasTarget = g_objHero.m_idAutoTarget != 0 || g_objHero.m_idLockTarget != 0;

    // A finished command does not stay finished: it becomes new here and falls through the block
    // below in the same pass. The hero goes on with a random attack action while fighting a locked
    // target without status 65; otherwise the role stands.
    if (cmd.iStatus == _CMDSTATUS_DONE) {
        cmd.iStatus = _CMDSTATUS_NEW;
        CRole* pLocked = pSet ? pSet->GetPlayer(g_objHero.m_idLockTarget, FALSE) : nullptr;
        if (pLocked && !pLocked->TestStatusBit(65) && this == &g_objHero && IsFighting()) {
            cmd.iType = 8;
            m_Info.nAction = GetRoleData(118) + RandomInt(3, FALSE);
        } else {
            cmd.iType = _COMMAND_STAND;
            m_Info.nAction = GetRoleData(8);
        }
        if (pMaster && !bHeroHasTarget)
            SetDir(pMaster->GetDir());
    }

    if (cmd.iStatus == _CMDSTATUS_NEW) {
        // Turns a relative target into a cell: at cell (100, 50) an offset of (3, -2) gives (103,
        // 48). The mode is not reset here, so the status must leave NEW before the next pass or
        // the offset would be added again.
        if (cmd.usPosMode == _POSMODE_OFFSET) {
            cmd.posTarget.x += m_Info.posCell.x;
            cmd.posTarget.y += m_Info.posCell.y;
        } else if (cmd.usPosMode == _POSMODE_STEPS) {
            // In this mode posTarget.x carries a number of steps, not a coordinate. It is saved
            // first because the next line overwrites it while y still needs it.
            const int nSteps = cmd.posTarget.x;
            cmd.posTarget.x = m_Info.posCell.x + nSteps * _DELTA_X[m_Info.nDir];
            cmd.posTarget.y = m_Info.posCell.y + nSteps * _DELTA_Y[m_Info.nDir];
        }
        cmd.dwTime = timeGetTime();
    }

    // When both conditions hold, the second call wins: the pet looks the way its master looks, not
    // towards the master.
    if (pMaster) {
        if (m_Info.nLinkPose == 4 || m_Info.nLinkPose == 5)
            SetDir(GetDirToRole(pMaster));
        if (!bHeroHasTarget && pPet->GetPetTarget() == 0)
            SetDir(pMaster->GetDir());
    }

    switch (cmd.iType) {
    case 3: return ProcessPathWalk();
    case 4: return ProcessHeroPathWalk();
    case 5: return ProcessSeatToggle();
    case 6: return ProcessEmote();
    case 7:
    case 23:
    case 35:
    case 37: return ProcessJump();
    case 8:
    case 12: return ProcessStandVariant(TRUE);
    case 9: return ProcessFollowBehind();
    case 11: return ProcessIdleShow();
    case 14: return ProcessSeatAtRole();
    case 17: return ProcessOneStep();
    case 18: return ProcessSlideStep();
    case 19: return ProcessAttackApproach();
    case _COMMAND_PICKUP: return ProcessPickUp();
    case 21: return ProcessFollowTeamMate();
    case 22: return ProcessHoldAction();
    case _COMMAND_BUMP: return ProcessBump();
    case _COMMAND_MINE: return ProcessMine();
    case 27: return ProcessFollowOffset();
    case 28: return ProcessCallbackPet();
    case 29: return ProcessReleasePet();
    case 30: return ProcessEndMotion();
    case 34: return ProcessRunPath();
    case 36: return ProcessLinkedAction();
    case 40: return ProcessTimedAction();
    case 41: return ProcessGlide();
    case 42: return ProcessPathToCell();
    case 100: return ProcessScriptedMoves();
    case _COMMAND_FREEZE:
        m_Info.nAction = cmd.nData;
        // With the start and end of the step on the present position, no step is left over that a
        // later SyncPos would finish. The lying command below needs the same.
        m_Info.posStepStart = m_Info.posStepEnd = m_Info.posWorld;
        cmd.iStatus = _CMDSTATUS_DONE;
        return TRUE;
    case 102: return ProcessPose102();
    case 103: return ProcessPose103();
    case 104: return ProcessToggle104(TRUE);
    case 105: return ProcessToggle104(FALSE);
    case _COMMAND_LIE:
        m_Info.nAction = GetRoleData(48);
        m_Info.posStepStart = m_Info.posStepEnd = m_Info.posWorld;
        // Stays running and reports FALSE, so the role keeps lying until another command replaces
        // this one; a freeze is done at once instead.
        cmd.iStatus = _CMDSTATUS_RUNNING;
        return FALSE;
    case 111: return ProcessTimedFrames();
    case 112:
    case 113: return ProcessStop112();
    case 114: return ProcessLandAt();
    case 187: return ProcessPoseAt();
    default: return ProcessStand();
    }
}

// An unfinished command answers with its own type. A finished one answers 2 for a role without
// hover height or with status 12 or 39, and 30 for other hovering roles.
int CRole::GetMotion() const {
    if (m_Info.cmdProc.iStatus != _CMDSTATUS_DONE)
        return m_Info.cmdProc.iType;
    if (m_Info.nHoverHeight == 0 || TestStatusBit(12) || TestStatusBit(39))
        return 2;
    return 30;
}

// Bypasses SetCommand, so no sequence number is used and the old command type stays in place.
// Being done, it reads as 2 or 30 in GetMotion, and the next ProcessCommand starts a fresh command
// from it.
void CRole::StandIdle() {
    m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    m_Info.cmdProc.nDir = 0;
    m_Info.nAction = GetRoleData(8);
}

// A finished command also gives TRUE, whatever its type was, because GetMotion then returns 2 or
// 30.
BOOL CRole::IsAttackMotion() const {
    switch (GetMotion()) {
    case 2:
    case 6:
    case 7:
    case 15:
    case 16:
    case 22:
    case 25:
    case 30: return TRUE;
    default: return FALSE;
    }
}

void CRole::ToggleCommand112(BOOL bOn) {
    // Forces any step in progress to its end first, so that the new command starts from a settled
    // cell. The two toggles below do the same.
    SyncPos(TRUE);
    CommandInfo cmd = MakeCommand(bOn ? _COMMAND_STOP112 : _COMMAND_STOP113);
    SetCommand(&cmd, 0);
    if (bOn)
        DelFlag(34);
    else
        AddFlag(34);
}

int CRole::ToggleCommand102(BOOL bOn) {
    SyncPos(TRUE);
    CommandInfo cmd = MakeCommand(bOn ? _COMMAND_POSE102 : _COMMAND_POSE103);
    return SetCommand(&cmd, 0);
}

int CRole::ToggleCommand104(BOOL bOn) {
    SyncPos(TRUE);
    CommandInfo cmd = MakeCommand(bOn ? _COMMAND_TOGGLE104 : _COMMAND_TOGGLE105);
    return SetCommand(&cmd, 0);
}

// Marks these commands done when their action ends, which lets the next ProcessCommand return the
// role to standing. Other command types are left untouched here.
void CRole::OnActionEnd() {
    CommandInfo& cmd = m_Info.cmdProc;
    switch (cmd.iType) {
    case _COMMAND_LINKEDACTION:
        cmd.iStatus = _CMDSTATUS_DONE;
        cmd.nParam = 0;
        break;
    case _COMMAND_STOP112: cmd.iStatus = _CMDSTATUS_DONE; break;
    case _COMMAND_STOP113:
        cmd.iStatus = _CMDSTATUS_DONE;
        g_objHero.DelFlag(34);
        break;
    default: break;
    }
}

void CRole::OnCellChange() {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    if (m_Info.nCurHeight == 0)
        pMap->ReportRolePos(m_Info.posWorld, 3);
    // Region tracking is for the hero alone. During a linked action it pauses, so nInRegion keeps
    // its value until a later cell change.
    if (m_nObjType != MAPOBJ_HERO || m_Info.cmdProc.iType == _COMMAND_LINKEDACTION)
        return;
    const int nRegion = pMap->GetRegionId(m_Info.posCell);
    // Entering is noticed only when coming from no region. Going 0, 5, 5, 0, 5 notifies twice;
    // going straight from 5 to 7 notifies nothing and keeps 5, as only a cell without a region
    // resets the value.
    if (nRegion > 0 && m_Info.nInRegion == 0) {
        m_Info.nInRegion = nRegion;
        IClientDataMgr* pData = QueryClientDataMgr();
        const platform::data::CRegionInfo* pRecord =
            pData ? pData->GetTable42()->Find(static_cast<DWORD>(nRegion)) : nullptr;
        if (pRecord)
            g_objHero.OnEnterRegion(pRecord->nValue2, pRecord->nValue3, pRecord->nValue1);
    } else if (nRegion <= 0) {
        m_Info.nInRegion = 0;
    }
}

// Directions and distances.

int CRole::GetDirTo(int nPosX, int nPosY) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return 0;
    // The map's direction numbers lie one behind the role's, so one is added and the last wraps to
    // 0. The 0 returned without a map is a valid direction too, so callers can't tell the two
    // apart.
    return (pMap->GetDirection(m_Info.posCell.x, m_Info.posCell.y, nPosX, nPosY) + 1) % _MAX_DIRECTION;
}

int CRole::GetDirToRole(CRole* pRole) {
    if (!pRole)
        return m_Info.nDir;
    return GetDirTo(pRole->m_Info.posCell.x, pRole->m_Info.posCell.y);
}

// Counts steps with diagonals allowed, so the larger axis decides: from (10, 10) to (13, 8) is 3.
// A null role gives 0, the same as a role on this very cell.
int CRole::GetDistance(CRole* pRole) const {
    if (!pRole)
        return 0;
    return std::max(std::abs(m_Info.posCell.x - pRole->m_Info.posCell.x),
                    std::abs(m_Info.posCell.y - pRole->m_Info.posCell.y));
}

void CRole::GetCellAhead(CMyPos& posCell, int nSteps) const {
    posCell.x = m_Info.posCell.x + nSteps * _DELTA_X[m_Info.nDir];
    posCell.y = m_Info.posCell.y + nSteps * _DELTA_Y[m_Info.nDir];
}

void CRole::GetCellBehind(int& nX, int& nY, int nSteps) const {
    nX = m_Info.posCell.x - nSteps * _DELTA_X[m_Info.nDir];
    nY = m_Info.posCell.y - nSteps * _DELTA_Y[m_Info.nDir];
}

// Steps back from the given cell towards this role, along the direction in which this role sees
// it; one step gives the neighbouring cell on the near side. The cell is taken by value, so posOut
// may be the same variable.
void CRole::GetCellBefore(CMyPos& posOut, CMyPos posCell, int nSteps) {
    const int nDir = GetDirTo(posCell.x, posCell.y);
    posOut.x = posCell.x - nSteps * _DELTA_X[nDir];
    posOut.y = posCell.y - nSteps * _DELTA_Y[nDir];
}

int CRole::SetDir(int nDir) {
    m_Info.nDir = WrapDir(nDir);
    // For an emote or a frozen role the command holds a direction of its own, which must change
    // together with the role's.
    if (m_Info.cmdProc.iType == _COMMAND_EMOTION || m_Info.bFrozen)
        m_Info.cmdProc.nDir = m_Info.nDir;
    return m_Info.nDir;
}

// No map, or a cell outside it, counts as not free.
BOOL CRole::IsCellFree(int nPosX, int nPosY) {
    CGameMap* pMap = GetMap();
    return pMap && pMap->GetCell(nPosX, nPosY) && pMap->GetCellBlock(nPosX, nPosY) != 1;
}

// Positions.

int CRole::SetCellPos(int nPosX, int nPosY) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return 0;
    PlaceCell(nPosX, nPosY);
    pMap->Cell2World(nPosX, nPosY, &m_Info.posWorld.x, &m_Info.posWorld.y);
    pMap->World2Screen(m_Info.posWorld.x, m_Info.posWorld.y, &m_Info.posScreen.x, &m_Info.posScreen.y);
    // Without this the old step end would remain: IsMoving would report a move, and the next
    // SyncPos would carry the role back there.
    m_Info.posStepStart = m_Info.posStepEnd = m_Info.posWorld;
    return 1;
}

// Changes the cell and raises OnPosChange, but only when the cell really differs. The bounds are
// told first, so they are current when OnPosChange runs. SetWorldPos, SetCellPosEx and CopyPos
// write the cell directly and raise no such event.
void CRole::PlaceCell(int nPosX, int nPosY) {
    const CMyPos posOld = m_Info.posCell;
    m_Info.posCell = CMyPos{nPosX, nPosY};
    NoteCellChange();
    if (!SamePos(posOld, m_Info.posCell))
        OnPosChange(posOld, m_Info.posCell);
}

// Keeps the exact world point given and derives the cell from it, whereas SetCellPos starts from
// the cell and puts the role on that cell's own point.
void CRole::SetWorldPos(int nWorldX, int nWorldY) {
    CGameMap* pMap = GetGameMap();
    m_Info.posWorld = CMyPos{nWorldX, nWorldY};
    pMap->World2Cell(nWorldX, nWorldY, &m_Info.posCell.x, &m_Info.posCell.y);
    NoteCellChange();
    pMap->World2Screen(nWorldX, nWorldY, &m_Info.posScreen.x, &m_Info.posScreen.y);
    m_Info.posStepStart = m_Info.posStepEnd = m_Info.posWorld;
}

// Unlike SetCellPos, this leaves the step's start and end alone, so a later SyncPos still goes to
// the old step end.
void CRole::SetCellPosEx(int nPosX, int nPosY) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    m_Info.posCell = CMyPos{nPosX, nPosY};
    NoteCellChange();
    pMap->Cell2World(nPosX, nPosY, &m_Info.posWorld.x, &m_Info.posWorld.y);
    pMap->Cell2Screen(nPosX, nPosY, &m_Info.posScreen.x, &m_Info.posScreen.y);
}

void CRole::CopyPos(CRole* pRole) {
    if (!pRole)
        return;
    m_Info.posCell = pRole->m_Info.posCell;
    NoteCellChange();
    m_Info.posWorld = pRole->m_Info.posWorld;
    m_Info.posScreen = pRole->m_Info.posScreen;
    m_Info.posStepStart = m_Info.posStepEnd = m_Info.posWorld;
}

// Must follow each write to posCell. The bounds count roles by cell, and a change they are not
// told of would leave their box wrong. Roles that no bounds watch have a null pointer here.
void CRole::NoteCellChange() {
    if (m_pCellBounds)
        m_pCellBounds->Moved(this);
}

// Finishes the current step at once: the role jumps to the step's end and its cell and screen
// position are worked out again from there. Without bForce a moving role is left alone. The result
// is 0 except when flag 24 was set and is cleared here, so 0 does not mean failure.
int CRole::SyncPos(BOOL bForce) {
    CGameMap* pMap = GetMap();
    if (!pMap || m_Info.cmdProc.iType == _COMMAND_IDLESHOW)
        return 0;
    if (IsMoving() && !bForce)
        return 0;
    // A command that is still new has not had its handler run, so posStepEnd may belong to the
    // command before it. It must run before the step end is read below.
    if (m_Info.cmdProc.iStatus == _CMDSTATUS_NEW && m_Info.cmdProc.iType != _COMMAND_EMOTION)
        ProcessCommand();
    // Puts the motion at its end to match the finished step; a frozen role keeps its frozen frame.
    m_Info.nFrameIndex = m_Info.bFrozen ? m_Info.nFrozenFrame : m_Info.nFrameAmount;
    m_Info.posWorld = m_Info.posStepEnd;
    int nCellX = 0, nCellY = 0;
    pMap->World2Cell(m_Info.posWorld.x, m_Info.posWorld.y, &nCellX, &nCellY);
    PlaceCell(nCellX, nCellY);
    pMap->World2Screen(m_Info.posWorld.x, m_Info.posWorld.y, &m_Info.posScreen.x, &m_Info.posScreen.y);
    if (TestFlag(24))
        return DelFlag(24);
    return 0;
}

// True while the world position has not reached the step's end, and also during a moving action
// even when both points agree.
BOOL CRole::IsMoving() const {
    if (!SamePos(m_Info.posWorld, m_Info.posStepEnd))
        return TRUE;
    static const int s_moving[] = {38, 26, 39, 128, 129, 18, 19, 252, 273, 274};
    // The 10 is the length of the list above and must change with it.
    return IsActionIn(s_moving, 10) || IsMoveAction() || IsMoveAction2();
}

// Links.

void CRole::PassToLink(int nKind, int nValue) {
    // Values go one way, from carrier to carried role; a call on the carried role does nothing.
    if (m_Info.nLinkKind != _LINK_CARRIER || !pInteractRole)
        return;
    switch (nKind) {
    case 1: pInteractRole->m_Info.nFrameIndex = nValue; break;
    case 2: pInteractRole->m_Info.nFrameAmount = nValue; break;
    case 3: pInteractRole->SetViewPart(_VAR_FIRSTFRAME, nValue); break;
    case 4: pInteractRole->SetViewPart(_VAR_CARRYFRAME, nValue); break;
    default: break;
    }
}

// Gives the distance from the carrier to the place beside it where the carried role belongs, in
// world units for kind 2 and in screen units otherwise. Both outputs stay 0 when it returns 0.
int CRole::GetCarryOffset(int nKind, int& nX, int& nY) {
    nX = 0;
    nY = 0;
    CGameMap* pMap = GetMap();
    if (m_Info.nLinkKind != _LINK_CARRIER || !pInteractRole || !pMap)
        return 0;
    int nCellX = 0, nCellY = 0;
    pMap->Cell2World(m_Info.posCell.x, m_Info.posCell.y, &nCellX, &nCellY);
    // How far the carrier has moved off its cell's own point in mid step. The same shift is added
    // to the neighbouring cell, so the pair moves as one.
    const int nOffX = m_Info.posWorld.x - nCellX;
    const int nOffY = m_Info.posWorld.y - nCellY;
    int nDir = m_Info.nDir;
    if (m_Info.nLinkPose == 2)
        nDir += 2;
    else if (m_Info.nLinkPose == 3)
        nDir += 4;
    nDir = WrapDir(nDir);
    const int nSideX = m_Info.posCell.x + _DELTA_X[nDir];
    const int nSideY = m_Info.posCell.y + _DELTA_Y[nDir];
    if (!pMap->GetCell(nSideX, nSideY))
        return 0;
    int nPointX = 0, nPointY = 0;
    pMap->Cell2World(nSideX, nSideY, &nPointX, &nPointY);
    nPointX += nOffX;
    nPointY += nOffY;
    if (nKind == 2) {
        nX = nPointX - m_Info.posWorld.x;
        nY = nPointY - m_Info.posWorld.y;
    } else {
        int nScreenX = 0, nScreenY = 0;
        pMap->World2Screen(nPointX, nPointY, &nScreenX, &nScreenY);
        nX = nScreenX - m_Info.posScreen.x;
        nY = nScreenY - m_Info.posScreen.y;
    }
    return 1;
}

// Works out where the carried role is drawn from the carrier's cell, direction and link pose,
// without changing either role. On failure both positions are (0, 0), so the result must be
// checked before they are used.
int CRole::GetCarriedPos(CMyPos& posScreen, CMyPos& posWorld) {
    posScreen = CMyPos{0, 0};
    posWorld = CMyPos{0, 0};
    CGameMap* pMap = GetMap();
    CRole* pCarrier = pInteractRole;
    if (m_Info.nLinkKind != _LINK_CARRIED || !pCarrier || !pMap)
        return 0;
    const CRoleInfo& carrier = pCarrier->m_Info;
    int nCellX = 0, nCellY = 0;
    pMap->Cell2World(carrier.posCell.x, carrier.posCell.y, &nCellX, &nCellY);
    const int nOffX = carrier.posWorld.x - nCellX;
    const int nOffY = carrier.posWorld.y - nCellY;
    CMyPos posSeat = carrier.posCell;
    switch (m_Info.nLinkPose) {
    case 2:
    case 6:
    case 10:
        posSeat.x += _DELTA_X[WrapDir(carrier.nDir + 2)];
        posSeat.y += _DELTA_Y[WrapDir(carrier.nDir + 2)];
        break;
    case 3:
        posSeat.x += _DELTA_X[WrapDir(carrier.nDir + 4)];
        posSeat.y += _DELTA_Y[WrapDir(carrier.nDir + 4)];
        break;
    case 4:
    case 5:
        posSeat.x += _DELTA_X[carrier.nDir];
        posSeat.y += _DELTA_Y[carrier.nDir];
        break;
    case 1:
        // In pose 1 the role stays on the carrier's own cell while ucLinkHold is set, and moves to
        // the put-down cell once it is clear.
        if (!m_Info.ucLinkHold)
            GetPutDownCell(pCarrier, posSeat);
        break;
    // A pose not listed has no place beside the carrier, so it fails rather than falling back to
    // the carrier's cell.
    default: return 0;
    }
    if (!pMap->GetCell(posSeat.x, posSeat.y))
        return 0;
    pMap->Cell2World(posSeat.x, posSeat.y, &posWorld.x, &posWorld.y);
    posWorld.x += nOffX;
    posWorld.y += nOffY;
    pMap->World2Screen(posWorld.x, posWorld.y, &posScreen.x, &posScreen.y);
    return 1;
}

// Looks for a cell to set the carried role on, first two cells out at six direction steps from the
// carrier's facing. A null carrier leaves posCell as the caller had it.
void CRole::GetPutDownCell(CRole* pCarrier, CMyPos& posCell) {
    CGameMap* pMap = GetMap();
    if (!pCarrier)
        return;
    const CRoleInfo& carrier = pCarrier->m_Info;
    const int nDir = WrapDir(carrier.nDir + 6);
    const CMyPos posFirst{carrier.posCell.x + 2 * _DELTA_X[nDir], carrier.posCell.y + 2 * _DELTA_Y[nDir]};
    // Without a map nothing can be tested, so the first choice is taken as it is. This also
    // guarantees a map for the loop below.
    if (!pMap || pMap->GetCellBlock(posFirst.x, posFirst.y) != 1) {
        posCell = posFirst;
        return;
    }
    // Turns relative to the carrier's facing, tried in this order around the blocked first choice,
    // not around the carrier. The first cell that is not blocked wins.
    static const int s_turns[] = {0, 4, 2, 1, 3};
    for (int nTurn : s_turns) {
        const int d = WrapDir(carrier.nDir + nTurn);
        const CMyPos posNext{posFirst.x + _DELTA_X[d], posFirst.y + _DELTA_Y[d]};
        if (pMap->GetCellBlock(posNext.x, posNext.y) != 1) {
            posCell = posNext;
            return;
        }
    }
    // With all six cells blocked, the role is put on the carrier's own cell.
    posCell = carrier.posCell;
}

BOOL CRole::IsLinkPose(int nPose) {
    if (m_Info.nLinkPose != nPose)
        return FALSE;
    // For pose 1 the link value alone is not enough: the view must already show that pose too.
    return nPose != 1 || GetViewInfo(_VAR_LINKPOSE) == 1;
}

// Timers.

void CRole::AddTimer(int idTimer, DWORD dwInterval) {
    // Removing the old entry keeps one timer per id, so adding an id again restarts its full
    // interval.
    DelTimer(idTimer);
    m_vecTimer.push_back(CRoleTimer{idTimer, dwInterval, timeGetTime()});
}

void CRole::DelTimer(int idTimer) {
    m_vecTimer.erase(std::remove_if(m_vecTimer.begin(), m_vecTimer.end(),
                                    [idTimer](const CRoleTimer& t) { return t.idTimer == idTimer; }),
                     m_vecTimer.end());
}

void CRole::ProcessTimers() {
    const DWORD dwNow = timeGetTime();
    std::vector<int> vecDue;
    for (CRoleTimer& timer : m_vecTimer) {
        // Unsigned subtraction stays right when the clock wraps: last 0xFFFFFFF0 and now 0x10 give
        // 32. A late timer fires once, not once per missed interval, because its start moves to
        // now.
        if (dwNow - timer.dwLast >= timer.dwInterval) {
            timer.dwLast = dwNow;
            vecDue.push_back(timer.idTimer);
        }
    }
    // OnTimer may add or remove timers.
    for (int idTimer : vecDue)
        OnTimer(idTimer);
    // The due commands leave the queue before they run: SetCommand may queue more.
    std::vector<CommandInfo> vecCommands;
    for (auto it = m_vecTimedCommand.begin(); it != m_vecTimedCommand.end();) {
        // The signed difference tells past from future across a clock wrap, as long as the due
        // time lies less than 2^31 ms, about 24 days, away.
        if (static_cast<int>(dwNow - it->first) >= 0) {
            vecCommands.push_back(it->second);
            it = m_vecTimedCommand.erase(it);
        } else {
            ++it;
        }
    }
    // Each accepted command replaces the one before it, so when several fall due in one pass the
    // last accepted one remains.
    for (const CommandInfo& cmd : vecCommands) SetCommand(&cmd, 0);
}

void CRole::QueueCommandAt(const CommandInfo& cmd, DWORD dwTime, int, int) {
    // A smith pressed again and again keeps a handful, not an unbounded list.
    constexpr size_t kMostQueued = 16;
    // Drops the entry queued first, which need not be the one due first. dwTime is a point on the
    // timeGetTime clock, not a delay.
    if (m_vecTimedCommand.size() >= kMostQueued) m_vecTimedCommand.erase(m_vecTimedCommand.begin());
    m_vecTimedCommand.emplace_back(dwTime, cmd);
}

void CRole::QueueCommand190() {
    const CommandInfo cmd = MakeCommand(190);
    SetCommand(&cmd, 1);
}

void CRole::DetachViewObject(DWORD dwFirst, DWORD dwSecond) {
    for (auto it = m_vecAttachedObj.begin(); it != m_vecAttachedObj.end(); ++it)
        if (it->dwValue[0] == dwFirst && it->dwValue[1] == dwSecond) {
            // Erasing invalidates the iterator, so the loop must end here; a second entry with the
            // same pair stays attached.
            m_vecAttachedObj.erase(it);
            return;
        }
}

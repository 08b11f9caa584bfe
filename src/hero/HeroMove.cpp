// The hero's movement requests, its command gate in front of the role
// command machine, the reports of each step to the server, the server's cell
// for the hero and the map-exit gate.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/DebugLog.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "creatures/PairActionManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgMapItem.h"
#include "messages/MsgMapRole2230.h"
#include "messages/MsgRoleAction2241.h"
#include "messages/MsgWalkData3007.h"
#include "messages/MsgWalkEx.h"
#include "network/NetSettings.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/path/Path.h"
#include "role/GamePlayerSet.h"
#include "views/ScriptStreamMgr.h"
#include "scripts/ScriptTriggerTable.h"
#include "shell/ClientState.h"
#include "social/GuideManager.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

// The second addition handles negative input, for which % alone gives a negative index into the
// delta tables. With eight directions -1 becomes 7 and 10 becomes 2.
int HeroWrapDir(int nDir) { return ((nDir % _MAX_DIRECTION) + _MAX_DIRECTION) % _MAX_DIRECTION; }

bool HeroIsMotion(int nMotion, std::initializer_list<int> motions) {
    return std::find(motions.begin(), motions.end(), nMotion) != motions.end();
}

BOOL HeroAutoPathRunning() { return GetAutoPathManager()->IsSearching(); }

// Actions of the role (by role-data index) that stand still.
constexpr int kHeroStandActionsGate[] = {8, 12, 31, 83, 95, 96, 148, 156, 186, 224};
// These are indexes, not action values: each must pass through GetRoleData before it is compared
// with m_Info.nAction.
constexpr int kHeroStandActionsExit[] = {8, 9, 10, 11, 12, 134, 135, 186, 187, 189};
// ProcessCommand passes the lengths of this table and the next as the literals 5 and 6, so an
// added index needs the new count there too.
constexpr int kHeroWalkActions[] = {14, 15, 21, 22, 192};
constexpr int kHeroRunActions[] = {16, 17, 23, 24, 190, 191};
// Offsets of the cells the exit gate looks at, in order.
constexpr int kHeroExitProbe[9][2] = {{0, 0}, {1, 1}, {-1, -1}, {1, 0}, {0, 1}, {1, -1}, {-1, 1}, {-1, 0}, {0, -1}};

}  // namespace

// Also holds between the exit request of CheckMapExit, which sets the guide manager's mark, and
// ApplyMapChange, which clears it, so the hero does not walk on while a map change is due.
BOOL CHero::IsMoveLocked() {
    return TestStatusBit(74) || GetGuideManager()->IsMapChanging() != 0 || TestFlag(7) ||
           TestStatusBit(31) || TestStatusBit(40) || TestStatusBit(5) || TestStatusBit(10);
}

// Scans the map's whole role set. The hero itself, invalid pointers and roles with status bit 65
// do not occupy a cell, and without a set each cell counts as free.
BOOL CHero::IsCellTaken(int nPosX, int nPosY) {
    CGamePlayerSet* pSet = GetMap() ? GetMap()->GetPlayerSet() : nullptr;
    if (!pSet) return FALSE;
    for (int i = 0; i < pSet->GetPlayerAmount(); ++i) {
        CPlayer* pRole = pSet->GetPlayerByIndex(i);
        if (!pRole || pRole == this || !IsValidRolePtr(pRole)) continue;
        if (pRole->m_Info.posCell.x == nPosX && pRole->m_Info.posCell.y == nPosY && !pRole->TestStatusBit(65))
            return TRUE;
    }
    return FALSE;
}

// The result is no plain success flag: the early state locks give 1, refusals with a text and the
// later tests give 0, and an accepted request gives what SetCommand returned, its sequence number.
int CHero::GoTo(int nPosX, int nPosY, int nParam) {
    CPairActionManager* pSide = GetPairActionManager();
    if (TestFlag(3)) return 1;
    if (!CanAct()) return 1;
    if (TestStatusBit(14)) return 1;
    if (TestStatusBit(28)) {
        ShowRefusal(320001);
        return 0;
    }
    if (IsHeld()) return 1;
    // In this state the request is turned into two posted commands and the hero does not move.
    if (pSide->GetState() == 2) {
        PostCmd(1970, 0);
        PostCmd(1972, 0);
        return 1;
    }
    if (pSide->IsBusy(1, 0)) return 1;
    if (pSide->IsWaiting(0)) {
        ShowRefusal(230178);
        return 0;
    }
    if (CheckActionLock(0)) return 1;
    // Stops only requests made while no auto path is running; the auto path itself may go on with
    // a held hero.
    if (pSide->IsHeroHeld() && !HeroAutoPathRunning()) {
        PostCmd(1972, 0);
        return 1;
    }
    if (IsMoveLocked()) return 1;
    ClearChargeUp();
    if (HeroIsMotion(GetMotion(), {7, 8, 15, 16}) || TestStatusBit(87)) SyncPos(FALSE);
    if (m_bBoothOpen || g_nStatus != _STATUS_NORMAL) return 0;
    if (TestStatusBit(65)) {
        // Bit 65 alone stops the hero; together with bit 66 it may still move, but by WalkTo,
        // which has its own checks.
        if (TestStatusBit(66)) return WalkTo(nPosX, nPosY);
        return 0;
    }
    const CommandInfo& cur = m_Info.cmdProc;
    // Asking again for the target already being approached is dropped, so the running command is
    // not started anew. An auto path is exempt and may repeat its target.
    if (cur.iType == 4 && cur.iStatus != _CMDSTATUS_DONE && cur.posTarget.x == nPosX && cur.posTarget.y == nPosY &&
        !HeroAutoPathRunning())
        return 0;
    if (m_Info.posCell.x == nPosX && m_Info.posCell.y == nPosY) return 0;
    if (GetMotion() == 6) SyncPos(FALSE);
    // A target occupied by a role is ignored, except for an auto path, under flag 24 or in a
    // region accepted by IsRegion128OrFlag.
    if (!HeroAutoPathRunning() && !TestFlag(24) && IsCellTaken(nPosX, nPosY) && !(GetMap() && GetMap()->IsRegion128OrFlag()))
        return 0;
    // An unfinished auto-run, type 34, is not replaced by a new target.
    if (cur.iType == 34 && cur.iStatus != _CMDSTATUS_DONE) return 0;

    CommandInfo cmd = MakeCommand(4);
    cmd.posTarget = CMyPos{nPosX, nPosY};
    cmd.nParam = nParam;
    return SetCommand(&cmd, 0);
}

// Close to GoTo, with the same kinds of result, but it issues type 3 and also stops on
// m_bBlocking. A taken cell is refused here without the exceptions GoTo makes for the auto path,
// flag 24 and the region.
int CHero::WalkTo(int nPosX, int nPosY) {
    CPairActionManager* pSide = GetPairActionManager();
    if (TestFlag(3) || !CanAct() || IsHeld() || TestStatusBit(14) || m_bBlocking) return 1;
    if (TestStatusBit(74) || GetGuideManager()->IsMapChanging() != 0 || TestFlag(7)) return 1;
    if (TestStatusBit(28)) {
        ShowRefusal(320001);
        return 0;
    }
    if (IsMoveLocked()) return 1;
    if (pSide->GetState() == 2) {
        PostCmd(1970, 0);
        PostCmd(1972, 0);
        return 1;
    }
    if (pSide->IsWaiting(0)) {
        ShowRefusal(230178);
        return 0;
    }
    if (CheckActionLock(0)) return 1;
    ClearChargeUp();
    if (HeroIsMotion(GetMotion(), {7, 8, 15, 16})) SyncPos(FALSE);
    if (m_bBoothOpen || g_nStatus != _STATUS_NORMAL) return 0;
    if (TestStatusBit(65) && !TestStatusBit(66)) return 0;
    const CommandInfo& cur = m_Info.cmdProc;
    // Same rule as in GoTo, with no exception for an auto path.
    if (cur.iType == 3 && cur.iStatus != _CMDSTATUS_DONE && cur.posTarget.x == nPosX && cur.posTarget.y == nPosY)
        return 0;
    if (m_Info.posCell.x == nPosX && m_Info.posCell.y == nPosY) return 0;
    if (GetMotion() == 6) SyncPos(FALSE);
    if (IsCellTaken(nPosX, nPosY)) return 0;
    if (cur.iType == 34 && cur.iStatus != _CMDSTATUS_DONE) return 0;

    CommandInfo cmd = MakeCommand(3);
    cmd.posTarget = CMyPos{nPosX, nPosY};
    return SetCommand(&cmd, 0);
}

// Tests the hero's state first, then the target cell, the height, the jump count and the energy.
// The type 5 command is set only after the last test; many failures end without a text.
void CHero::Jump(int nPosX, int nPosY) {
    if (TestFlag(3) || !CanAct() || TestStatusBit(37) || IsHeld()) return;
    if (TestStatusBit(28)) {
        ShowRefusal(320001);
        return;
    }
    if (HeroIsMotion(GetMotion(), {6, 7, 8, 15, 16})) SyncPos(FALSE);
    if (CheckConfirmEvent(230180) || m_bExclusivePanel) return;
    if (TestStatusBit(12) || g_nStatus != _STATUS_NORMAL) return;
    for (int nBit : {65, 92, 5, 74, 10})
        if (TestStatusBit(nBit)) return;
    if (TestFlag(7)) return;
    for (int nBit : {31, 40, 3, 4, 14})
        if (TestStatusBit(nBit)) return;
    if (TestFlag(20)) return;
    const CommandInfo& cur = m_Info.cmdProc;
    if (cur.iType == 5 && cur.iStatus != _CMDSTATUS_DONE && cur.posTarget.x == nPosX && cur.posTarget.y == nPosY)
        return;
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    if (m_Info.posCell.x == nPosX && m_Info.posCell.y == nPosY) return;
    const int nLength = pMap->GetPathLength(m_Info.posCell, CMyPos{nPosX, nPosY}, 0);
    // A target at path length 16 is still within reach, 17 is not.
    if (nLength > 16) return;
    if (!CanJumpTo(nPosX, nPosY)) {
        ShowRefusal(100022);
        return;
    }
    if (TestStatusBit(23)) {
        ShowRefusal(310250);
        return;
    }
    if (IsCellTaken(nPosX, nPosY)) {
        ShowRefusal(100023);
        return;
    }
    if (m_nJumpCount != 0) {
        // In the air the count is held against the skill: with a limit of 2 a count of 2 passes
        // and 3 ends here. The mask of the target cell is tested only for a jump from the ground.
        if (GetJumpLimit() < m_nJumpCount) return;
    } else {
        const int nMark = pMap->GetMask(nPosX, nPosY);
        // The lowest bit blocks the cell unless the second is set as well: a mask of 1 refuses, a
        // mask of 3 does not.
        if ((nMark & 1) && !(nMark & 2)) {
            ShowRefusal(100023);
            return;
        }
    }
    // Asked before m_nJumpCount is set below, so a jump from the ground is measured by the map's
    // cost and not by the skill table.
    if (GetUsableEnergy() < GetJumpCost()) {
        PostCmd1126(72, 0);
        return;
    }
    // The jump itself: the role stops its step and starts a type 5 command.
    SyncPos(FALSE);
    m_nJumpCount = 1;
    CommandInfo cmd = MakeCommand(5);
    cmd.posTarget = CMyPos{nPosX, nPosY};
    // Only a filler: ProcessCommand puts in the real action, chosen by the ride state, while the
    // command is still new.
    cmd.nData = -1;
    cmd.dwTime = timeGetTime();
    cmd.nDir = GetDirTo(nPosX, nPosY);
    SetCommand(&cmd, 0);
}

// Follows the line towards the target to the last cell the map has, 32 points at most, and
// compares the rise to that cell and to the target with m_nJumpHeight. Cells in between are not
// compared, and a drop is not limited. With a jump height of 50 a hero at altitude 100 reaches 150
// but not 151.
BOOL CHero::CanJumpTo(int nPosX, int nPosY) {
    if (TestStatusBit(92)) return FALSE;
    CGameMap* pMap = GetMap();
    if (!pMap) return FALSE;
    const CMyPos posHero = m_Info.posCell;
    std::vector<CMyPos> vecLine;
    pMap->GetLinePoints(posHero.x, posHero.y, nPosX, nPosY, vecLine);
    CMyPos posLast = posHero;
    for (size_t i = 0; i < vecLine.size() && i < 32; ++i) {
        // The line ends at the first missing cell; if that is the very first point, the hero's own
        // cell remains as the last one.
        if (!pMap->GetCell(vecLine[i].x, vecLine[i].y)) break;
        posLast = vecLine[i];
    }
    if (!pMap->GetCell(posLast.x, posLast.y) || !pMap->GetCell(posHero.x, posHero.y)) return FALSE;
    const int nHeroAlt = pMap->GetAltitude(posHero.x, posHero.y);
    if (pMap->GetAltitude(posLast.x, posLast.y) - nHeroAlt > m_nJumpHeight) return FALSE;
    if (pMap->GetCell(nPosX, nPosY) && pMap->GetAltitude(nPosX, nPosY) - nHeroAlt > m_nJumpHeight) return FALSE;
    return TRUE;
}

// Sends the hero two cells away from the leader, in a direction turned from nDir by an amount that
// depends on the formation size and the hero's index in it. Nothing happens for an index of 0,
// under status bit 64, for another leader or for a leader not on this map.
void CHero::FollowFormation(OBJID idLeader, int nDir) {
    if (m_nFormationIndex == 0 || TestStatusBit(64) || m_objTeam.GetLeaderId() != idLeader) return;
    CGamePlayerSet* pSet = GetMap() ? GetMap()->GetPlayerSet() : nullptr;
    CPlayer* pLeader = pSet ? pSet->GetPlayer(idLeader, FALSE) : nullptr;
    if (!pLeader) return;
    // Set before the size is looked at, so an unknown formation size still extends the hold by
    // five seconds.
    m_dwFormationHold = timeGetTime() + 5000;
    const int f = m_nFormationIndex;
    int nTurn = 0;
    switch (m_nFormationSize) {
    case 1: nTurn = f == 1 ? 4 : 0; break;
    case 2: nTurn = f == 1 ? 6 : f == 2 ? 2 : 0; break;
    case 3: nTurn = f == 1 ? 6 : f == 2 ? 4 : f == 3 ? 2 : 0; break;
    case 4: nTurn = f == 1 ? 6 : f == 2 ? 5 : f == 3 ? 3 : f == 4 ? 2 : 0; break;
    default: return;
    }
    // With eight directions, nDir 6 and a turn of 4 make 10, which wraps to 2.
    const int d = HeroWrapDir(nDir + nTurn);
    GoTo(pLeader->m_Info.posCell.x + 2 * _DELTA_X[d], pLeader->m_Info.posCell.y + 2 * _DELTA_Y[d], 0);
}

// The type 21 command carries the leader's id, the hero's index in the team and its present offset
// from the leader. The leader itself, or a hero without one, gets no command.
void CHero::FollowTeamLeader() {
    const OBJID idLeader = m_objTeam.GetLeaderId();
    if (idLeader == 0 || idLeader == GetID()) return;
    CGamePlayerSet* pSet = GetMap() ? GetMap()->GetPlayerSet() : nullptr;
    CPlayer* pLeader = pSet ? pSet->GetPlayer(idLeader, FALSE) : nullptr;
    if (!pLeader) return;
    int nIndex = 0;
    // The index stays 0 when the hero is not found among the members.
    for (int i = 0; i < m_objTeam.GetAmount(); ++i)
        if (m_objTeam.GetMemberByIndex(i)->idRole == GetID()) nIndex = i;
    CommandInfo cmd = MakeCommand(21);
    cmd.idTarget = idLeader;
    cmd.nData = nIndex;
    // The offset points from the leader to the hero: hero at 12, 7 and leader at 10, 10 give 2,
    // -3.
    cmd.posTarget = CMyPos{m_Info.posCell.x - pLeader->m_Info.posCell.x, m_Info.posCell.y - pLeader->m_Info.posCell.y};
    cmd.nDir = GetDirToRole(pLeader);
    SetCommand(&cmd, 0);
    ShowRefusal(61171);
}

// Index 8 also heads both stand lists above, so this action counts as standing for SetCommand and
// for the exit gate.
int CHero::Stand() {
    CommandInfo cmd = MakeCommand(1);
    cmd.nData = GetRoleData(8);
    return SetCommand(&cmd, 0);
}

// The hero gets the command first, then each active pet with a role on the map gets the same one,
// with the hero's direction. Returns the hero's sequence number, or 0 when a state forbids the
// action.
int CHero::DoAction(int nAction, CRole* pTarget) {
    for (int nBit : {65, 87, 12, 31, 40})
        if (TestStatusBit(nBit)) return 0;
    if (CheckConfirmEvent(230180) || m_bExclusivePanel) return 0;
    CPairActionManager* pSide = GetPairActionManager();
    if (pSide->IsBusy(1, 0) || pSide->IsHeld()) {
        PostCmd(1970, 1);
        return 0;
    }
    if (TestStatusBit(3) || TestStatusBit(4) || TestStatusBit(23)) {
        PostCmd(1197, 220192);
        return 0;
    }
    CommandInfo cmd = MakeCommand(6);
    cmd.nData = nAction;
    cmd.nDir = pTarget ? GetDirToRole(pTarget) : m_Info.nDir;
    const int nSeq = SetCommand(&cmd, 0);
    CGamePlayerSet* pSet = GetMap() ? GetMap()->GetPlayerSet() : nullptr;
    for (OBJID idPet : m_vecActivePet) {
        CPlayer* pPet = pSet ? pSet->GetPlayer(idPet, FALSE) : nullptr;
        if (pPet) pPet->SetCommand(&cmd, 0);
    }
    return nSeq;
}

// Turns by command: ProcessCommand reports the new direction to the server once type 27 is done.
// FaceCell sets and reports the direction at once.
int CHero::FaceRole(CRole* pTarget) {
    if (m_bBlocking || !pTarget) return 0;
    CommandInfo cmd = MakeCommand(27);
    cmd.idTarget = pTarget->GetRoleId();
    cmd.nDir = GetDirToRole(pTarget);
    return SetCommand(&cmd, 0);
}

void CHero::FaceCell(int nPosX, int nPosY) {
    if (GetPairActionManager()->IsHeroHeld() || m_bBoothOpen) return;
    if (TestStatusBit(65) && !TestStatusBit(66)) return;
    SetDir(GetDirTo(nPosX, nPosY));
    CMsgAction msg;
    if (msg.Create(GetID(), m_Info.posCell.x, m_Info.posCell.y, m_Info.nDir, actionChgDir)) msg.Send();
}

// Only asks the server. The mode is kept for StartServerMove, which starts no movement while it is
// 0.
void CHero::RequestServerMove(int nPosX, int nPosY, int nMode) {
    if (IsMoveLocked()) return;
    if (GetMotion() == 36) return;
    CMsgMapRole2230 msg;
    if (msg.Create(0, static_cast<DWORD>(nPosX), static_cast<DWORD>(nPosY))) msg.Send();
    m_nServerMoveMode = nMode;
}

void CHero::StartServerMove(int nPosX, int nPosY) {
    if (IsMoveLocked()) return;
    if (HeroIsMotion(GetMotion(), {6, 7, 8, 15, 16}) || TestStatusBit(87)) SyncPos(FALSE);
    if (m_nServerMoveMode == 0) return;
    CommandInfo cmd = MakeCommand(36);
    cmd.posTarget = CMyPos{nPosX, nPosY};
    cmd.dwTime = timeGetTime();
    // Entered as already running, so it does not pass through the new state that CheckMapExit,
    // ProcessCommand and others tell apart by status.
    cmd.iStatus = _CMDSTATUS_RUNNING;
    SetCommand(&cmd, 0);
}

// Entry for the hero's commands. A queue-only call goes straight to CPlayer; otherwise the command
// gets a number, the queue is trimmed, and the command becomes m_Info.cmdProc unless a rule below
// drops it or leaves it waiting. Returns the sequence number, or 0 when the command was dropped.
int CHero::SetCommand(const CommandInfo* pCmd, int nQueueOnly) {
    if (!pCmd) return 0;
    TouchAutoMount();
    if (nQueueOnly) return CPlayer::SetCommand(pCmd, 1);
    if (m_idTrigger != 0) {
        const ScriptTriggerInfo* pInfo = GetScriptStreamMgr()->GetTriggerTable().GetTrigger(static_cast<DWORD>(m_idTrigger));
        // A script whose trigger has stop type 1 gives way to a direct command: the position is
        // settled, the script ended and the trigger cleared before the command goes on.
        if (pInfo && pInfo->sStopType == 1) {
            SyncPos(FALSE);
            GetScriptStreamMgr()->EndScript(m_strScript.c_str(), GetID());
            CPlayer::ClearTrigger();
        }
    }
    CommandInfo cmd = *pCmd;
    if (cmd.iType != 35) m_bCmd35Marker = FALSE;
    // Type 4, which GoTo issues, lets a searching auto path continue; a command of another type
    // stops it.
    if (cmd.iType != 4 && GetAutoPathManager()->IsSearching()) GetAutoPathManager()->Stop();
    // Written into the copy, so the caller's command stays unchanged. The number is used up even
    // if the command is dropped further down.
    cmd.nSeq = ++m_Info.nCmdSeq;

    auto isMove = [](int nType) { return nType == 3 || nType == 4 || nType == 5 || nType == 19; };
    auto removeQueued = [this](auto pred) {
        m_deqCmd.erase(std::remove_if(m_deqCmd.begin(), m_deqCmd.end(), pred), m_deqCmd.end());
    };
    // Queued moves give way to a new one, so an outdated target is not walked to afterwards.
    if (isMove(cmd.iType)) removeQueued([&](const CommandInfo& c) { return isMove(c.iType); });
    if (cmd.iType == 34) {
        // One waiting auto-run is enough; a second is dropped.
        for (const CommandInfo& c : m_deqCmd)
            if (c.iType == 34) return 0;
    }
    const int nHurt = GetRoleData(98);
    const int nSkill = GetRoleData(97);
    const bool bReaction = cmd.nData == nHurt || cmd.nData == nSkill;
    // A reaction, told by its action 97 or 98, is not worth queuing behind other commands: type 7
    // is dropped when something waits, type 23 too unless nForce is set.
    if (cmd.iType == 7 && bReaction && !m_deqCmd.empty()) return 0;
    if (cmd.iType == 23) {
        if (cmd.nForce == 0 && !m_deqCmd.empty() && bReaction) return 0;
        removeQueued([](const CommandInfo& c) { return c.iType == 1; });
    }
    // The queue is emptied before the push below, so type 35 becomes its only entry.
    if (cmd.iType == 35) m_deqCmd.clear();
    // Type 6 is never put into this queue; it can only take effect as the current command below.
    if (cmd.iType != 6) m_deqCmd.push_back(cmd);
    // During a movement type 8 is left in the queue, and the current command stays in place.
    if (cmd.iType == 8 && IsMoving()) return cmd.nSeq;
    const CommandInfo& cur = m_Info.cmdProc;
    // While action 130 or 131 is current a reaction does not replace it. Types 7 and 23 have been
    // queued by now, type 6 has not, yet the sequence number is returned for all three.
    if ((cmd.iType == 6 || cmd.iType == 7 || cmd.iType == 23) && bReaction && cur.iType == 6 &&
        (cur.nData == GetRoleData(130) || cur.nData == GetRoleData(131)))
        return cmd.nSeq;
    // Type 2 replaces the current command without any of the position steps below.
    if (cmd.iType != 2) {
        if (HeroIsMotion(cur.iType, {7, 8, 15, 16, 26}) && (cmd.iType == 3 || cmd.iType == 4 || cmd.iType == 5))
            SyncPos(FALSE);
        if (cur.iType == 2 || cur.iType == 6 || cur.iType == 23) {
            SyncPos(FALSE);
            // A pair cell of 0, 0 means none is set; otherwise the hero is placed on that cell
            // when a type 23 command is cut off.
            if (cur.iType == 23 && (m_Info.posCellPair.x != 0 || m_Info.posCellPair.y != 0)) {
                SetPos(m_Info.posCellPair.x, m_Info.posCellPair.y);
                PostCmd(3950, 0);
            }
        }
        bool bStanding = false;
        for (int nIndex : kHeroStandActionsGate) bStanding = bStanding || m_Info.nAction == GetRoleData(nIndex);
        if (cur.iStatus == _CMDSTATUS_DONE && bStanding) SyncPos(FALSE);
        if (cmd.iType == 11) SyncPos(FALSE);
    }
    m_Info.cmdProc = cmd;
    m_Info.nActionState = 3;
    return cmd.nSeq;
}

void CHero::SendStep(int nMode) {
    CMsgWalkEx msg;
    // A random multiple of 8 is added, which leaves the low three bits as the direction: direction
    // 3 with a factor of 5 gives 43, and 43 & 7 is 3. Even a factor of 31 reaches no more than 255
    // with direction 7, so the byte cast loses nothing.
    const int nDir = m_Info.nDir + 8 * RandomInt(31, FALSE);
    if (msg.Create(GetID(), static_cast<WORD>(m_Info.posCell.x), static_cast<WORD>(m_Info.posCell.y),
                   static_cast<BYTE>(nDir), static_cast<BYTE>(nMode)))
        msg.Send();
}

// Reports tied to a new command go out before CRole::ProcessCommand, because that call can change
// the status; reports tied to the current action follow it, when the role has advanced.
BOOL CHero::ProcessCommand() {
    CommandInfo& cmd = m_Info.cmdProc;
    if (cmd.iType == 5 && cmd.iStatus == _CMDSTATUS_NEW) {
        cmd.nData = GetRoleData(m_nRideState == 1 ? 273 : 274);
        CMsgRoleAction2241 msg;
        if (msg.Create(static_cast<BYTE>(cmd.nParam != 0 ? 2 : 1), static_cast<DWORD>(cmd.nData), GetID(),
                       static_cast<WORD>(cmd.posTarget.x), static_cast<WORD>(cmd.posTarget.y)))
            msg.Send();
    }
    CPairActionManager* pSide = GetPairActionManager();
    if (cmd.iType == 6 && cmd.nParam == 0) {
        auto sendShared = [&] {
            CMsgAction msg;
            if (msg.Create(GetID(), m_Info.posCell.x, m_Info.posCell.y, cmd.nDir, actionPose,
                           static_cast<DWORD>(cmd.nData)))
                msg.Send();
        };
        // A value set in the pair manager sends the pose whatever the command's status and is then
        // cleared, so it goes out once. Without it only a new command is sent, and not under
        // spirit link 1 or 2.
        if (pSide->GetValue() != 0) {
            sendShared();
            pSide->SetValue(0);
            if (cmd.nData == GetRoleData(155)) pSide->SetAnimPlayed(TRUE);
        } else if (m_nSpiritLink != 1 && m_nSpiritLink != 2 && cmd.iStatus == _CMDSTATUS_NEW) {
            sendShared();
        }
    }
    if (cmd.iStatus == _CMDSTATUS_NEW && (cmd.iType == 8 || cmd.iType == 26 || cmd.iType == 14)) ProcessAttackSteps();
    // cmd refers to m_Info.cmdProc itself, which the base call can alter, so type and status are
    // kept to detect the change.
    const int nTypeBefore = cmd.iType;
    const int nStatusBefore = cmd.iStatus;
    BOOL bResult = CRole::ProcessCommand();
    if (nTypeBefore == 34 && nStatusBefore == _CMDSTATUS_NEW && cmd.iType == 34 &&
        cmd.iStatus == _CMDSTATUS_RUNNING && m_pPath) {
        // The accepted auto-run is reported as one path when the energy covers it.
        const platform::data::CRoleValueInfo* pCost = RoleDataQuery() ? RoleDataQuery()->QueryInfo73(0, 1) : nullptr;
        const long long nStepCost = pCost && pCost->vecValue.size() > 2 ? pCost->vecValue[2] : 0;
        const int nSteps = m_pPath->GetStepCount();
        // The cost is in hundredths of an energy point: 30 steps at 250 make 7500, so 75 energy is
        // enough and 74 is not. Without a cost entry the cost is 0 and the path passes.
        if (nSteps * nStepCost > static_cast<long long>(GetUsableEnergy()) * 100) {
            SyncPos(0);
            return bResult;
        }
        std::vector<BYTE> vecSteps(static_cast<size_t>(nSteps > 0 ? nSteps : 0));
        // Each step is reduced to its direction, 0 to 7, and takes one byte of the message.
        for (int i = 0; i < nSteps; ++i) vecSteps[static_cast<size_t>(i)] = static_cast<BYTE>(m_pPath->GetStep(i) & 7);
        CMsgWalkData3007 msg;
        if (msg.Create(GetID(), static_cast<WORD>(m_Info.posCell.x), static_cast<WORD>(m_Info.posCell.y),
                       static_cast<WORD>(nSteps), 0, vecSteps.data()))
            msg.Send();
        // The role machine runs a second time in the same call, after the path was reported, and
        // its later result is the one returned.
        bResult = CRole::ProcessCommand();
    }
    // While the pair manager is busy none of the step, turn and swing reports below are sent.
    if (pSide->IsBusy(0, 0)) return bResult;

    auto isAction = [this](const int* pIndexes, int nAmount) {
        for (int i = 0; i < nAmount; ++i)
            if (m_Info.nAction == GetRoleData(pIndexes[i])) return true;
        return false;
    };
    const bool bStepping = m_Info.posStepStart.x != m_Info.posStepEnd.x || m_Info.posStepStart.y != m_Info.posStepEnd.y;
    if (m_Info.nAction == GetRoleData(73)) {
        PostCmd(1211, 2);
        CMsgMapItem msg;
        msg.Create(cmd.idTarget ^ GetNetSettings().usPickUpKey, static_cast<WORD>(m_Info.posCell.x),
                   static_cast<WORD>(m_Info.posCell.y), 3);
    } else if (m_Info.nAction == GetRoleData(128)) {
        SendChargeAttack();
    } else if (isAction(kHeroWalkActions, 5)) {
        // An auto-run, type 34, is left out because its path was reported as a whole. A walk
        // action whose step starts and ends at the same point is not reported either.
        if (cmd.iType != 34 && cmd.iType != 42 && !TestStatusBit(39) && bStepping) SendStep(0);
    } else if (isAction(kHeroRunActions, 6)) {
        // Unlike a walk, a run is reported without the test for a changed position, and with the
        // current run mode.
        if (cmd.iType != 34 && !TestStatusBit(39)) SendStep(m_nRunMode);
    }
    if (cmd.iType == 27 && cmd.iStatus == _CMDSTATUS_DONE) {
        CMsgAction msg;
        if (msg.Create(GetID(), m_Info.posCell.x, m_Info.posCell.y, m_Info.nDir, actionChgDir)) msg.Send();
    }
    if (cmd.iType == 19 && cmd.iStatus == _CMDSTATUS_DONE) SendLockSwing();
    // During one of these commands a running auto path is sent again to the target it was asked
    // for.
    if ((cmd.iType == 102 || cmd.iType == 103 || cmd.iType == 112 || cmd.iType == 113) && HeroAutoPathRunning()) {
        CAutoPathManager* pAuto = GetAutoPathManager();
        int nX = 0, nY = 0;
        pAuto->GetRequestedTarget(&nX, &nY);
        pAuto->MoveTo(nX, nY, nullptr, 1, 0, 1);
    }
    return bResult;
}

// Takes over a new hero cell: distant objects, the region title, the pets' follow cells and the
// event regions are all brought in line with it. With bMoveFirst FALSE the cell is stored before
// distant objects are cleared, with TRUE only after, so the clearing goes by the old cell.
void CHero::SetCellPos(int nPosX, int nPosY, BOOL bMoveFirst) {
    CGameMap* pMap = GetMap();
    if (!bMoveFirst) m_posHero = CMyPos{nPosX, nPosY};
    if (pMap) pMap->ClearDistantObjects(m_posHero);
    if (bMoveFirst) m_posHero = CMyPos{nPosX, nPosY};
    if (pMap) pMap->UpdateRegionTitle(CMyPos{nPosX, nPosY});

    int nMaxLevel = 2;
    GetLevelData().GetLevel("ROLE", "AutoCallOutPet_MaxLevel", &nMaxLevel);
    // If the level table gives no value the limit is 2, so only a hero below level 2 gets this in
    // such a region.
    if (GetLevel() < nMaxLevel && pMap && pMap->TestRegionType(nPosX, nPosY, 0x40000)) PostCmd(1165, 0);

    // Follow cells of the first three called-out pets.
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    const int d = m_Info.nDir;
    // Gives the cell nSteps away in the hero's direction plus nTurn; with eight directions a turn
    // of 4 lies behind the hero, 3 and 5 beside that.
    auto cellAt = [&](int nSteps, int nTurn) {
        const int k = HeroWrapDir(d + nTurn);
        return CMyPos{nPosX + nSteps * _DELTA_X[k], nPosY + nSteps * _DELTA_Y[k]};
    };
    // The hero's own cell is the default; it remains for professions not listed and for the third
    // pet of 20 and 40.
    CMyPos posFollow[3] = {CMyPos{nPosX, nPosY}, CMyPos{nPosX, nPosY}, CMyPos{nPosX, nPosY}};
    if (GetProfession() == 10 || GetProfession() == 30) {
        posFollow[0] = cellAt(2, 4);
        posFollow[1] = cellAt(2, 3);
        posFollow[2] = cellAt(2, 5);
    } else if (GetProfession() == 20 || GetProfession() == 40) {
        posFollow[0] = cellAt(2, 1);
        posFollow[1] = cellAt(2, 7);
    }
    int nRiding = 0;
    // If the hero and at least one pet have status bit 87, their number overrides the cells chosen
    // by profession. One such pet replaces only the first cell, two replace the first two, three
    // or more replace all.
    if (TestStatusBit(87) && pSet) {
        for (OBJID idPet : m_vecActivePet) {
            CPlayer* pPet = pSet->GetPlayer(idPet, FALSE);
            if (pPet && pPet->TestStatusBit(87)) ++nRiding;
        }
        if (nRiding == 1) {
            posFollow[0] = cellAt(2, 4);
        } else if (nRiding == 2) {
            posFollow[0] = cellAt(2, 3);
            posFollow[1] = cellAt(2, 5);
        } else if (nRiding >= 3) {
            posFollow[0] = cellAt(2, 4);
            posFollow[1] = cellAt(3, 3);
            posFollow[2] = cellAt(3, 5);
        }
    }
    int nPet = 0;
    // A cell goes with the place in m_vecActivePet: a pet without a role still uses up its number,
    // so those after it keep theirs. Pets past the third get no anchor.
    for (OBJID idPet : m_vecActivePet) {
        if (nPet >= 3) break;
        CPet* pPet = pSet ? dynamic_cast<CPet*>(pSet->GetPlayer(idPet, FALSE)) : nullptr;
        if (pPet) pPet->SetAnchor(posFollow[nPet]);
        ++nPet;
    }

    // Event regions of the map file: leaving one runs its leave event,
    // entering one its enter event.
    const int nRegion = pMap ? pMap->UpdateEventRegions(nPosX, nPosY) : 0;
    // Moving within the same region, or outside any, runs no event; 0 stands for no region.
    if (pMap && nRegion != m_nRegionEvent) {
        m_dwPendingTriggerTime = 0;
        int nEvent = 0, nLeaveEvent = 0;
        if (m_nRegionEvent != 0) {
            pMap->GetEventRegionInfo(m_nRegionEvent, &nEvent, &nLeaveEvent, nullptr, 0);
            if (nLeaveEvent != 0) ExecTrigger(nLeaveEvent, 0, 0);
        }
        if (nRegion != 0) {
            pMap->GetEventRegionInfo(nRegion, &nEvent, &nLeaveEvent, nullptr, 0);
            if (nEvent != 0) ExecTrigger(nEvent, 0, 0);
        }
        // Stored after both triggers, so while the leave and enter events are started
        // m_nRegionEvent still names the old region.
        m_nRegionEvent = nRegion;
    }
}

// Meant for repeated calls: the first look at an exit starts a wait, a later one sends the
// request. Returns 1 only in the call that sent it. The hero must have finished its command and be
// in one of the standing actions.
int CHero::CheckMapExit() {
    if (TestStatusBit(65) || TestStatusBit(66)) return 0;
    if (m_Info.cmdProc.iStatus != _CMDSTATUS_DONE) return 0;
    bool bStanding = false;
    for (int nIndex : kHeroStandActionsExit) bStanding = bStanding || m_Info.nAction == GetRoleData(nIndex);
    if (!bStanding) return 0;
    CGameMap* pMap = GetMap();
    if (!pMap) return 0;

    int nExit = -1;
    CMyPos posTest{0, 0};
    // The hero's own cell comes first, then its eight neighbours; the first exit found is used,
    // and index 0 is a valid one.
    for (const auto& off : kHeroExitProbe) {
        posTest = CMyPos{m_Info.posCell.x + off[0], m_Info.posCell.y + off[1]};
        nExit = pMap->GetExitAt(posTest);
        if (nExit >= 0) break;
    }
    if (nExit >= 0) {
        // The index stays set after a request or a team refusal, so the same exit is not asked
        // for, nor its text shown, again on each call. Finding no exit, or a different one, lifts
        // this.
        if (m_nLastExitIndex != -1 && (m_nLastExitIndex < 0 || m_nLastExitIndex == nExit)) return 0;
        m_nLastExitIndex = nExit;
        if (m_bTeamFollow && !TestStatusBit(64)) {
            ShowRefusal(61172);
            return 0;
        }
        const DWORD dwNow = timeGetTime();
        bool bWait = false;
        // With a wait time of 500 and a start at 1000, a look at 1499 still waits and one at 1500
        // sends.
        if (!m_bExitWaiting) {
            m_bExitWaiting = TRUE;
            m_dwExitWaitBegin = dwNow;
            bWait = true;
        } else if (dwNow - m_dwExitWaitBegin < m_dwExitWaitTime) {
            // A second look in the same millisecond still waits.
            bWait = true;
        }
        if (!bWait) {
            const CMyPos posHero = m_Info.posCell;
            CMsgAction msg;
            if (msg.Create(GetID(), posHero.x, posHero.y, GetDir(), actionChgMap, static_cast<WORD>(posTest.x),
                           static_cast<WORD>(posTest.y))) {
                msg.Send();
                m_bExitWaiting = FALSE;
                // From here IsMoveLocked holds, until the map change clears the mark.
                GetGuideManager()->SetMapChanging(1);
                return 1;
            }
            LogMsg("★IF_SUC(%s)★ failed in %s, %d",
                   "msg.Create (this->GetID(), posHero.x, posHero.y, this->GetDir(), actionChgMap, posTest.x, "
                   "posTest.y)",
                   __FILE__, __LINE__);
        }
    } else {
        // Stepping away drops the wait, so the next exit begins with the full time.
        m_bExitWaiting = FALSE;
    }
    // Also reached while waiting; without the reset the next look at the same exit would end at
    // the index test and the request would not be sent.
    m_nLastExitIndex = -1;
    return 0;
}

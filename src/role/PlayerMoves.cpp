// A player's follower, queued server moves, idle actions of non-player
// characters, region effects and performances, script escorts and the
// flying-sword look.
#include <cstdlib>

#include "base/SharedHelpers.h"
#include "creatures/Pet.h"
#include "role/GamePlayerSet.h"
#include "views/ScriptStreamMgr.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/scene3d/RoleView.h"
#include "role/Player.h"
#include "gui/TimeNow.h"
#include "platform/data/RoleData.h"

// Follower.

void CPlayer::CreateFollower(int nLook) {
    CGameMap* pMap = GetMap();
    CInteractiveLayer* pLayer = pMap ? pMap->GetInteractiveLayer() : nullptr;
    if (!pLayer)
        return;
    // The old follower may already have been destroyed elsewhere, so it is validated before it is
    // taken off the map and released. The pointer is cleared either way.
    if (m_pFollower) {
        if (IsValidRolePtr(m_pFollower)) {
            pMap->DelInteractiveObj(m_pFollower);
            m_pFollower->Release();
        }
        m_pFollower = nullptr;
    }
    CPlayer* pFollower = new CPlayer;
    if (!pFollower)
        return;
    pFollower->CreateRoleView(nLook, 1);
    pFollower->SetLayer(pLayer);
    pFollower->SetCellPos(m_Info.posCell.x, m_Info.posCell.y);
    // The exact world position is copied as well as the cell, and both step ends are set to it, so
    // the follower starts on the player's own point with no step left to play.
    pFollower->m_Info.posWorld = m_Info.posWorld;
    pFollower->m_Info.posStepStart = pFollower->m_Info.posStepEnd = m_Info.posWorld;
    pLayer->AddMapObj(pFollower);
    m_pFollower = pFollower;
}

// Queued server moves.

void CPlayer::ProcessQueuedMoves() {
    // At most one queued move starts per call, and none while the previous one still runs.
    if (!TestViewBits(1) || IsMoving())
        return;
    if (!m_deqMove.empty()) {
        CommandInfo cmd = m_deqMove.front();
        m_deqMove.pop_front();
        // The entry is already off the queue here, so a move to the present cell, or one FindPath
        // finds no way for, is dropped and not tried again.
        if (m_Info.posCell.x == cmd.posTarget.x && m_Info.posCell.y == cmd.posTarget.y)
            return;
        if (GetMap() && FindPath(m_Info.posCell, cmd.posTarget, 20, 0) > 0) {
            SetCommand(&cmd, 0);
            m_bMovingByQueue = TRUE;
        }
        return;
    }
    // Reached only with an empty queue. The flag makes command 1 go out once after the last queued
    // move and not on every later call.
    if (m_bMovingByQueue) {
        CommandInfo cmd = MakeCommand(1);
        SetCommand(&cmd, 0);
        m_bMovingByQueue = FALSE;
    }
}

// Idle actions of non-player characters: the hover action while the mouse
// is over the body (at most every 20 s), else the default action with the
// random one now and then.

void CPlayer::PlayIdleAction(int nAction) {
    // ProcessIdleActions picks the next action by comparing this value with the hover, default and
    // random ones, so it must follow each idle action sent.
    m_nIdleCurrent = nAction;
    SendActionCommand(nAction, -1, 0, 0);
}

void CPlayer::ProcessIdleActions() {
    if (m_Info.nRoleKind != 10 || !m_pIRoleView)
        return;
    const DWORD dwNow = timeGetTime();
    if (IsMoving()) {
        // Walking restarts the hover timer, so the hover action can't play until 20 seconds after
        // the last call that saw the role moving.
        m_dwIdleChange = m_dwIdleTime = dwNow;
        return;
    }
    // The unsigned difference stays right when timeGetTime wraps: a change at 0xFFFFFFF0 and a
    // time of 0x10 give 32 ms.
    if (HitTest(0) && dwNow - m_dwIdleChange >= 20000) {
        m_dwIdleChange = dwNow;
        PlayIdleAction(m_nIdleHover);
        return;
    }
    // The rest waits for the action that plays to end.
    if (m_Info.cmdProc.iStatus != _CMDSTATUS_DONE && m_Info.cmdProc.iType != _COMMAND_STAND &&
        m_Info.cmdProc.iType != 1)
        return;
    // Hover falls back to default, default may go on to random, and anything else returns to
    // default. While default plays, a draw above 1 sends nothing and the next call draws again.
    if (m_nIdleHover != 0 && m_nIdleCurrent == m_nIdleHover) {
        PlayIdleAction(m_nIdleDefault);
    } else if (m_nIdleRandom != 0 && m_nIdleCurrent == m_nIdleDefault) {
        if (RandomInt(8, FALSE) <= 1)
            PlayIdleAction(m_nIdleRandom);
    } else if (m_nIdleCurrent != m_nIdleDefault) {
        PlayIdleAction(m_nIdleDefault);
    }
}

// Region effects and performances: the region's show runs in cycles from its
// start time, the same for every role in it.

namespace {

BOOL IsPlayerSideRole(const CPlayer* pRole) { return IsPlayerId(pRole->GetRoleId()) || pRole->m_Info.bOwned; }

const RegionShowInfo* RegionShowAt(CPlayer* pRole, int* pId) {
    CGameMap* pMap = pRole->GetMap();
    if (!pMap)
        return nullptr;
    const int idRegion = pMap->GetRegionIdAt(static_cast<int>(pMap->GetID()), pRole->m_Info.posCell.x,
                                             pRole->m_Info.posCell.y);
    if (pId)
        *pId = idRegion;
    return idRegion != 0 ? pMap->GetRegion(idRegion) : nullptr;
}

// Both times are widened before the multiplication, because a present-day count of seconds times
// 1000 no longer fits 32 bits. The result is negative before the show starts, which both callers
// treat as not running.
long long RegionElapsed(const RegionShowInfo& region) {
    return static_cast<long long>(GetTimeNow()) * 1000 - static_cast<long long>(region.dwStart) * 1000;
}

}  // namespace

void CPlayer::ProcessRegionEffects() {
    if (!IsPlayerSideRole(this))
        return;
    const RegionShowInfo* pRegion = RegionShowAt(this, nullptr);
    if (!pRegion)
        return;
    const long long t = RegionElapsed(*pRegion);
    if (t < 1)
        return;
    // Negative weights count as zero here and in the loop below. Both must agree, or the position
    // in the cycle could pass the last effect.
    long long nSum = 0;
    for (const RegionShowInfo::Effect& effect : pRegion->vecEffect)
        nSum += effect.nWeight > 0 ? effect.nWeight : 0;
    if (nSum == 0)
        return;
    // A limit of 99999 means the show repeats without end. Otherwise it stops once that many whole
    // cycles have passed.
    if (pRegion->nCycleLimit != 99999 && t / nSum >= pRegion->nCycleLimit)
        return;
    // With weights 3000, 0 and 2000 the cycle is 5000 long. At t = 13000 the position is 3000,
    // which is past the first two, so the third effect is due.
    const long long h = t % nSum;
    long long nUpTo = 0;
    const size_t nAmount = pRegion->vecEffect.size();
    for (size_t i = 0; i < nAmount; ++i) {
        const RegionShowInfo::Effect& effect = pRegion->vecEffect[i];
        nUpTo += effect.nWeight > 0 ? effect.nWeight : 0;
        if (nUpTo <= h)
            continue;
        if (!m_objEffect.Test(effect.strName.c_str())) {
            // The index wraps, so the first effect removes the last one of the previous cycle: (0
            // + 3 - 1) % 3 = 2.
            const RegionShowInfo::Effect& before = pRegion->vecEffect[(i + nAmount - 1) % nAmount];
            if (m_objEffect.Test(before.strName.c_str()))
                m_objEffect.Del(before.strName.c_str());
            m_objEffect.Add(effect.strName.c_str());
        }
        return;
    }
}

void CPlayer::ProcessRegionPerformance() {
    if (!IsPlayerSideRole(this))
        return;
    // Action 100 starts the performance. Once m_ucPerformActive is set this branch is skipped, so
    // the performance goes on when the commands sent below change the action to another one.
    if (m_Info.nAction != 100 && !m_ucPerformActive) {
        m_nPerformLastAction = m_Info.nAction;
        m_Info.nInRegion = 0;
        m_Info.bPerforming = FALSE;
        m_ucPerformActive = 0;
        return;
    }
    if (m_nPerformLastAction != 100 && !m_ucPerformActive)
        m_nPerformLastAction = 100;
    m_ucPerformActive = 1;
    int idRegion = 0;
    const RegionShowInfo* pRegion = RegionShowAt(this, &idRegion);
    if (!pRegion) {
        // An id of -1 makes the next region found rebuild its weights, even when it is the same
        // one as before.
        m_idShowRegion = -1;
        m_Info.nInRegion = 0;
        m_Info.bPerforming = FALSE;
        return;
    }
    m_Info.nInRegion = 1;
    const long long t = RegionElapsed(*pRegion);
    if (t <= 0) {
        m_idShowRegion = -1;
        m_Info.bPerforming = FALSE;
    }
    // The weights are kept until the region changes or their sum is zero, since building them runs
    // every action of the region through the role view.
    if (idRegion != m_idShowRegion || m_pShowRegion != pRegion || m_nRegionWeightSum == 0) {
        m_idShowRegion = idRegion;
        m_pShowRegion = pRegion;
        m_vecRegionWeight.clear();
        m_nRegionWeightSum = 0;
        IRoleData* pData = RoleDataQuery();
        for (int nAction : pRegion->vecAction) {
            // SetAction is called for the frame count it returns. It also switches the view, which
            // is why the current action is set again after the loop.
            const int nFrames = m_pIRoleView ? m_pIRoleView->SetAction(nAction, 0, 0, 0, 0, 0, 0) : 0;
            int nWeight = 0;
            if (nFrames > 0 && pData) {
                // Body key 1, look 2 and action 100 give the key 2001100, and a mount makes it
                // 1002001100. The casts keep the products in 64 bits.
                I64 i64Key = static_cast<I64>(GetViewInfo(_VAR_BODYKEY)) * 1000 +
                             static_cast<I64>(m_Info.usLook) * 1000000 + nAction;
                if (m_Info.idMount != 0)
                    i64Key += 1000000000LL;
                nWeight = nFrames * pData->QueryInfo07(i64Key);
            }
            // Zero weights are stored too, so that index i means the same action in
            // m_vecRegionWeight and in vecAction.
            m_vecRegionWeight.push_back(nWeight);
            m_nRegionWeightSum += nWeight;
        }
        if (m_pIRoleView)
            m_pIRoleView->SetAction(m_Info.nAction, 0, 0, 0, 0, 0, 0);
    }
    if (m_nRegionWeightSum <= 0 || t <= 0)
        return;
    // With weights 1000 and 2000, t = 7500 is two full cycles and a rest of 1500. The first action
    // is passed, so the second plays at offset 500.
    const long long nCycles = t / m_nRegionWeightSum, h = t % m_nRegionWeightSum;
    if (nCycles >= pRegion->nCycleLimit && pRegion->nCycleLimit != 99999) {
        m_Info.bPerforming = FALSE;
        return;
    }
    long long nBefore = 0;
    for (size_t i = 0; i < m_vecRegionWeight.size() && i < pRegion->vecAction.size(); ++i) {
        if (nBefore + m_vecRegionWeight[i] <= h) {
            nBefore += m_vecRegionWeight[i];
            continue;
        }
        m_Info.dwRegionOffset = static_cast<DWORD>(h - nBefore);
        m_Info.bPerforming = TRUE;
        // The offset above is refreshed on each call, but a command is sent only when the action
        // differs, so the one that plays isn't restarted.
        if (pRegion->vecAction[i] != m_Info.nAction) {
            CommandInfo cmd = MakeCommand(35);
            cmd.nData = pRegion->vecAction[i];
            cmd.nDir = m_Info.nDir;
            cmd.idTarget = m_Info.id;
            SetCommand(&cmd, 0);
        }
        return;
    }
}

// Cell objects: the interactive-layer object the role stands on is told when
// the role enters (1) or leaves (0) it.

void CPlayer::UpdateCellObject(int nPosX, int nPosY) {
    CGameMap* pMap = GetMap();
    CMapObj* pObj = pMap ? pMap->GetObjectAtCell(nPosX, nPosY) : nullptr;
    SetCellObject(pObj && pObj != this ? pObj->GetID() : 0);
}

void CPlayer::SetCellObject(OBJID idObj) {
    if (idObj == m_idCellObject)
        return;
    // The new id is stored before the objects are told, and an unchanged id returns above, so each
    // change is reported once: first the leave, then the enter.
    const OBJID idOld = m_idCellObject;
    m_idCellObject = idObj;
    OnCellObjectChange(idOld, idObj);
}

void CPlayer::OnCellObjectChange(OBJID idOld, OBJID idNew) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    if (CMapObj* pOld = pMap->GetObjectById(idOld))
        pOld->SetIntValue(0);
    if (CMapObj* pNew = pMap->GetObjectById(idNew))
        pNew->SetIntValue(1);
}

void CPlayer::ClearStatusBit74() {
    CStatusSet set = m_status;
    // Bit 74 is bit 10 of the third word: 74 / 32 = 2 and 74 % 32 = 10. The change is made on a
    // copy and handed over through SetStatus with the other words unaltered.
    set.dwData[74 / 32] &= ~(1u << (74 % 32));
    SetStatus(set.dwData[0], set.dwData[1], set.dwData[2], set.dwData[3]);
}

// Escorts.

void CPlayer::SetEscort(OBJID idRole, int nRun, int nDistance, int nWalkLimit) {
    if (idRole == 0)
        return;
    // A second call for the same role replaces its settings.
    m_mapEscort[idRole] = CEscort{nRun, nDistance, nWalkLimit};
}

void CPlayer::RemoveEscort(OBJID idRole) {
    if (idRole != 0)
        m_mapEscort.erase(idRole);
}

void CPlayer::UpdateEscorts() {
    const CommandInfo& cur = m_Info.cmdProc;
    const bool bWalking = (cur.iType == 3 || cur.iType == 4) && cur.iStatus != _CMDSTATUS_DONE;
    CGameMap* pMap = GetMap();
    if (m_mapEscort.empty() || !pMap || (!bWalking && cur.iType != 18))
        return;
    for (const auto& entry : m_mapEscort) {
        CPlayer* pEscort = GetScriptStreamMgr()->FindScriptRole(entry.first);
        // A role that can't be found is passed over for now, but its entry stays and is tried
        // again on the next update.
        if (!pEscort)
            continue;
        const CEscort& escort = entry.second;
        const CMyPos posEscort = pEscort->m_Info.posCell;
        CMyPos posGoal = m_Info.posCell;
        // The farthest cell behind is tried first: a distance of 2 tries 2, 1 and 0. If none is
        // free with a path to it, the goal stays this role's own cell.
        for (int n = escort.nDistance; n >= 0; --n) {
            CMyPos posBehind{0, 0};
            GetCellBehind(posBehind.x, posBehind.y, n);
            if (pMap->GetCellBlock(posBehind.x, posBehind.y) != 1 && pMap->GetPathLength(posEscort, posBehind, 20) != 0) {
                posGoal = posBehind;
                break;
            }
        }
        // An escort out of range is put straight on the goal cell, with no walking.
        if (pMap->IsOutOfRange(m_Info.posCell, posEscort)) {
            pEscort->SetCellPos(posGoal.x, posGoal.y);
            continue;
        }
        const int nDistance = pMap->GetDistance(posEscort.x, posEscort.y, m_Info.posCell.x, m_Info.posCell.y, 1);
        const int nEscortType = pEscort->GetCommand().iType;
        // nRun selects running at any distance. Without it a limit of 3 selects running at
        // distance 4 and walking at 3.
        if (escort.nRun || nDistance > escort.nWalkLimit) {
            if (nEscortType == 3)
                pEscort->EscortRunTo(posGoal);
        } else if (nEscortType == 4) {
            pEscort->EscortWalkTo(posGoal);
        }
    }
}

void CPlayer::EscortRunTo(CMyPos posCell) {
    SyncPos(FALSE);
    CommandInfo cmd = MakeCommand(4);
    cmd.posTarget = posCell;
    SetCommand(&cmd, 0);
}

void CPlayer::EscortWalkTo(CMyPos posCell) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    SyncPos(FALSE);
    // The distance is measured after SyncPos, which may change the cell. One cell away needs only
    // a direction, two or more need a target cell, and at distance 0 no command is sent.
    const int nToGoal = pMap->GetDistance(m_Info.posCell.x, m_Info.posCell.y, posCell.x, posCell.y, 1);
    if (nToGoal == 1) {
        CommandInfo cmd = MakeCommand(17);
        cmd.nDir = GetDirTo(posCell.x, posCell.y);
        SetCommand(&cmd, 0);
    } else if (nToGoal >= 2) {
        CommandInfo cmd = MakeCommand(3);
        cmd.posTarget = posCell;
        SetCommand(&cmd, 0);
    }
}

// Companions.

CPlayer* CPlayer::GetCompanion(int nIndex) {
    if (nIndex < 0 || nIndex >= GetCompanionCount())
        return nullptr;
    CGamePlayerSet* pSet = GetPlayerSet();
    return pSet ? pSet->GetPlayer(m_vecCompanion[static_cast<size_t>(nIndex)], FALSE) : nullptr;
}

// Bit 0 says found and the index starts at bit 8, so index 0 gives 1 and index 2 gives 513, while
// 0 means absent.
int CPlayer::FindCompanion(OBJID id) const {
    for (size_t i = 0; i < m_vecCompanion.size(); ++i)
        if (m_vecCompanion[i] == id)
            return 1 | (static_cast<int>(i) << 8);
    return 0;
}

void CPlayer::DropForeignCompanions() {
    CGamePlayerSet* pSet = GetPlayerSet();
    // The hero's pets leave only this list. Other companions are deleted from the player set as
    // well.
    for (OBJID id : m_vecCompanion)
        if (pSet && !g_objHero.GetPetById(id))
            pSet->DelPlayer(id, TRUE, FALSE);
    m_vecCompanion.clear();
}

void CPlayer::NotifyOwnCreatures(int nA, int nB) {
    CGamePlayerSet* pSet = GetPlayerSet();
    if (!pSet)
        return;
    for (int i = 0; i < pSet->GetPlayerAmount(); ++i) {
        CPet* pPet = dynamic_cast<CPet*>(pSet->GetPlayerByIndex(i));
        if (pPet && IsValidRolePtr(pPet) && IsCreatureId(pPet->GetRoleId()) && !pPet->m_Info.bOwned &&
            pPet->GetMasterId() == m_Info.id)
            pPet->PlaySkillAction(static_cast<DWORD>(nA), nB);
    }
}

int CPlayer::GetHitTextKind(CRole* pAttacker, int nKind, const CHitRecord* pRecord) {
    // The record is looked at before the attacker, so its special kinds apply even when the
    // attacker is null.
    if (pRecord) {
        if (pRecord->idMagicType == 7038 || pRecord->idMagicType == 7040 || pRecord->nKind == 2)
            return 6;
        if (pRecord->idMagicType == 9103)
            return 7;
    }
    if (!pAttacker)
        return 1;
    auto isUserSide = [](CRole* pRole) {
        const OBJID id = pRole->GetRoleId();
        return (IsCreatureId(id) && !pRole->m_Info.bOwned) || IsPlayerId(id) || pRole->m_Info.bOwned;
    };
    const OBJID idAttacker = pAttacker->GetRoleId();
    // User side against user side gives 5, whatever nKind is. Against others, nKind 1 gives 2,
    // nKind 2 gives 3 and the rest give 1.
    if (isUserSide(pAttacker)) {
        if (isUserSide(this))
            return 5;
        return nKind == 1 ? 2 : nKind == 2 ? 3 : 1;
    }
    // An attacker with id 400500 that isn't owned gives 4 when it hits a player, and 1 when it
    // hits another monster.
    if (IsIdInRange(idAttacker, 400001u, 599999u) || IsIdInRange(idAttacker, 801001u, 829999u) ||
        idAttacker <= 999999u || idAttacker >= 4001000000u)
        return isUserSide(this) ? 4 : 1;
    return 1;
}

// The flying-sword look.

void CPlayer::SetSwordLook(DWORD idLook) {
    if (idLook == 0) {
        ClearSwordLook();
        return;
    }
    SetViewPart60(idLook);
}

void CPlayer::ClearSwordLook() { SetViewPart60(0); }

void CPlayer::UpdateSwordTrail() {
    if (!TestStatusBit3or4() || m_Info.idPart60 == 0 || !m_pIRoleView)
        return;
    IClientDataMgr* pData = QueryClientDataMgr();
    // Only the hero's profession is looked up; other players use the entry for profession 0.
    CHero* pHero = this == &g_objHero ? &g_objHero : nullptr;
    const DWORD dwProfession = pHero ? static_cast<DWORD>(pHero->GetProfession()) : 0;
    const platform::data::CFlyingInfo* pInfo = pData ? pData->GetTable07()->Find(dwProfession, 3) : nullptr;
    if (!pInfo || pInfo->strEffect.empty())
        return;
    if (!m_pIRoleView->HasPartEffect(_VAR_PART60, pInfo->strEffect.c_str()))
        m_pIRoleView->AddPartEffect(_VAR_PART60, pInfo->strEffect.c_str());
}

// Moves by the server: a jump command, or at once while a jump plays.

void CPlayer::MoveTo(int nPosX, int nPosY, int nParam, BOOL bStopFirst) {
    // A jump in progress is redirected in place, so bStopFirst has no effect on this path.
    if (IsJumping()) {
        JumpAtOnce(nPosX, nPosY, nParam);
        return;
    }
    if (bStopFirst)
        SyncPos(FALSE);
    JumpByCommand(nPosX, nPosY, nParam);
}

void CPlayer::JumpByCommand(int nPosX, int nPosY, int nParam) {
    CommandInfo cmd = MakeCommand(5);
    cmd.posTarget = CMyPos{nPosX, nPosY};
    cmd.nData = nParam;
    cmd.dwTime = timeGetTime();
    cmd.nDir = GetDirTo(nPosX, nPosY);
    // A commanded jump begins a new chain: count 1 from height 0. JumpAtOnce raises the count and
    // continues from the height reached.
    m_nJumpCount = 1;
    m_nJumpBase = 0;
    SetCommand(&cmd, 0);
}

void CPlayer::JumpAtOnce(int nPosX, int nPosY, int nParam) {
    CGameMap* pMap = GetMap();
    // The height is read before the running command is replaced below, because the new jump starts
    // from it.
    m_nJumpBase = GetJumpHeight();
    ++m_nJumpCount;
    CommandInfo cmd = MakeCommand(5);
    cmd.posTarget = CMyPos{nPosX, nPosY};
    cmd.nData = nParam;
    cmd.dwTime = timeGetTime();
    cmd.nDir = GetDirTo(nPosX, nPosY);
    cmd.iStatus = _CMDSTATUS_RUNNING;
    // The command is written directly as already running, without SetCommand, so the step times
    // and end points it needs are filled in by hand here.
    m_Info.cmdProc = cmd;
    m_Info.dwActionStart = timeGetTime();
    m_Info.nFrameIndex = m_Info.nFrameAmount;
    if (pMap) {
        pMap->Cell2World(m_Info.posCell.x, m_Info.posCell.y, &m_Info.posStepStart.x, &m_Info.posStepStart.y);
        pMap->Cell2World(nPosX, nPosY, &m_Info.posStepEnd.x, &m_Info.posStepEnd.y);
    }
    m_objEffect.Add("Skip_su");
}

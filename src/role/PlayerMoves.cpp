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

// Follower.

void CPlayer::CreateFollower(int nLook) {
    CGameMap* pMap = GetMap();
    CInteractiveLayer* pLayer = pMap ? pMap->GetInteractiveLayer() : nullptr;
    if (!pLayer)
        return;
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
    pFollower->m_Info.posWorld = m_Info.posWorld;
    pFollower->m_Info.posStepStart = pFollower->m_Info.posStepEnd = m_Info.posWorld;
    pLayer->AddMapObj(pFollower);
    m_pFollower = pFollower;
}

// Queued server moves.

void CPlayer::ProcessQueuedMoves() {
    if (!TestViewBits(1) || IsMoving())
        return;
    if (!m_deqMove.empty()) {
        CommandInfo cmd = m_deqMove.front();
        m_deqMove.pop_front();
        if (m_Info.posCell.x == cmd.posTarget.x && m_Info.posCell.y == cmd.posTarget.y)
            return;
        if (GetMap() && FindPath(m_Info.posCell, cmd.posTarget, 20, 0) > 0) {
            SetCommand(&cmd, 0);
            m_bMovingByQueue = TRUE;
        }
        return;
    }
    if (m_bMovingByQueue) {
        CommandInfo cmd = MakeCommand(1);
        SetCommand(&cmd, 0);
        m_bMovingByQueue = FALSE;
    }
}

void CPlayer::ProcessIdleActions() {}

// Region effects and performances need the map's region records, which the
// map does not keep yet: without a region nothing plays.
void CPlayer::ProcessRegionEffects() {}

void CPlayer::ProcessRegionPerformance() {
    if (!IsPlayerId(m_Info.id) && !m_Info.bOwned)
        return;
    m_Info.nInRegion = 0;
}

// Escorts.

void CPlayer::SetEscort(OBJID idRole, int nRun, int nDistance, int nWalkLimit) {
    if (idRole == 0)
        return;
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
        CPlayer* pEscort = GetScriptStreamMgr()->GetScriptRole(entry.first);
        if (!pEscort)
            continue;
        const CEscort& escort = entry.second;
        const CMyPos posEscort = pEscort->m_Info.posCell;
        CMyPos posGoal = m_Info.posCell;
        for (int n = escort.nDistance; n >= 0; --n) {
            CMyPos posBehind{0, 0};
            GetCellBehind(posBehind.x, posBehind.y, n);
            if (pMap->GetCellBlock(posBehind.x, posBehind.y) != 1 && pMap->GetPathLength(posEscort, posBehind, 20) != 0) {
                posGoal = posBehind;
                break;
            }
        }
        if (pMap->IsOutOfRange(m_Info.posCell, posEscort)) {
            pEscort->SetCellPos(posGoal.x, posGoal.y);
            continue;
        }
        const int nDistance = pMap->GetDistance(posEscort.x, posEscort.y, m_Info.posCell.x, m_Info.posCell.y, 1);
        const int nEscortType = pEscort->GetCommand().iType;
        if (escort.nRun || nDistance > escort.nWalkLimit) {
            if (nEscortType == 3) {
                pEscort->SyncPos(FALSE);
                CommandInfo cmd = MakeCommand(4);
                cmd.posTarget = posGoal;
                pEscort->SetCommand(&cmd, 0);
            }
        } else if (nEscortType == 4) {
            pEscort->SyncPos(FALSE);
            const int nToGoal = pMap->GetDistance(posEscort.x, posEscort.y, posGoal.x, posGoal.y, 1);
            if (nToGoal == 1) {
                CommandInfo cmd = MakeCommand(17);
                cmd.nDir = pEscort->GetDirTo(posGoal.x, posGoal.y);
                pEscort->SetCommand(&cmd, 0);
            } else if (nToGoal >= 2) {
                CommandInfo cmd = MakeCommand(3);
                cmd.posTarget = posGoal;
                pEscort->SetCommand(&cmd, 0);
            }
        }
    }
}

// Companions.

CPlayer* CPlayer::GetCompanion(int nIndex) {
    if (nIndex < 0 || nIndex >= GetCompanionCount())
        return nullptr;
    CGamePlayerSet* pSet = GetPlayerSet();
    return pSet ? pSet->GetPlayer(m_vecCompanion[static_cast<size_t>(nIndex)], FALSE) : nullptr;
}

int CPlayer::FindCompanion(OBJID id) const {
    for (size_t i = 0; i < m_vecCompanion.size(); ++i)
        if (m_vecCompanion[i] == id)
            return 1 | (static_cast<int>(i) << 8);
    return 0;
}

void CPlayer::DropForeignCompanions() {
    CGamePlayerSet* pSet = GetPlayerSet();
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
            pPet->OnOwnerNotice(nA, nB);
    }
}

int CPlayer::GetHitTextKind(CRole* pAttacker, int nKind, const CHitRecord* pRecord) {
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
    if (isUserSide(pAttacker)) {
        if (isUserSide(this))
            return 5;
        return nKind == 1 ? 2 : nKind == 2 ? 3 : 1;
    }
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
    CHero* pHero = this == &g_objHero ? &g_objHero : nullptr;
    const DWORD dwProfession = pHero ? pHero->m_dwProfession : 0;
    const platform::data::CFlyingInfo* pInfo = pData ? pData->GetTable07()->Find(dwProfession, 3) : nullptr;
    if (!pInfo || pInfo->strEffect.empty())
        return;
    if (!m_pIRoleView->HasPartEffect(_VAR_PART60, pInfo->strEffect.c_str()))
        m_pIRoleView->AddPartEffect(_VAR_PART60, pInfo->strEffect.c_str());
}

// Moves by the server: a jump command, or at once while a jump plays.

void CPlayer::MoveTo(int nPosX, int nPosY, int nParam, BOOL bStopFirst) {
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
    m_nJumpCount = 1;
    m_nJumpBase = 0;
    SetCommand(&cmd, 0);
}

void CPlayer::JumpAtOnce(int nPosX, int nPosY, int nParam) {
    CGameMap* pMap = GetMap();
    m_nJumpBase = GetJumpHeight();
    ++m_nJumpCount;
    CommandInfo cmd = MakeCommand(5);
    cmd.posTarget = CMyPos{nPosX, nPosY};
    cmd.nData = nParam;
    cmd.dwTime = timeGetTime();
    cmd.nDir = GetDirTo(nPosX, nPosY);
    cmd.iStatus = _CMDSTATUS_RUNNING;
    m_Info.cmdProc = cmd;
    m_Info.dwActionStart = timeGetTime();
    m_Info.nFrameIndex = m_Info.nFrameAmount;
    if (pMap) {
        pMap->Cell2World(m_Info.posCell.x, m_Info.posCell.y, &m_Info.posStepStart.x, &m_Info.posStepStart.y);
        pMap->Cell2World(nPosX, nPosY, &m_Info.posStepEnd.x, &m_Info.posStepEnd.y);
    }
    m_objEffect.Add("Skip_su");
}

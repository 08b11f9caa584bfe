// A player's follower, queued server moves, idle actions of non-player
// characters, region effects and performances, script escorts and the
// flying-sword look.
#include <cstdlib>

#include "base/SharedHelpers.h"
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

void CPlayer::UpdateEscorts() {}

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

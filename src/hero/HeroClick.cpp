// The requests a click on the world makes of the hero: the gates the shell
// asks first and the jump, run, flight and mounted moves to a clicked cell.
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgHeroTask2031.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"

BOOL CHero::CheckBusyWithText(DWORD idText) {
    if (!IsAutoBusy() && !m_bMagicBusy) return FALSE;
    ShowRefusal(idText);
    return TRUE;
}

BOOL CHero::CheckStateWithText(DWORD idText) {
    if (!TestStatusBit(97) && !TestFlag(19)) return FALSE;
    ShowRefusal(idText);
    return TRUE;
}

BOOL CHero::CanMove() {
    if (!IsMoveLocked()) return TRUE;
    ShowRefusal(230302);
    return FALSE;
}

int CHero::JumpTo(int nPosX, int nPosY) {
    Jump(nPosX, nPosY);
    return 1;
}

// The run, the flight and the mounted move are the clicked walk of GoTo,
// whose own tests decide how the hero moves.
int CHero::RunTo(int nPosX, int nPosY) { return GoTo(nPosX, nPosY, 0); }

int CHero::FlyTo(int nPosX, int nPosY) { return GoTo(nPosX, nPosY, 0); }

int CHero::MountedGoTo(int nPosX, int nPosY) { return GoTo(nPosX, nPosY, 0); }

void CHero::TalkToNpc(OBJID idRole, int) {
    CMsgHeroTask2031 msg;
    if (msg.Create(CMsgHeroTask2031::ACTION_TALK, idRole, 0, 0)) msg.Send();
}

void CHero::RemoveMapRole(OBJID idRole) { SendTask2031(idRole); }

// Requests of the operate modes that no message carries yet: kept in the
// order made.

void CHero::FlowerRequest(OBJID idRole) { m_vecClickRequest.emplace_back(17, idRole); }

void CHero::StoneRequest(OBJID idRole) { m_vecClickRequest.emplace_back(31, idRole); }

void CHero::ActivateNpc(DWORD idNpc, int nParam) {
    if (TestStatusBit(118)) return;
    TalkToNpc(idNpc, 0);
    CPlayer* pNpc = ::GetPlayerSet().GetPlayer(idNpc, FALSE);
    if (!IsValidRolePtr(pNpc)) pNpc = nullptr;
    const int nKind = pNpc ? pNpc->m_Info.nRoleKind : 0;
    if (pNpc && !TestStatusBit65()) {
        if (nKind == 6)
            pNpc->PlayAction(pNpc->GetRoleData(57), pNpc->GetDir(), 0, 0);
        else
            pNpc->SetViewPart(26, 0);
    }
    SetInteractRoleId(idNpc, nParam);
    if (!pNpc || nKind == 16) return;
    // Only a look without markers turns to the hero.
    IRoleData* pData = RoleDataQuery();
    const platform::data::CNpcTypeInfo* pLook = pData ? pData->QueryInfo17(pNpc->m_Info.usLook) : nullptr;
    CGameMap* pMap = GetGameMap();
    if (!pLook || pLook->nValue0 != 0 || pLook->nValue1 != 0 || !pMap) return;
    const CMyPos from = pNpc->m_Info.posCell, to = m_Info.posCell;
    const int nDir = (pMap->GetDirection(from.x, from.y, to.x, to.y) + 1) % 8;
    if (nKind == 6)
        pNpc->SetDir(nDir);
    else
        pNpc->SetViewPart(13, nDir);
}


// The requests a click on the world makes of the hero: the gates the shell
// asks first and the jump, run, flight and mounted moves to a clicked cell.
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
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

// Requests of the operate modes: kept in the order made until the messages
// that carry them are built.
void CHero::Court(CRole* pRole) {
    if (pRole) m_vecClickRequest.emplace_back(11, pRole->GetRoleId());
}

void CHero::ApplyApprentice(OBJID idRole) { m_vecClickRequest.emplace_back(10, idRole); }

void CHero::TalkToNpc(OBJID idRole, int) { m_vecClickRequest.emplace_back(0, idRole); }

void CHero::ActivateNpc(DWORD idNpc, int nParam) {
    if (idNpc == 0) return;
    if (CGameMap* pMap = GetGameMap())
        if (CGamePlayerSet* pSet = pMap->GetPlayerSet())
            if (CPlayer* pNpc = pSet->GetPlayer(idNpc, FALSE)) SetDir(GetDirToRole(pNpc));
    TalkToNpc(idNpc, nParam);
}

void CHero::StackItems(CItem* pHeld, CItem* pTarget) {
    if (!pHeld || !pTarget) return;
    m_vecItemRequest.push_back({7, pHeld->GetID(), static_cast<int>(pTarget->GetID())});
}

void CHero::DelFriend(OBJID idRole, int) { m_vecClickRequest.emplace_back(13, idRole); }

void CHero::ApplyTrade(OBJID idRole) { m_vecClickRequest.emplace_back(5, idRole); }

void CHero::ApplyTutor(OBJID idRole) { m_vecClickRequest.emplace_back(9, idRole); }

void CHero::FlowerRequest(OBJID idRole) { m_vecClickRequest.emplace_back(17, idRole); }

void CHero::StoneRequest(OBJID idRole) { m_vecClickRequest.emplace_back(31, idRole); }

void CHero::SendInteract(int nAction, OBJID idTarget) { m_vecClickRequest.emplace_back(200 + nAction, idTarget); }

void CHero::SendTeamMsg(int nAction, OBJID idTarget) { m_vecClickRequest.emplace_back(300 + nAction, idTarget); }

void CHero::SendSynMsg(int nAction, OBJID idTarget) { m_vecClickRequest.emplace_back(400 + nAction, idTarget); }

void CHero::SendFamilyMsg(int nAction, OBJID idTarget) { m_vecClickRequest.emplace_back(500 + nAction, idTarget); }

void CHero::SendCombatMsg(OBJID idTarget) { m_vecClickRequest.emplace_back(600, idTarget); }

void CHero::SendPlayerRecordMsg(int nAction, OBJID idTarget) { m_vecClickRequest.emplace_back(700 + nAction, idTarget); }

void CHero::RemoveMapRole(OBJID idRole) { m_vecClickRequest.emplace_back(900, idRole); }

void CHero::AddContactPerson(const char* pszName) { m_vecNameRequest.emplace_back(8, pszName ? pszName : ""); }

void CHero::SendFriendQuery(const char* pszName) { m_vecNameRequest.emplace_back(43, pszName ? pszName : ""); }

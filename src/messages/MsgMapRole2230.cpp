/*
 * Fills the hero's request and applies received updates along two paths. A message with the hero's
 * own id at most queues a cell. A message for another player looks up the facility under that
 * player and sets a command of kind 36 on the role.
 */
#include "messages/MsgMapRole2230.h"

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

BOOL CMsgMapRole2230::Create(BYTE ucAction, DWORD dwData, DWORD dwData2) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, g_objHero.GetID());
    m_bufMsg[8] = static_cast<char>(ucAction);
    msgbuild::PutDword(m_bufMsg + 12, dwData);
    msgbuild::PutDword(m_bufMsg + 16, dwData2);
    // The buffer is only filled here; sending is left to the caller.
    return TRUE;
}

// The kind of the command a role gets while it uses a facility.
constexpr int kFacilityCommand = 36;

void CMsgMapRole2230::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID idRole = reader.U32(4);
    const BYTE ucAction = reader.U8(8);
    const int nPosX = static_cast<int>(reader.U32(12));
    const int nPosY = static_cast<int>(reader.U32(16));
    CHero& hero = g_objHero;
    if (idRole != 0 && idRole == hero.GetID()) {
        if (ucAction == 1) hero.m_posQueuedFacility = CMyPos{nPosX, nPosY};
        // Returns for every action, so the hero never gets the command below.
        return;
    }
    CPlayer* pRole = idRole ? GetPlayerSet().GetPlayer(idRole, FALSE) : nullptr;
    CGameMap* pMap = GetGameMap();
    IClientDataMgr* pData = QueryClientDataMgr();
    if (!pRole || !pMap || !pData) return;
    CMyPos posCell{0, 0};
    // The facility is searched at the cell where the role stands now; the cell in the message only
    // becomes the command's target.
    pRole->GetPos(posCell);
    const platform::data::CFacilityInfo* pFacility =
        pData->GetFacilityTable()->Find(pMap->GetFacilityAt(posCell.x, posCell.y));
    if (!pFacility) return;
    CommandInfo cmd = MakeCommand(kFacilityCommand);
    cmd.posTarget = CMyPos{nPosX, nPosY};
    cmd.dwTime = timeGetTime();
    pRole->SetCommand(&cmd, 0);
    pRole->m_nFacilityValue = pFacility->nValue1;
}

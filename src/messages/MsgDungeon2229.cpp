/*
 * Stores a received mission state and posts the window command that belongs to it, if there is
 * one.
 */
#include "messages/MsgDungeon2229.h"

#include "base/PostCmd.h"
#include "messages/MsgReader.h"
#include "views/MissionManager.h"

void CMsgDungeon2229::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const BYTE ucState = reader.U8(4);
    CMissionManager* pMgr = GetMissionManager();
    if (ucState != 0) pMgr->SetState(ucState);
    static const struct {
        BYTE ucState;
        DWORD dwCmd;
    } kStateCmd[] = {{2, 3831}, {3, 3812}, {5, 3618}, {6, 3620}};
    for (const auto& row : kStateCmd)
        if (row.ucState == ucState) PostCmd(row.dwCmd, 0);
    // State 0 also clears the teleport data, although it is not stored above.
    if (ucState != 1) pMgr->SetTeleport(0, 0, 0);
}

/*
 * Builds the message to a task giver and handles its answers. Process takes a leaving character
 * out of the client or shows a preview or the task window; other actions, talking included, are
 * ignored on receipt.
 */
#include "messages/MsgHeroTask2031.h"

#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/CombatRegionSet.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "role/GamePlayerSet.h"

BOOL CMsgHeroTask2031::Create(WORD usAction, OBJID idNpc, DWORD dwData, WORD usSubCode) {
    std::memset(m_bufMsg, 0, sizeof m_bufMsg);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, idNpc);
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    msgbuild::PutWord(m_bufMsg + 12, usAction);
    msgbuild::PutWord(m_bufMsg + 14, usSubCode);
    return TRUE;
}

void CMsgHeroTask2031::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID idNpc = reader.U32(4);
    const DWORD dwData = reader.U32(8);
    const WORD usAction = reader.U16(12);
    CHero& hero = g_objHero;
    switch (usAction) {
        case ACTION_LEAVE:
        case ACTION_LEAVE2:
            // An id found in the combat region set is finished with here: no player is deleted and
            // no command is posted.
            if (GetCombatRegionSet().Remove(idNpc)) return;
            GetPlayerSet().DelPlayer(idNpc, TRUE, FALSE);
            // The partner test comes first, so data 1 is posted only when the one leaving is not
            // the current partner and the data names the hero.
            if (hero.m_idCurrentPartner == idNpc && idNpc != hero.GetID())
                PostCmd(1128, 0);
            else if (dwData == hero.GetID())
                PostCmd(1128, 1);
            break;
        case ACTION_PREVIEW:
            if (reader.U16(14) == SUBCODE_TASK_WINDOW)
                PostCmd(1066, 0);
            else
                hero.ShowPreviewRole(dwData, 1);
            break;
        default:
            break;
    }
}

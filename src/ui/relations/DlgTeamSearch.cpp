#include "ui/relations/DlgTeamSearch.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "messages/MsgTeam.h"
#include "social/TeamRecruitManager.h"

namespace {

void TeamBoardText(DWORD idText) { g_objChatMsgManager.AddMsg(GameText(idText), 2005, 0xff0000, 0, 0, 0); }

BOOL SendTeamBoardAction(OBJID idRole, WORD usAction) {
    CMsgTeam msg;
    return msg.Create(idRole, usAction) && msg.Send();
}

}  // namespace

BOOL CDlgTeamSearch::OnApply(int nRow) {
    const CTeamRecruit* pRecruit = GetTeamRecruitManager()->GetRecruitByIndex(m_nPage * ROWS_PER_PAGE + nRow);
    if (!pRecruit) return FALSE;
    if (g_objHero.GetTeamMemberAmount() > 0) {
        TeamBoardText(127357);
        PostCmd(1456, 0);
        return FALSE;
    }
    return SendTeamBoardAction(pRecruit->idRole, TEAMACT_BOARDAPPLY);
}

BOOL CDlgTeamInviteList::OnInvite(int nRow) {
    const CTeamApply* pApply = GetTeamRecruitManager()->GetApplyByIndex(m_nPage * ROWS_PER_PAGE + nRow);
    if (!pApply) return FALSE;
    if (g_objHero.GetTeamMemberAmount() == 0) {
        TeamBoardText(127358);
        PostCmd(1457, 0);
        return FALSE;
    }
    return SendTeamBoardAction(pApply->idRole, TEAMACT_BOARDINVITE);
}


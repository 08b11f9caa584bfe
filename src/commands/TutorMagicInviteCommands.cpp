// Commands of the second dispatcher for the tutor's contribution counter
// (3918), the creatures called out again after an avatar returns (3950), the
// magic kept until a throw ends (3967), the journal's mercenary detail
// (3968), the player card's mark (3969), the reset of the invitations (4030)
// and the cultivation trigger that waited for the hero (4045).
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "shell/MyShellDlg.h"
#include "social/InvitationList.h"
#include "social/Tutor.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/relations/DlgPendingInviteList.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "ui/tasks/TaskDialogs.h"

namespace {

constexpr DWORD kTextContribution = 290047;

void OnTutorContribution(CMyShellDlg&, DWORD) {
    ITutor* pTutor = GetTutor();
    const DWORD dwCounter = pTutor ? pTutor->GetTimeCounter() : 0;
    const float fShown = static_cast<float>(dwCounter) * (1.0f / 6000.0f);
    char szText[260] = "";
    cmdreply::Format(szText, sizeof szText, kTextContribution, {static_cast<double>(fShown)});
    ShowMsgBox(szText);
}

void OnAvatarReturned(CMyShellDlg&, DWORD) { g_objHero.CallOutRememberedPets(); }

void OnThrowEnded(CMyShellDlg& dlg, DWORD) {
    g_objHero.EndMagicBusy();
    const CHero::CPendingMagic pending = g_objHero.GetPendingMagic();
    if (pending.nSet == 0 || pending.nType == -1) return;
    g_objHero.SetPendingMagic(0, -1, 0, 0, 0);
    dlg.UseMagic(static_cast<DWORD>(pending.nType), pending.nValue1, pending.nValue2, pending.nValue3, FALSE);
}

void OnMercenaryDetail(CMyShellDlg&, DWORD) {
    CDlgTaskJournal& journal = GetDlgTaskJournal();
    if (journal.IsWindowVisible()) journal.RefreshTrace();
}

void OnCardMark(CMyShellDlg&, DWORD dwData) {
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    if (pChater && dwData <= 1) pChater->SetCardMark(static_cast<int>(dwData));
}

// Every invitation mark goes: the prompts close and no relation stays picked.
void OnInvitationsReset(CMyShellDlg&, DWORD) {
    cmdreply::HideIfShown(GetDlgGoNowPrompt());
    cmdreply::HideIfShown(GetDlgPendingInviteTip());
    cmdreply::HideIfShown(GetDlgPendingInviteList());
    GetDlgLightDirection().EnableWindow(FALSE);
    g_objHero.ClearFriendInviteMarks(0, true);
    g_objHero.ClearFriendInviteMarks(1, true);
    g_objHero.ClearContactInviteMarks(true);
    g_objHero.ClearFamilyInviteMarks(true);
    if (ITutor* pTutor = GetTutor()) {
        pTutor->ResetKind4Member(TRUE);
        pTutor->ClearSectMarks(TRUE);
    }
    if (CInvitationList* pList = GetInvitationList()) pList->ClearGroups();
}

void OnCultivationTrigger(CMyShellDlg&, DWORD) { g_objHero.ExecXiuzhenTrigger(&g_objHero); }

}  // namespace

void RegisterTutorMagicInviteCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {3918, OnTutorContribution}, {3950, OnAvatarReturned},    {3967, OnThrowEnded},
        {3968, OnMercenaryDetail},   {3969, OnCardMark},          {4030, OnInvitationsReset},
        {4045, OnCultivationTrigger},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
}

// The small prompts' commands: the emote picker with pages opened and
// closed at a place by the chat insert window (665), the emote chosen in it
// or in the emote selector going into the chat bar's or the chat insert
// window's input (171), the sacrifice request (1472), the notice with its
// way to the settings (223), and the paired action's invitation, answer and
// end (1969, 806, 1971, 807, 809).
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgMessageRecord.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/SystemDialogs.h"

namespace {

// 665: data 0, or a screen place with the left in the high and the top in the low 16 bits.
void OnPageBarToggle(CMyShellDlg& dlg, DWORD dwData) {
    CDlgEmoteSelect& selector = GetDlgEmoteSelect();
    if (selector.IsWindowVisible()) {
        selector.ShowWindow(SW_HIDE);
        return;
    }
    cmdreply::HideIfShown(GetDlgMessageRecord());
    cmdreply::HideIfShown(GetDlgItemBag());
    CDlgPageBar& bar = GetDlgPageBar();
    if (bar.IsWindowVisible()) {
        bar.ShowWindow(SW_HIDE);
        return;
    }
    bar.ShowWindow(SW_SHOW);
    if (static_cast<int>(dwData) > 0) {
        cmdreply::MoveToPackedPoint(bar, dlg, dwData);
    }
    bar.SetMode(CDlgPageBar::MODE_CHAT_INSERT);
}

void InsertEmoteFor(int nMode, int nEmote) {
    if (nMode == CDlgPageBar::MODE_CHAT_BAR) GetDlgChatBar().InsertFace(nEmote);
    if (nMode == CDlgPageBar::MODE_CHAT_INSERT) GetDlgChatInsert().InsertFace(nEmote);
}

// 171: the chosen emote to whoever opened the picker shown.
void OnEmoteChosen(CMyShellDlg&, DWORD dwEmote) {
    const int nEmote = static_cast<int>(dwEmote);
    CDlgEmoteSelect& selector = GetDlgEmoteSelect();
    if (selector.IsWindowVisible()) {
        InsertEmoteFor(selector.GetMode(), nEmote);
        return;
    }
    CDlgPageBar& bar = GetDlgPageBar();
    if (!bar.IsWindowVisible()) return;
    InsertEmoteFor(bar.GetMode(), nEmote);
    bar.ShowWindow(SW_HIDE);
}

// 1472: the server's sacrifice request, for the 20-star progress with its gain under way.
void OnSacrificeRequest(CMyShellDlg&, DWORD) {
    CDlgSacrificeRequest& request = GetDlgSacrificeRequest();
    if (request.IsWindowVisible()) return;
    request.ShowWindow(SW_SHOW);
    request.Show(GetDlgStarProgressReward().GetProgress20(TRUE));
}

// 223: 1 shows the notice, 2 opens the system menu on its settings page.
void OnModifyNotice(CMyShellDlg&, DWORD dwData) {
    if (dwData == CDlgOkModifyHelp::NOTICE_SHOW) GetDlgOkModifyHelp().ShowWindow(SW_SHOW);
    if (dwData == CDlgOkModifyHelp::NOTICE_MODIFY) GetDlgMain().OpenSetupPage();
}

// 806: 1 accepts the pending invitation (a refusal of the manager is told in
// a message box), anything else refuses it.
void OnPairInvitationAnswer(CMyShellDlg&, DWORD dwData) {
    const bool bAccept = dwData == CDlgThreeLinePrompt::ANSWER_ACCEPT;
    char szText[256] = "";
    const BOOL bDone = GetPairActionManager()->AnswerInvitation(szText, sizeof szText, bAccept ? 0 : 1);
    if (bAccept && !bDone && szText[0]) ShowMsgBox(szText);
}

// 1969: 1 asks the hero about the pending invitation (the scripted mode
// accepts it at once), anything else closes the question.
void OnPairInvitation(CMyShellDlg& dlg, DWORD dwData) {
    CDlgThreeLinePrompt& prompt = GetDlgThreeLinePrompt();
    if (dwData != 1) {
        prompt.ShowWindow(SW_HIDE);
        return;
    }
    CPairActionManager* pPair = GetPairActionManager();
    if (pPair->IsMode(1)) {
        OnPairInvitationAnswer(dlg, CDlgThreeLinePrompt::ANSWER_ACCEPT);
        return;
    }
    if (g_objHero.TestFlag(3)) return;
    OBJID idInviter = 0;
    int nKind = 0;
    pPair->GetInvitation(&idInviter, &nKind);
    prompt.Show(idInviter, nKind);
}

// 1971: 1 shows the end-action window in place of the invitation, anything
// else hides it.
void OnPairUnderWay(CMyShellDlg&, DWORD dwData) {
    CDlgEndAction& end = GetDlgEndAction();
    if (dwData != 1) {
        end.ShowWindow(SW_HIDE);
        return;
    }
    end.ShowWindow(SW_SHOW);
    cmdreply::HideIfShown(GetDlgThreeLinePrompt());
}

// 807: the current paired action is called off; 809 also hides its window.
void OnPairCancel(CMyShellDlg&, DWORD) { GetPairActionManager()->Cancel(); }
void OnPairCancelFromWindow(CMyShellDlg& dlg, DWORD dwData) {
    cmdreply::HideIfShown(GetDlgEndAction());
    OnPairCancel(dlg, dwData);
}

}  // namespace

void RegisterSmallPromptCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgPageBar::CMD_EMOTE_CHOSEN, OnEmoteChosen);
    table.SetBody(CMD_STAGE_MYMESSAGE, 665, OnPageBarToggle);
    table.SetBody(CMD_STAGE_DISPATCH2, 1472, OnSacrificeRequest);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgOkModifyHelp::CMD_NOTICE, OnModifyNotice);
    table.SetBody(CMD_STAGE_MYMESSAGE2, CDlgThreeLinePrompt::CMD_ANSWER, OnPairInvitationAnswer);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 807, OnPairCancel);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 809, OnPairCancelFromWindow);
    table.SetBody(CMD_STAGE_DISPATCH2, 1969, OnPairInvitation);
    table.SetBody(CMD_STAGE_DISPATCH2, 1971, OnPairUnderWay);
}

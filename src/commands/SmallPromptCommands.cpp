// The small prompts' commands: the emote picker with pages opened and
// closed at a place by the chat insert window (665), the emote chosen in it
// or in the emote selector going into the chat bar's or the chat insert
// window's input (171), and the sacrifice request (1472).
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "shell/MyShellDlg.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgMessageRecord.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/trade/DlgItemBag.h"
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

// 1472: the server's sacrifice request, for the stars gathered.
void OnSacrificeRequest(CMyShellDlg&, DWORD) {
    CDlgSacrificeRequest& request = GetDlgSacrificeRequest();
    if (request.IsWindowVisible()) return;
    request.ShowWindow(SW_SHOW);
    request.Show(GetDlgStarProgressReward().GetTotal(TRUE));
}

}  // namespace

void RegisterSmallPromptCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgPageBar::CMD_EMOTE_CHOSEN, OnEmoteChosen);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 665, OnPageBarToggle);
    table.SetBody(CMD_STAGE_DISPATCH2, 1472, OnSacrificeRequest);
}

// Small commands of the main window's message handler: the chat input's focus
// (10), the repair mode (31), the typed box 7 (36), the message record (37,
// 38), the panel slots the bag and its neighbours leave (40, 41), the
// kick-out question box of type 9 (56), the guild confirmation of kind 100050
// (59), the friend panel (73) and the screen mode switch (74); the friend
// accepted (50), the kick-out question (55), money dropped (65), the web
// pop-up (68), an experience ball given to a creature (79) and the title
// bar's drag mode (82), the creature window's first page (81) and the bag
// closed beside its neighbour (84).
#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatRecordStore.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "platform/core/Shell.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgMessageRecord.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr int kTypedBoxKickOut = 9;
constexpr int kTypedBox7 = 7;
constexpr int kConfirmGuild = 100050;
constexpr int kModeRepair = 14;
constexpr DWORD kCmdShellButton = 191, kButtonRepair = 198;
constexpr int kConfirmTypeBag = 49;

void OnAcceptFriend(CMyShellDlg&, DWORD idRole) { g_objHero.AcceptFriend(idRole, 0); }

void OnKickOutQuestion(CMyShellDlg&, DWORD) {
    char szText[256] = "";
    SafeStrCopy(szText, sizeof szText, GameText(160289));
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound("sound/10101.wav");
    CMyData data;
    data["bShowKickOutCFM"].SetInt(1);
    PostConfirmBox(data, szText, 100051);
}

void OnDropMoney(CMyShellDlg&, DWORD dwAmount) {
    if (dwAmount == 0) return;
    CMyPos pos{0, 0};
    g_objHero.GetPos(&pos);
    g_objHero.DropMoney(dwAmount, pos.x, pos.y);
}

// 68 (a link button's index): the web pop-up on the layout's address under it.
void OnWebPopup(CMyShellDlg& dlg, DWORD dwData) { dlg.OpenWebPopup(static_cast<int>(dwData), 1, nullptr); }

void OnExpBallOnCreature(CMyShellDlg& dlg, DWORD idCreatureItem) { dlg.UseExpBallOnPet(idCreatureItem); }

// 82: the title bar drags the frame with it while the mode is on.
void OnDragMode(CMyShellDlg& dlg, DWORD) {
    dlg.m_bDragging = !dlg.m_bDragging;
    if (dlg.GetSafeHwnd()) {
        if (dlg.m_bDragging)
            dlg.SetTimer(CMyShellDlg::TIMER_DRAG, 100);
        else
            dlg.KillTimer(CMyShellDlg::TIMER_DRAG);
    }
    if (CWnd* pFrame = dlg.GetParent()) pFrame->GetWindowRect(&dlg.m_rcFrame);
}

void OnCreaturePage(CMyShellDlg&, DWORD) { GetDlgMain().ShowBestionMain(1, FALSE); }

void OnBagBesideClosed(CMyShellDlg&, DWORD) {
    GetDlgMain().SetPanelKind(2, -1);
    CDlgItemBag& bag = GetDlgItemBag();
    cmdreply::HideIfShown(bag);
    bag.RefreshGridEffects();
}

void OnFocusChat(CMyShellDlg&, DWORD) { GetDlgMain().FocusChatInput(); }

// 31: the repair mode on, or off again through the main bar's button.
void OnRepairMode(CMyShellDlg& dlg, DWORD) {
    if (dlg.GetOperateMode() == kModeRepair) {
        cmdreply::PostToSelf(kCmdShellButton, kButtonRepair);
        dlg.SetOperateMode(0);
        return;
    }
    cmdreply::SystemLine(10065);
    dlg.SetOperateMode(kModeRepair);
}

void OnTypedBox7(CMyShellDlg&, DWORD) { cmdreply::ShowTypedBox(kTypedBox7, ""); }

// 37: the message record toggles; channels 2001 and 2110 open on their store.
void OnMessageRecord(CMyShellDlg&, DWORD dwChannel) {
    CDlgMessageRecord& record = GetDlgMessageRecord();
    if (record.IsWindowVisible()) {
        record.ShowWindow(SW_HIDE);
        return;
    }
    cmdreply::HideIfShown(GetDlgEmoteSelect());
    GetDlgSystemMenu().ShowWindow(SW_HIDE);
    record.ShowWindow(SW_SHOW);
    if (dwChannel != 2001 && dwChannel != 2110) return;
    IChatRecordStore* pStore = GetChatRecordStore();
    const std::string strName = pStore ? pStore->GetTargetName() : std::string();
    record.ShowPerson(strName.c_str());
}

void OnMessageRecordClosed(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgMessageRecord()); }

// 40: the bag's neighbour in slot 2 closed: the bag and its question go too.
void OnSlotTwoClosed(CMyShellDlg&, DWORD) {
    GetDlgMain().SetPanelKind(2, -1);
    cmdreply::HideIfShown(GetDlgItemBag());
    CDlgConfirm& box = GetDlgConfirm();
    if (box.IsWindowVisible() && box.GetConfirmType() == kConfirmTypeBag) box.ShowWindow(SW_HIDE);
}

void OnSlotZeroClosed(CMyShellDlg&, DWORD) { GetDlgMain().SetPanelKind(0, -1); }

void OnTypedBox9(CMyShellDlg&, DWORD) { cmdreply::ShowTypedBox(kTypedBoxKickOut, ""); }

void OnGuildConfirm(CMyShellDlg&, DWORD) {
    CMyData data;
    PostConfirmBox(data, "", kConfirmGuild);
}

void OnFriendPanel(CMyShellDlg&, DWORD) { GetDlgFriendPanel().ShowWindow(SW_SHOW); }

void OnScreenMode(CMyShellDlg& dlg, DWORD dwData) {
    if (static_cast<int>(dwData) != dlg.m_nScreenMode) dlg.ScreenModeSwitch(static_cast<BYTE>(dwData), FALSE);
}

}  // namespace

void RegisterHandlerShortcutCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 10, OnFocusChat);
    table.SetBody(CMD_STAGE_MYMESSAGE, 31, OnRepairMode);
    table.SetBody(CMD_STAGE_MYMESSAGE, 36, OnTypedBox7);
    table.SetBody(CMD_STAGE_MYMESSAGE, 37, OnMessageRecord);
    table.SetBody(CMD_STAGE_MYMESSAGE, 38, OnMessageRecordClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 40, OnSlotTwoClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 41, OnSlotZeroClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 50, OnAcceptFriend);
    table.SetBody(CMD_STAGE_MYMESSAGE, 55, OnKickOutQuestion);
    table.SetBody(CMD_STAGE_MYMESSAGE, 56, OnTypedBox9);
    table.SetBody(CMD_STAGE_MYMESSAGE, 59, OnGuildConfirm);
    table.SetBody(CMD_STAGE_MYMESSAGE, 65, OnDropMoney);
    table.SetBody(CMD_STAGE_MYMESSAGE, 68, OnWebPopup);
    table.SetBody(CMD_STAGE_MYMESSAGE, 73, OnFriendPanel);
    table.SetBody(CMD_STAGE_MYMESSAGE, 74, OnScreenMode);
    table.SetBody(CMD_STAGE_MYMESSAGE, 79, OnExpBallOnCreature);
    table.SetBody(CMD_STAGE_MYMESSAGE, 81, OnCreaturePage);
    table.SetBody(CMD_STAGE_MYMESSAGE, 82, OnDragMode);
    table.SetBody(CMD_STAGE_MYMESSAGE, 84, OnBagBesideClosed);
}

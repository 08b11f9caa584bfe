// Small commands of the main window's message handler: the chat input's focus
// (10), the repair mode (31), the typed box 7 (36), the message record (37,
// 38), the panel slots the bag and its neighbours leave (40, 41), the
// kick-out question box of type 9 (56), the guild confirmation of kind 100050
// (59), the friend panel (73) and the screen mode switch (74).
#include "base/MyData.h"
#include "chat/ChatRecordStore.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "shell/MyShellDlg.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgMessageRecord.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/DlgSystemMenu.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr int kTypedBoxKickOut = 9;
constexpr int kTypedBox7 = 7;
constexpr int kConfirmGuild = 100050;
constexpr int kModeRepair = 14;
constexpr DWORD kCmdShellButton = 191, kButtonRepair = 198;
constexpr int kConfirmTypeBag = 49;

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
    record.SetSource(strName.c_str(), static_cast<int>(dwChannel), dwChannel == 2001 ? 3 : 4);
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
    table.SetBody(CMD_STAGE_MYMESSAGE, 56, OnTypedBox9);
    table.SetBody(CMD_STAGE_MYMESSAGE, 59, OnGuildConfirm);
    table.SetBody(CMD_STAGE_MYMESSAGE, 73, OnFriendPanel);
    table.SetBody(CMD_STAGE_MYMESSAGE, 74, OnScreenMode);
}

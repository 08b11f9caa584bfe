// One-step commands of the message handler between 100 and 199: the item-pick
// mode (108), the questions of kinds
// 100054, 100028, 100008 and 100022 (131, 177, 181, 185), the friend panel and
// the talk window put away (121, 168), the main panel's empty operation (140),
// the mini map (141), the dice-table list (118, 122) and the repair windows
// closed with the bag (189, 190).
#include "base/MyData.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/TradeDialogs.h"

namespace {

constexpr int kModePickItem = 17;
constexpr DWORD kCmdItemsChanged = 1003;

void PlayAskSound() {
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound("sound/10101.wav");
}

void OnPickItemMode(CMyShellDlg& dlg, DWORD) { dlg.SetOperateMode(kModePickItem); }
void OnHideFriendPanel(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgFriendPanel()); }
void OnAsk100054(CMyShellDlg&, DWORD) { ShowConfirmBoxEx("", 100054); }
void OnNothing(CMyShellDlg&, DWORD) {}
void OnToggleMiniMap(CMyShellDlg& dlg, DWORD) { dlg.ToggleMiniMap(); }
void OnHideNpcTalk(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgNpcTalk()); }

// 177: the question about the hero's own role.
void OnAskAboutHero(CMyShellDlg&, DWORD) {
    PlayAskSound();
    CMyData data;
    data["targetIDCFM"].SetInt(static_cast<int>(g_objHero.GetID()));
    PostConfirmBox(data, "", 100028);
}

void OnToggleCasinoList(CMyShellDlg&, DWORD) {
    CDlgCasinoList& list = GetDlgCasinoList();
    list.ShowWindow(list.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}
void OnHideCasinoList(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgCasinoList()); }
void OnSpecialRepairClosed(CMyShellDlg&, DWORD) {
    GetDlgSpecialRepair().ShowWindow(SW_HIDE);
    GetDlgItemBag().ShowWindow(SW_HIDE);
}
void OnMarketRepairClosed(CMyShellDlg&, DWORD) {
    GetDlgMarketRepair().ShowWindow(SW_HIDE);
    GetDlgItemBag().ShowWindow(SW_HIDE);
}

void OnAsk100008(CMyShellDlg&, DWORD) {
    PlayAskSound();
    ShowConfirmBoxEx("", 100008);
}

// 185 with 10: the question whose cancel refreshes the items.
void OnAsk100022(CMyShellDlg&, DWORD dwData) {
    if (dwData == 10) ShowConfirmBoxEx("", 100022, 0, kCmdItemsChanged, 0);
}

}  // namespace

void RegisterHandlerOneStepCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {{108, OnPickItemMode},  {121, OnHideFriendPanel}, {131, OnAsk100054},
                   {140, OnNothing},       {141, OnToggleMiniMap}, {168, OnHideNpcTalk},     {177, OnAskAboutHero},
                   {181, OnAsk100008},     {185, OnAsk100022},     {118, OnToggleCasinoList},
                   {122, OnHideCasinoList}, {189, OnSpecialRepairClosed}, {190, OnMarketRepairClosed}};
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}

// One-step commands of the message handler between 100 and 199: the item-pick
// mode (108), the questions of kinds
// 100054, 100028, 100008 and 100022 (131, 177, 181, 185), the friend panel and
// the talk window put away (121, 168), the main panel's empty operation (140),
// the mini map (141), the dice-table list (118, 122) and the repair windows
// closed with the bag (189, 190); the equipment view mode (109), selling,
// using and splitting an item (110, 111, 136), the map's name display (114),
// sitting at and leaving a dice table (116, 117), the title bar's picture
// (124), the pinned information (125), the help page (126), a talker named in
// a notice as the private target (128), the tutor queries that post no
// window (148, 149) and the equipment view's check box (186).
#include "base/MyData.h"
#include "base/GameTextFormat.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellApp.h"
#include "social/Tutor.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/DlgBestionMain.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/SystemDialogs.h"
#include "ui/system/DlgEmoneyCardWeb.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSpecialRepair.h"
#include "ui/trade/TradeDialogs.h"

namespace {

constexpr int kModePickItem = 17, kModeViewEquip = 18;
constexpr DWORD kCmdItemsChanged = 1003;
constexpr DWORD kTextHelpPage = 10367;
constexpr int kPrivateChannel = 5002;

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

// 109: the equipment view mode, or off again.
void OnViewEquipMode(CMyShellDlg& dlg, DWORD) {
    if (dlg.GetOperateMode() == kModeViewEquip) return dlg.SetOperateMode(0);
    dlg.SetOperateMode(kModeViewEquip);
    cmdreply::HideIfShown(GetDlgViewEquip());
    CDlgBestionMain& creatures = GetDlgBestionMain();
    if (creatures.IsWindowVisible() && creatures.GetSource() == 1) creatures.ShowWindow(SW_HIDE);
}

void OnSellItem(CMyShellDlg&, DWORD idItem) {
    if (g_objHero.FindItem(idItem, false)) g_objHero.SellItem(idItem);
}

// 111: a refused use refreshes the items at once.
void OnUseItem(CMyShellDlg& dlg, DWORD idItem) {
    if (!g_objHero.FindItem(idItem, false)) return;
    if (g_objHero.UseItem(idItem, 0) == 0) dlg.WindowProc(WM_MY_MESSAGE, kCmdItemsChanged, 0);
}

void OnMapNameDisplay(CMyShellDlg& dlg, DWORD dwFlag) { dlg.m_bShowItemName = dwFlag != 0; }
void OnJoinDiceTable(CMyShellDlg&, DWORD idTable) { g_objHero.GetCasino().JoinTable(idTable, TRUE); }
void OnLeaveDiceTable(CMyShellDlg&, DWORD) { g_objHero.GetCasino().LeaveTable(TRUE); }
void OnTitleBarPicture(CMyShellDlg& dlg, DWORD dwFlag) { dlg.m_dlgTitleBar.SetBackBitmap(static_cast<int>(dwFlag)); }
void OnPinnedInfo(CMyShellDlg& dlg, DWORD) { dlg.TogglePinnedInfo(); }

// 126: the help page, an http or https address only.
void OnHelpPage(CMyShellDlg&, DWORD) {
    const char* pszAddress = GameText(kTextHelpPage);
    if (pszAddress && *pszAddress) OpenWebPage(pszAddress);
}

void OnNoticeTalkerTarget(CMyShellDlg&, DWORD dwIndex) {
    const char* pszName = g_objHero.GetNoticeName(static_cast<int>(dwIndex));
    if (!pszName) return;
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetTargetText(pszName);
    bar.SetChannel(kPrivateChannel);
    bar.SetInputFocused(TRUE);
}

// 136: the item id in the low word, the amount in the high word.
void OnSplitItem(CMyShellDlg&, DWORD dwData) {
    g_objHero.SplitItem(dwData & 0xFFFF, static_cast<int>(dwData >> 16));
}

void OnSilentTutorList(CMyShellDlg&, DWORD) {
    g_objHero.m_bTutorQuerySilent = 1;
    if (ITutor* pTutor = GetTutor()) pTutor->SendAction9602();
}
void OnSilentStudentList(CMyShellDlg&, DWORD) {
    g_objHero.m_bTutorQuerySilent = 1;
    if (ITutor* pTutor = GetTutor()) pTutor->SendAction9601();
}

void OnViewEquipUncheck(CMyShellDlg&, DWORD) { GetDlgViewEquip().SetBoxChecked(FALSE); }

void OnEmoneyCardWeb(CMyShellDlg&, DWORD) {
    CDlgEmoneyCardWeb& card = GetDlgEmoneyCardWeb();
    if (!card.IsWindowVisible()) card.Open();
}

// Ids of the block that return at once, so that no later stage takes them.
constexpr DWORD kEmptyIds[] = {112, 113, 115, 123, 127, 134, 137, 138, 139, 145};

}  // namespace

void RegisterHandlerOneStepCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {{108, OnPickItemMode},  {121, OnHideFriendPanel}, {131, OnAsk100054},
                   {140, OnNothing},       {141, OnToggleMiniMap}, {168, OnHideNpcTalk},     {177, OnAskAboutHero},
                   {181, OnAsk100008},     {185, OnAsk100022},     {118, OnToggleCasinoList},
                   {122, OnHideCasinoList}, {189, OnSpecialRepairClosed}, {190, OnMarketRepairClosed},
                   {109, OnViewEquipMode},  {110, OnSellItem},          {111, OnUseItem},
                   {114, OnMapNameDisplay}, {116, OnJoinDiceTable},     {117, OnLeaveDiceTable},
                   {124, OnTitleBarPicture}, {125, OnPinnedInfo},       {126, OnHelpPage},
                   {128, OnNoticeTalkerTarget}, {136, OnSplitItem},     {148, OnSilentTutorList},
                   {149, OnSilentStudentList}, {186, OnViewEquipUncheck}, {106, OnEmoneyCardWeb}};
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
    for (DWORD dwId : kEmptyIds) table.SetBody(CMD_STAGE_MYMESSAGE, dwId, NoCommandBody);
}

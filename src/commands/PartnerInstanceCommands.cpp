// Commands of the second dispatcher for the exchange partner's record
// requests and its creature and egg views, the instance invitations and
// their timer, the magic-confirm requests, the friend list's chat target, the
// store places a VIP level gives and a few plain windows.
#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "hero/LuckTerraMgr.h"
#include "gui/KvButton.h"
#include "map/GameMap.h"
#include "shell/MyShellDlg.h"
#include "social/FriendInfo.h"
#include "platform/data/ClientData.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/character/DlgNameDelList.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgContentConfirm.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgLuckAreaControl.h"
#include "ui/relations/DlgFriendList.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "views/HeroDepot.h"

namespace partner_instance_cmds {

constexpr DWORD kCmdMessageBox = 1197;
constexpr DWORD kCmdPartnerPrompt = 4212;
constexpr int kChannelKeep = 5000;
constexpr int kChannelFriend = 5002;
constexpr int kBroadcastRelations = 6;

// --- the exchange partner -----------------------------------------------------------------

// The creature (side 0) and the egg (side 1) the hero picked for the partner.
DWORD PickedCreature() { return static_cast<DWORD>(GetDlgMain().GetOpenDepotId(0)); }
DWORD PickedEgg() { return static_cast<DWORD>(GetDlgMain().GetOpenDepotId(1)); }

// The partner takes an item: an egg needs room in its creature list, an item
// room in its egg list.
void OnPartnerTakes(CMyShellDlg&, DWORD dwItem) {
    CHeroDepot& depot = g_objHero.GetDepot();
    const DWORD a = PickedCreature(), b = PickedEgg();
    if (b == 0 ? depot.IsPackageBFull() : depot.IsFull()) {
        PostCmd(kCmdPartnerPrompt, b == 0 ? 8 : 10);
        return;
    }
    depot.Move(2, dwItem, depot.GetPartnerId(), 1, a, b);
}

// The hero takes an item from the partner: without the picked creature (4220)
// or egg (752) it needs room in the hero's bag, with it a free creature place;
// each refusal has its own text.
void HeroTakes(DWORD dwItem, BOOL bByEgg, DWORD idBagFull, DWORD idPlacesFull) {
    CHeroDepot& depot = g_objHero.GetDepot();
    const DWORD a = PickedCreature(), b = PickedEgg();
    const BOOL bPicked = (bByEgg ? b : a) != 0;
    if (!bPicked && g_objHero.GetPackageAmount(1) >= g_objHero.GetPackageCapacity(1)) {
        PostCmd(kCmdMessageBox, idBagFull);
        return;
    }
    if (bPicked && g_objHero.GetItemAmountIn(2) >= static_cast<int>(g_objHero.GetStorageCapacity())) {
        PostCmd(kCmdMessageBox, idPlacesFull);
        return;
    }
    depot.Move(2, dwItem, depot.GetPartnerId(), 0, a, b);
}
void OnHeroTakes(CMyShellDlg&, DWORD dwItem) { HeroTakes(dwItem, FALSE, 300019, 300020); }
void OnHeroGives(CMyShellDlg&, DWORD dwItem) { HeroTakes(dwItem, TRUE, 10698, 160493); }

// The exchange question: its OK runs the request of the id with the item.
void AskExchange(DWORD dwItem, int nOkCmd) {
    char szText[64] = "";
    SafeStrCopy(szText, sizeof szText, GameText(120020));
    CMyData data;
    PostConfirmBox(data, szText, 100001, nOkCmd, 0, static_cast<int>(dwItem));
}
void OnAskHeroTakes(CMyShellDlg&, DWORD dwItem) { AskExchange(dwItem, 4220); }
void OnAskPartnerTakes(CMyShellDlg&, DWORD dwItem) { AskExchange(dwItem, 4219); }

void OnPartnerEggList(CMyShellDlg&, DWORD) {
    CDlgBestionEggList& list = GetDlgBestionEggList();
    if (!g_objHero.GetDepot().GetFlag() || !list.IsWindowVisible()) return;
    list.ShowMode(CDlgBestionEggPages::MODE_LIST);
}

void OnPartnerEggDetail(CMyShellDlg&, DWORD) {
    CDlgBestionEggDetail& detail = GetDlgBestionEggDetail();
    if (!detail.IsWindowVisible()) return;
    detail.ShowMode(CDlgBestionEggPages::MODE_LIST);
}

// --- instance invitations -----------------------------------------------------------------

// 4125: the current map's document; 865: the document of the data.
void OnMapDocInfo(CMyShellDlg&, DWORD) {
    CGameMap* pMap = GetGameMap();
    GetDlgMapDocInfo().Open(pMap ? pMap->GetDocID() : 0);
}
void OnMapDocOpen(CMyShellDlg&, DWORD idDoc) { GetDlgMapDocInfo().Open(idDoc); }
void OnMapViewOpen(CMyShellDlg&, DWORD) { GetDlgLightDirection().EnableWindow(TRUE); }

// The hero opened an instance that may take invited players.
void OnInstanceOpened(CMyShellDlg&, DWORD idInstance) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CInstanceInfo* pRecord = pData ? pData->GetTable80()->Find(idInstance) : nullptr;
    if (!pRecord || pRecord->nRelation == 0 || pRecord->nRelation == 1) return;
    CDlgInstanceInviteSend& send = GetDlgInstanceInviteSend();
    send.ShowWindow(SW_SHOW);
    send.SetCondition(idInstance);
}

void OnInstanceInvite(CMyShellDlg&, DWORD idRole) {
    if (idRole != g_objHero.GetID()) GetDlgInstanceInviteRecv().ShowInvite(idRole, 0);
}

void OnInstanceTimer(CMyShellDlg&, DWORD idInstance) {
    CDlgRemainTime& timer = GetDlgRemainTime();
    timer.Start(idInstance);
    timer.ShowWindow(SW_SHOW);
}

void OnInstanceTimerHide(CMyShellDlg&, DWORD) { GetDlgRemainTime().ShowWindow(SW_HIDE); }

void OnInviteIcon(CMyShellDlg&, DWORD idRole) {
    GetDlgInviteMinIcon().AddPending(idRole, 0);
    GetDlgRemainTime().ShowWindow(SW_SHOW);
    ShowMsgBox(GameText(310126));
}

void OnInviteIconGone(CMyShellDlg&, DWORD idRole) { GetDlgInviteMinIcon().RemovePending(idRole); }

// --- the journal ------------------------------------------------------------------------

void OnJournalOpen(CMyShellDlg&, DWORD) {
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(0);
    main.SetPanelKind(0, 240);
    CDlgTaskJournal& journal = GetDlgTaskJournal();
    journal.ShowWindow(SW_SHOW);
    journal.OpenAccepted();
    if (CKvHoverButton* pTask = main.GetMainButton(1027)) pTask->SetChecked(1);
}

// --- magic-confirm requests -----------------------------------------------------------------

void OnConfirm9(CMyShellDlg&, DWORD) { GetLuckTerraMgr()->SendRequest9(); }
void OnConfirm10(CMyShellDlg&, DWORD) { GetLuckTerraMgr()->SendRequest10(); }
void OnConfirm6(CMyShellDlg&, DWORD dwData) { GetLuckTerraMgr()->SendRequest6(dwData); }
void OnConfirm5(CMyShellDlg&, DWORD dwData) { GetLuckTerraMgr()->SendRequest5(dwData); }
void OnConfirm3(CMyShellDlg&, DWORD dwData) { GetLuckTerraMgr()->SendRequest3(dwData); }
void OnConfirm2(CMyShellDlg&, DWORD dwData) { GetLuckTerraMgr()->SendRequest2(dwData); }

// 0 opens the name-delete list; another value asks with it shown.
void OnNameDelete(CMyShellDlg&, DWORD dwData) {
    CDlgNameDelList& list = GetDlgNameDelList();
    if (dwData == 0) cmdreply::ShowIfHidden(list);
    else if (list.IsWindowVisible()) GetLuckTerraMgr()->SendRequest8(0);
}

// The hero's own area record and its link record, while the area control shows.
void OnAreaRecords(CMyShellDlg&, DWORD) {
    if (!GetDlgLuckAreaControl().IsWindowVisible()) return;
    GetLuckTerraMgr()->QueryRecord(0);
    GetLuckTerraMgr()->QueryLinkRecord(TRUE, 0);
}

// --- the friend list and the chat bar -------------------------------------------------------

// With a relation's id the chat bar talks to it on the friend channel.
void OnFriendListChanged(CMyShellDlg&, DWORD idRelation) {
    CDlgFriendList& list = GetDlgFriendList();
    if (list.IsWindowVisible()) list.RefreshList();
    const CFriendInfo* pInfo = idRelation != 0 ? g_objHero.GetRelationRecord(idRelation) : nullptr;
    if (pInfo) {
        char szName[128] = "";
        SafeStrCopy(szName, sizeof szName, pInfo->name);
        CDlgChatBar& bar = GetDlgChatBar();
        bar.SetTarget(szName, kChannelKeep);
        bar.SetChannel(kChannelFriend);
        bar.SetInputFocused(TRUE);
    }
    PostCmd(4031, kBroadcastRelations);
}

// 4147 (VIP level): the store places the hero's VIP level gives beyond that level's.
void OnVipStorePlaces(CMyShellDlg&, DWORD dwLevel) {
    if (static_cast<int>(dwLevel) <= 0) return;
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::IClientDataTable82* pTable = pData ? pData->GetTable82() : nullptr;
    if (!pTable) return;
    const int nNeed = pTable->GetVipLimit(static_cast<int>(dwLevel));
    const int nHave = pTable->GetVipLimit(static_cast<int>(g_objHero.GetVipInfo().dwLevel));
    if (nNeed >= nHave) return;
    char szText[256] = "";
    if (cmdreply::Format(szText, sizeof szText, 310254, {nHave - nNeed})) cmdreply::SystemText(szText);
}

void OnContentConfirm(CMyShellDlg&, DWORD) { GetDlgContentConfirm().ShowWindow(SW_SHOW); }
void OnScreenshotUpload(CMyShellDlg&, DWORD) { GetDlgScreenshotUpload().ShowWindow(SW_SHOW); }

}  // namespace partner_instance_cmds

void RegisterPartnerInstanceCommandBodies(CCommandTable& table) {
    using namespace partner_instance_cmds;
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {4125, OnMapDocInfo},       {4126, OnInstanceOpened},   {4127, OnInstanceInvite},   {4128, OnInstanceTimer},
        {4129, OnInstanceTimerHide}, {4130, OnInviteIcon},       {4131, OnInviteIconGone},
        {4213, OnPartnerEggList},   {4216, OnPartnerEggDetail},
        {4219, OnPartnerTakes},     {4220, OnHeroTakes},        {4234, OnFriendListChanged},
        {4250, OnConfirm9},         {4251, OnConfirm10},        {4252, OnNameDelete},
        {4253, OnConfirm6},         {4254, OnConfirm5},         {4255, OnConfirm3},
        {4256, OnConfirm2},         {4257, OnAreaRecords},      {4258, OnJournalOpen},
        {4147, OnVipStorePlaces},
        {5001, OnContentConfirm},   {5002, OnScreenshotUpload},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
    table.SetBody(CMD_STAGE_MYMESSAGE, 751, OnAskHeroTakes);
    table.SetBody(CMD_STAGE_MYMESSAGE, 865, OnMapDocOpen);
    table.SetBody(CMD_STAGE_MYMESSAGE, 857, OnMapViewOpen);
    table.SetBody(CMD_STAGE_MYMESSAGE, 752, OnHeroGives);
    table.SetBody(CMD_STAGE_MYMESSAGE, 872, OnAskPartnerTakes);
    table.SetBody(CMD_STAGE_MYMESSAGE, 873, OnPartnerTakes);
}

// Commands of the second dispatcher for the alchemy refine window (3711),
// the corps-war donation's close (3714), the alternate clients and their VIP
// mode (3722, 3727 to 3730, 3733, 3736, 3737, 3742), the confirm tip of the
// keyed list (3740), the end of offline training (3743), the bestion feeding
// and its item confirmation (3744 to 3747), the GUI focus (3749) and the team
// column (3961).

#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "gui/KvButton.h"
#include "hero/Hero.h"
#include "hero/BestionRebornSelect.h"
#include "hero/ItemUseConfirm.h"
#include "hero/KeyedDataMgr.h"
#include "items/Distil.h"
#include "shell/DlgMultiClientBar.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionFeed.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgCorpsWarDonate.h"
#include "ui/relations/DlgGroup.h"
#include "ui/system/DlgAltCharManager.h"
#include "ui/system/DlgAltEcoTraining.h"
#include "ui/system/DlgConfirmTip.h"
#include "ui/system/DlgContinueGame.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgVipBar.h"

namespace {

constexpr DWORD kCmdMessageBox = 1197;
constexpr int kChildEventExit = 2008;
constexpr int kRecordClientGone = 2022;
constexpr DWORD kTextClientEnded = 240223;
constexpr DWORD kTextItemsNotConfirmed = 240278;
constexpr int kStepFeedOpened = 1305;
constexpr int kMainCreatureButton = 1009;
constexpr WPARAM kNoticeFeedEffect = 87;
// ClosePanel's argument for slot 1.
constexpr int kCloseSlot1 = 2;

void OnAlchemyRefine(CMyShellDlg&, DWORD) { GetDlgMain().OpenAlchemyRefine(); }

void OnCloseDonation(CMyShellDlg&, DWORD) {
    CDlgCorpsWarDonate& donate = GetDlgCorpsWarDonate();
    if (donate.IsOpen()) donate.EnableWindow(FALSE);
}

void OnChildLostConnection(CMyShellDlg&, DWORD) { CMProcessManager::Instance()->OnChildEvent(kChildEventExit); }

void OnClientBarsRefresh(CMyShellDlg&, DWORD) {
    GetDlgMultiClientBar().Relayout();
    CDlgCompareTabs& tabs = GetDlgBestionMain().m_dlgCompareTabs;
    if (tabs.IsWindowVisible()) tabs.UpdateTabs();
}

// The team column, while shown, filled again from the hero's team (the
// player opens it from the main bar).
void OnTeamColumn(CMyShellDlg&, DWORD) {
    CDlgGroup& group = GetDlgGroup();
    if (group.IsWindowVisible()) group.SetGroupContain();
}

// The hero entered a map: stale clients go and the VIP mode leads with the hero.
void OnEnteredMap(CMyShellDlg& dlg, DWORD dwData) {
    CMProcessManager::Instance()->SyncClients();
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    if (pKeyed->IsVipActive()) pKeyed->SetLeadRoleId(g_objHero.GetID());
    OnTeamColumn(dlg, dwData);
}

void DisableIfShown(CKvDialog& dlg) {
    if (dlg.IsWindowVisible()) dlg.EnableWindow(FALSE);
}

void OnVipClientsOff(CMyShellDlg& dlg, DWORD) {
    CMProcessManager* pManager = CMProcessManager::Instance();
    pManager->RemoveSelf();
    pManager->SyncVipState();
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    if (!pKeyed->IsVipActive()) return;
    GetDlgAltCharManager().ShowWindow(SW_HIDE);
    GetDlgVipBar().SetMultiButtonVisible(FALSE);
    pKeyed->SetVipActive(FALSE);
    pKeyed->ClearDelRoles();
    pKeyed->ClearRoles();
    DisableIfShown(dlg.m_dlgSecurityCardRemove);
    DisableIfShown(dlg.m_dlgSecurityCardInput);
}

void OnVipClientsOn(CMyShellDlg&, DWORD) {
    GetDlgVipBar().SetMultiButtonVisible(TRUE);
    GetKeyedDataMgr()->SetVipActive(TRUE);
    CMProcessManager* pManager = CMProcessManager::Instance();
    pManager->RemoveSelf();
    pManager->SyncVipState();
}

void OnClientGoneRecord(CMyShellDlg&, DWORD dwData) {
    CMProcessManager::Instance()->SendRecord(kRecordClientGone, 0, dwData, "");
}

void OnRecordTarget(CMyShellDlg&, DWORD dwData) { CMProcessManager::Instance()->SetTarget(dwData); }

// No client plays the character any more.
void OnCharacterFreed(CMyShellDlg&, DWORD dwRole) {
    GetKeyedDataMgr()->SetRoleState(dwRole, 0);
    CDlgAltCharManager& manager = GetDlgAltCharManager();
    if (manager.IsWindowVisible()) manager.Refresh();
    PostCmd(kCmdMessageBox, kTextClientEnded);
}

void OnKeyedListTip(CMyShellDlg&, DWORD) { GetDlgConfirmTip().Open(GetDlgAltEcoTraining().GetData()); }

void OnKeyedRequest(CMyShellDlg&, DWORD) { GetKeyedDataMgr()->QueryRoles(); }

void OnOfflineTrainingOver(CMyShellDlg&, DWORD) {
    g_objHero.SetOfflineTraining(FALSE);
    CDlgContinueGame& game = GetDlgContinueGame();
    if (game.IsWindowVisible()) game.ShowWindow(SW_HIDE);
}

void OnFeedBestion(CMyShellDlg&, DWORD dwItem) {
    GetDlgMain().ClosePanel(kCloseSlot1);
    GetDlgBestionMain().ShowWindow(SW_SHOW);
    CDlgBestionFeed& feed = GetDlgBestionFeed();
    feed.ShowWindow(SW_SHOW);
    feed.SetPill(dwItem);
    GetBeginnerTaskManager().OnEvent(kStepFeedOpened, 0);
}

void OnConfirmItemPicked(CMyShellDlg&, DWORD dwItem) { GetItemUseConfirm().Select(dwItem); }

void OnConfirmItemsAnswered(CMyShellDlg&, DWORD dwData) {
    GetItemUseConfirm().Reset();
    GetBestionRebornSelect()->Reset();
    GetDlgBestionRebornMain().SetResultArrived();
    if (dwData == 0) PostCmd(kCmdMessageBox, kTextItemsNotConfirmed);
}

// The feeding worked: the bestion window, or the main bar's creature button
// while it is hidden, plays the feeding effect, and a timed notice follows.
void OnBestionFed(CMyShellDlg&, DWORD) {
    CDlgBestionMain& main = GetDlgBestionMain();
    if (main.IsWindowVisible()) {
        main.AddFgEffect("bsteat_add", FALSE, TRUE);
    } else {
        GetDistil()->SetMode(1);
        if (CKvHoverButton* pButton = GetDlgMain().GetMainButton(kMainCreatureButton))
            pButton->AddFgEffect("bsteat_btn", TRUE, TRUE);
    }
    PostCmd1126(kNoticeFeedEffect, 0);
}

void OnGuiFocusReset(CMyShellDlg& dlg, DWORD) {
    dlg.m_bGuiRefresh = TRUE;
    dlg.ResetGuiFocus(0);
}

}  // namespace

void RegisterVipClientFeedCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {3711, OnAlchemyRefine},       {3714, OnCloseDonation},     {3722, OnChildLostConnection},
        {3727, OnClientBarsRefresh},   {3728, OnEnteredMap},        {3729, OnVipClientsOff},
        {3730, OnClientGoneRecord},    {3733, OnRecordTarget},      {3736, OnCharacterFreed},
        {3737, OnVipClientsOn},        {3740, OnKeyedListTip},      {3742, OnKeyedRequest},
        {3743, OnOfflineTrainingOver}, {3744, OnFeedBestion},       {3745, OnConfirmItemPicked},
        {3746, OnConfirmItemsAnswered}, {3747, OnBestionFed},       {3749, OnGuiFocusReset},
        {3961, OnTeamColumn},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
}

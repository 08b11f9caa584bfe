// The main window's commands of the depot, the prompts on an item and the
// storage view: opening them for the role the hero deals with, their
// refreshes, the pairing with an alternate character and its transfers, and
// the lost-items warehouse's button.
#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgDatePicker.h"
#include "ui/trade/DlgDepot.h"
#include "ui/trade/DlgDepotMoney.h"
#include "ui/trade/DlgItemAmount.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgItemBagEx.h"
#include "ui/trade/DlgItemSplit.h"
#include "ui/trade/DlgLostItemDepot.h"
#include "ui/trade/DlgTradeMoney.h"
#include "ui/trade/DlgAuctionBid.h"
#include "ui/trade/DlgAuctionDepot.h"
#include "ui/trade/TradeDialogs.h"
#include "views/HeroDepot.h"

namespace {

constexpr DWORD kStoreDepot = 10;

// 1104: the depot of the role the hero deals with.
void OnOpenDepot(CMyShellDlg&, DWORD) {
    CDlgMain& dlgMain = GetDlgMain();
    if (dlgMain.IsModalShown()) return;
    dlgMain.OpenDepot(static_cast<int>(g_objHero.GetInteractRoleId()));
}

// 1015: the items of a store changed: data 10 the depot's, any other the
// store the hero has open; the window of that store's kind redraws them.
void OnStoreChanged(CMyShellDlg&, DWORD dwData) {
    const int nKind = dwData == kStoreDepot ? static_cast<int>(kStoreDepot) : g_objHero.GetStoreKind();
    switch (nKind) {
    case static_cast<int>(kStoreDepot): GetDlgDepot().RefreshItems(); break;
    case 50:
    case 110: GetDlgBestionData().RefreshSelected(); break;
    case 40:
    case 80:
        if (!GetDlgBatchHatch().IsWindowVisible()) GetDlgStoreCheckIn().RefreshStore();
        break;
    case 120:
        if (GetDlgBatchHatch().IsWindowVisible()) GetDlgBatchHatch().Refresh(TRUE);
        break;
    case 60: GetDlgAuctionDepot().Fill(); break;
    case 90: GetDlgBestionView().Fill(); break;
    case CDlgLostItemDepot::STORE_KIND:
        if (GetDlgLostItemDepot().IsWindowVisible()) GetDlgLostItemDepot().Refresh();
        break;
    case 131:
        if (GetDlgBestionRankPreview().IsWindowVisible()) GetDlgBestionRankPreview().Refresh();
        break;
    default: break;
    }
    CDlgBestionBrood& brood = GetDlgBestionMain().m_dlgBrood;
    if (brood.IsWindowVisible()) brood.RefreshBrood();
}

void EnableLostFoundButton(CMyShellDlg& dlg, BOOL bEnable) {
    if (CMyButton* pButton = dlg.GetCtrlButton(CDlgLostItemDepot::SHELL_BUTTON)) pButton->EnableWindow(bEnable);
}

// 1900: the lost-and-found button on or off.
void OnLostFoundButton(CMyShellDlg& dlg, DWORD dwData) { EnableLostFoundButton(dlg, dwData != 0); }

// 1905: an item left a store; the warehouse ends with its last item.
void OnStoreItemGone(CMyShellDlg& dlg, DWORD) {
    CDlgLostItemDepot& depot = GetDlgLostItemDepot();
    if (!depot.IsWindowVisible()) return;
    if (g_objHero.GetStorageAmount(-1) > 0) {
        depot.Refresh();
        return;
    }
    depot.ShowWindow(SW_HIDE);
    EnableLostFoundButton(dlg, FALSE);
}

void OnDepotItems(CMyShellDlg&, DWORD) {
    if (GetDlgDepot().IsWindowVisible()) GetDlgDepot().RefreshItems();
}

void OnDepotMoney(CMyShellDlg&, DWORD) {
    if (GetDlgDepot().IsWindowVisible()) GetDlgDepot().ShowMoney();
}

void OnDatePicker(CMyShellDlg&, DWORD) { GetDlgDatePicker().ShowWindow(SW_SHOW); }

// 1119: the item-with-amount prompt for the role the hero deals with.
void OnOpenItemAmount(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    const OBJID idTarget = hero.GetInteractRoleId();
    if (GetDlgItemAmount().IsWindowVisible() || idTarget == 0 || hero.OpenXiuzhen()) return;
    GetDlgMain().OpenItemAmount(static_cast<int>(idTarget));
}

// 4118: the split prompt for a stack of the bag.
void OnSplitItem(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(dwData, true);
    if (!pItem || hero.TestStatusBit65() || hero.IsBusyB() || hero.IsBusyC() || !CDlgItemSplit::IsSplittable(*pItem))
        return;
    GetDlgItemSplit().Open(dwData);
}

// 4211 with a role id: pairs the hero depot record with the character of
// another client of this machine; a role no listed client plays is logged
// and left alone.
void PairStorage(DWORD idRole) {
    CMProcessManager* pManager = CMProcessManager::Instance();
    const MP_CLIENT_ENTRY* pClient = pManager->FindById(idRole);
    if (!pClient) {
        LogMsg("storage pairing: no client of this machine plays role %u", idRole);
        return;
    }
    g_objHero.GetDepot().SetPartner(idRole, pClient->szName, TRUE, TRUE);
    pManager->NotifyPartner(1, 0);
}

// 4211: the view (0), its end (-1), a pairing ended from outside (-2) and a
// pairing (a role id).
void OnStoragePairing(CMyShellDlg&, DWORD dwData) {
    const int nData = static_cast<int>(dwData);
    if (nData == 0) {
        GetDlgMain().OpenLinkedDepot();
    } else if (nData == -1) {
        GetDlgMain().HideLinkedDepotPanels();
    } else if (nData == -2) {
        PostCmd(1197, 300018);
        CMProcessManager::Instance()->NotifyPartner(0, 0);
        g_objHero.GetDepot().SetPartner(0, "", FALSE, TRUE);
    } else {
        PairStorage(dwData);
    }
}

void OnStorageTransfer(CMyShellDlg&, DWORD dwData) {
    CDlgTradeMoney& input = GetDlgTradeMoney();
    input.SetDirection(static_cast<int>(dwData / 1000));
    input.SetKind(static_cast<int>(dwData % 1000));
    input.ShowWindow(SW_SHOW);
    input.Open();
}

void OnStorageWarehouse(CMyShellDlg&, DWORD dwData) {
    GetDlgMain().OpenLinkedItemSide(static_cast<int>(dwData / 1000), static_cast<int>(dwData % 1000));
}

void OnStorageBag(CMyShellDlg&, DWORD dwData) { GetDlgMain().ShowLinkedItemSide(static_cast<int>(dwData)); }

// 753: a part of the view closed; the view closes with its last part.
void OnStoragePartClosed(CMyShellDlg&, DWORD) { GetDlgMain().CloseLinkedDepotIfIdle(); }

void OnSecondBagChanged(CMyShellDlg&, DWORD) {
    if (GetDlgItemBagEx().IsWindowVisible()) GetDlgItemBagEx().Refresh();
}

void OnAlternateDepotChanged(CMyShellDlg&, DWORD) {
    CDlgDepotMoney& depot = GetDlgDepotMoney();
    if (!depot.IsWindowVisible()) return;
    depot.FillPage();
    depot.ShowDeposit();
}

// 4217: a transfer was refused; the view closes unless paired and every item
// and storage window redraws.
void OnTransferRefused(CMyShellDlg&, DWORD) { GetDlgMain().CloseLinkedDepot(); }

// 3947: the skip button ends the hero's scene.
void OnSkipAnimation(CMyShellDlg& dlg, DWORD) {
    g_objHero.EndScript(TRUE, 0);
    if (IDiZarMgr* pMgr = dlg.GetGuiMgr()) pMgr->SetGuiState(0, 1);
}

}  // namespace

void RegisterStorageCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_WINDOWPROC, 1015, OnStoreChanged);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1016, OnDepotMoney);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1104, OnOpenDepot);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1119, OnOpenItemAmount);
    table.SetBody(CMD_STAGE_DISPATCH2, 1900, OnLostFoundButton);
    table.SetBody(CMD_STAGE_DISPATCH2, 1905, OnStoreItemGone);
    table.SetBody(CMD_STAGE_DISPATCH2, 3947, OnSkipAnimation);
    table.SetBody(CMD_STAGE_DISPATCH2, 4009, OnDatePicker);
    table.SetBody(CMD_STAGE_DISPATCH2, 4118, OnSplitItem);
    table.SetBody(CMD_STAGE_DISPATCH2, 4211, OnStoragePairing);
    table.SetBody(CMD_STAGE_DISPATCH2, 4214, OnSecondBagChanged);
    table.SetBody(CMD_STAGE_DISPATCH2, 4215, OnAlternateDepotChanged);
    table.SetBody(CMD_STAGE_DISPATCH2, 4217, OnTransferRefused);
    table.SetBody(CMD_STAGE_DISPATCH2, 4218, OnDepotItems);
    table.SetBody(CMD_STAGE_MYMESSAGE, 753, OnStoragePartClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 869, OnStorageTransfer);
    table.SetBody(CMD_STAGE_MYMESSAGE, 870, OnStorageWarehouse);
    table.SetBody(CMD_STAGE_MYMESSAGE, 871, OnStorageBag);
}

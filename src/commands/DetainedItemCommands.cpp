// The main window's commands of the detained items: the pages of the redeem
// and claim windows and of the bag's detained view, the redeem question and
// the redeem and claim results.
#include "base/GameTextFormat.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "items/DetainedManager.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/DlgDetainedRedeem.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSeizedClaim.h"
#include "ui/trade/DlgSeizedRedeem.h"

namespace {

constexpr DWORD kTextNothingLeft = 220007;
constexpr DWORD kTextRedeemAsk = 190031;
constexpr DWORD kCmdRedeem = 718;

template <class T>
void ShowAndFill(T& dlg) {
    cmdreply::ShowIfHidden(dlg);
    dlg.Fill();
}

// 3205 and 3206: a page to redeem or to claim arrived.
void OnRedeemPage(CMyShellDlg&, DWORD) { ShowAndFill(GetDlgSeizedRedeem()); }
void OnClaimPage(CMyShellDlg&, DWORD) { ShowAndFill(GetDlgSeizedClaim()); }

// 3207: a page of the bag's detained view (the view in the data).
void OnDetainedView(CMyShellDlg&, DWORD dwView) {
    if (!GetDlgItemBag().IsWindowVisible()) return;
    CDlgDetainedRedeem& dlg = GetDlgDetainedRedeem();
    dlg.SetView(static_cast<int>(dwView));
    dlg.Fill();
}

// 3208: a record was redeemed; the totals and the pages are asked again.
void OnRedeemed(CMyShellDlg&, DWORD) {
    CDetainedManager* pStore = GetDetainedManager();
    pStore->SendChoice(FALSE, FALSE);
    if (GetDlgSeizedRedeem().IsWindowVisible())
        GetDlgSeizedRedeem().Requery();
    else
        pStore->Query(CDlgSeizedRedeem::LIST_KIND, CDlgSeizedRedeem::ROWS, 1);
    if (GetDlgDetainedRedeem().IsWindowVisible()) GetDlgDetainedRedeem().RefreshIfView(CDlgDetainedRedeem::VIEW_EQUIPMENT);
}

// 3209: a record was claimed.
void OnClaimed(CMyShellDlg&, DWORD) {
    CDetainedManager* pStore = GetDetainedManager();
    pStore->SendChoice(TRUE, FALSE);
    if (GetDlgSeizedClaim().IsWindowVisible())
        GetDlgSeizedClaim().Requery();
    else
        pStore->Query(CDlgSeizedClaim::LIST_KIND, CDlgSeizedClaim::PAGE_SIZE, 1);
    if (GetDlgDetainedRedeem().IsWindowVisible()) GetDlgDetainedRedeem().RefreshIfView(CDlgDetainedRedeem::VIEW_REWARDS);
}

// 3210 and 3211: nothing left to redeem or to claim.
void OnNothingToRedeem(CMyShellDlg&, DWORD) {
    if (!GetDlgSeizedRedeem().IsWindowVisible()) cmdreply::SystemLine(kTextNothingLeft);
}
void OnNothingToClaim(CMyShellDlg&, DWORD) {
    if (!GetDlgSeizedClaim().IsWindowVisible()) cmdreply::SystemLine(kTextNothingLeft);
}

// 717: the redeem question for the record of that index of the shown page.
void OnRedeemAsk(CMyShellDlg&, DWORD dwIndex) {
    if (!GetDlgSeizedRedeem().IsWindowVisible()) return;
    const DetainedRecord* pRecord =
        GetDetainedManager()->GetRecord(CDlgSeizedRedeem::LIST_KIND, static_cast<int>(dwIndex));
    if (!pRecord) return;
    const char* pszName = pRecord->pItem ? pRecord->pItem->GetName() : pRecord->szName;
    char szText[256];
    if (!FormatGameText(szText, sizeof szText, GameText(kTextRedeemAsk), {pRecord->dwPrice, pszName})) return;
    ShowConfirmBox(kCmdRedeem, szText, static_cast<int>(pRecord->idRecord));
}

// 718: the redeem of a record, then its page again while it is shown.
void OnRedeem(CMyShellDlg&, DWORD idRecord) {
    GetDetainedManager()->SendRedeem(CDlgSeizedRedeem::LIST_KIND, idRecord);
    if (GetDlgSeizedRedeem().IsWindowVisible()) GetDlgSeizedRedeem().Requery();
}

}  // namespace

void RegisterDetainedItemCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_WINDOWPROC, 3205, OnRedeemPage);
    table.SetBody(CMD_STAGE_WINDOWPROC, 3206, OnClaimPage);
    table.SetBody(CMD_STAGE_WINDOWPROC, 3207, OnDetainedView);
    table.SetBody(CMD_STAGE_WINDOWPROC, 3210, OnNothingToRedeem);
    table.SetBody(CMD_STAGE_WINDOWPROC, 3211, OnNothingToClaim);
    table.SetBody(CMD_STAGE_DISPATCH2, 3208, OnRedeemed);
    table.SetBody(CMD_STAGE_DISPATCH2, 3209, OnClaimed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 717, OnRedeemAsk);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdRedeem, OnRedeem);
}

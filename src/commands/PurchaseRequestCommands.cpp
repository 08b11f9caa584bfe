// The main window's commands of purchase requests: one of the hero's own
// shown for a change (302) and its withdrawal asked and made (311); the
// creature publishing window opened (303), its kind chooser (305) and kind
// (306), and the detail of one of its rows opened (304) and refreshed (704).
#include "base/GameTextFormat.h"
#include "commands/CommandTable.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/DlgBestionBuyPublish.h"
#include "ui/trade/DlgBuyRequestEdit.h"

namespace {

constexpr DWORD kTextWithdraw = 129107;

// 302: the list window's request at the index.
void OnEditRequest(CMyShellDlg&, DWORD dwIndex) { GetDlgMain().OpenBuyRequestEdit(static_cast<int>(dwIndex)); }

// 311: 0 asks before the request is withdrawn, 1 withdraws it.
void OnWithdrawRequest(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0)
        ShowConfirmBox(CDlgBuyRequestEdit::CMD_WITHDRAW, GameText(kTextWithdraw), 1);
    else if (dwData == 1)
        GetDlgBuyRequestEdit().ConfirmCancel();
}

// 303: a creature item id of the hero, or 0 for a kind chosen by hand.
void OnPublish(CMyShellDlg&, DWORD idCreature) { GetDlgMain().OpenBestionBuyPublish(static_cast<int>(idCreature)); }
void OnChooseKind(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionBuyKind(); }
void OnKindChosen(CMyShellDlg&, DWORD dwKind) { GetDlgBestionBuyPublish().SetKind(static_cast<int>(dwKind)); }
void OnRowDetail(CMyShellDlg&, DWORD dwRow) { GetDlgMain().OpenBuyRequestInfo2(static_cast<int>(dwRow)); }
void OnRowDetailRefresh(CMyShellDlg&, DWORD dwRow) { GetDlgMain().RefreshBuyRequestInfo(static_cast<int>(dwRow)); }

}  // namespace

void RegisterPurchaseRequestCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 302, OnEditRequest);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgBuyRequestEdit::CMD_WITHDRAW, OnWithdrawRequest);
    table.SetBody(CMD_STAGE_MYMESSAGE, 303, OnPublish);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgBestionBuyPublish::CMD_KINDS, OnChooseKind);
    table.SetBody(CMD_STAGE_MYMESSAGE, 306, OnKindChosen);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgBestionBuyPublish::CMD_DETAIL, OnRowDetail);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgBestionBuyPublish::CMD_DETAIL_REFRESH, OnRowDetailRefresh);
}

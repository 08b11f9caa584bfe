// The main window's commands of the hero's own purchase requests: one shown
// for a change (302) and its withdrawal asked and made (311).
#include "base/GameTextFormat.h"
#include "commands/CommandTable.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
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

}  // namespace

void RegisterPurchaseRequestCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 302, OnEditRequest);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgBuyRequestEdit::CMD_WITHDRAW, OnWithdrawRequest);
}

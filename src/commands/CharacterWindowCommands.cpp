// The main window's side of small character windows: remote browsing (its
// input page, and the offer to try again when the silver is short), the
// luck-area name list's confirmed delete and the battle power breakdown
// toggled in own mode (903).
#include "base/GameTextFormat.h"
#include "commands/CommandTable.h"
#include "hero/LuckTerraMgr.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgBattlePowerDetail.h"
#include "ui/character/DlgRemoteBrowseConfirm.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kCmdRemoteBrowse = 528;
constexpr DWORD kCmdRemoteBrowseShort = 529;
constexpr DWORD kCmdDeleteLuckName = 902;
constexpr DWORD kCmdBattlePowerToggle = 903;
constexpr DWORD kTextSilverShort = 127256;

void OnRemoteBrowseInput(CMyShellDlg&, DWORD dwData) {
    CDlgRemoteBrowseConfirm& dlg = GetDlgRemoteBrowseConfirm();
    if (!dlg.IsWindowVisible()) dlg.ShowWindow(SW_SHOW);
    dlg.BringWindowToTop();
    dlg.Open(CDlgRemoteBrowseConfirm::PAGE_INPUT, static_cast<int>(dwData));
}

// OK opens the input page again.
void OnRemoteBrowseShort(CMyShellDlg&, DWORD) {
    ShowConfirmBox(static_cast<int>(kCmdRemoteBrowse), GameText(kTextSilverShort));
}

void OnDeleteLuckName(CMyShellDlg&, DWORD idEntry) {
    if (CLuckTerraMgr* pMgr = GetLuckTerraMgr()) pMgr->SendRequest7(idEntry);
}

void OnBattlePowerToggle(CMyShellDlg&, DWORD) {
    const BOOL bShown = GetDlgBattlePowerDetail().IsWindowVisible();
    GetDlgMain().ShowBattlePowerDetail(bShown ? FALSE : TRUE, 1);
}

}  // namespace

void RegisterCharacterWindowCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdRemoteBrowse, OnRemoteBrowseInput);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdRemoteBrowseShort, OnRemoteBrowseShort);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdDeleteLuckName, OnDeleteLuckName);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdBattlePowerToggle, OnBattlePowerToggle);
}

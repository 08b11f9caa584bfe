// The main window's side of small character windows: remote browsing (its
// input page, and the offer to try again when the silver is short), the
// luck-area name list's confirmed delete, the battle power breakdown
// toggled in own mode (903), and the guided evolution prompt of a creature
// that reached its evolve stars (3941) with its reminder for later (3942),
// the points overview toggled from the castle scene (538) and the attribute
// changes of the bestion placed for conversion (912).
#include "base/GameTextFormat.h"
#include "commands/CommandTable.h"
#include "hero/LuckTerraMgr.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgAttribChange.h"
#include "ui/character/DlgBattlePowerDetail.h"
#include "ui/character/DlgGuideEvolvePrompt.h"
#include "ui/character/DlgPointsOverview.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/character/DlgRemoteBrowseConfirm.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"

namespace {

constexpr DWORD kCmdRemoteBrowse = 528;
constexpr DWORD kCmdRemoteBrowseShort = 529;
constexpr DWORD kCmdDeleteLuckName = 902;
constexpr DWORD kCmdBattlePowerToggle = 903;
constexpr DWORD kCmdAttribChange = 912;
constexpr DWORD kCmdEvolvePrompt = 3941, kCmdEvolveLater = 3942;
constexpr DWORD kCmdPointsOverview = 538;
constexpr int kPanelKindPoints = 182;
constexpr DWORD kTextSilverShort = 127256;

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

// A bestion placed for conversion shows what the conversion changes, and
// a question about the conversion still open goes; 0 hides the panel.
void OnAttribChange(CMyShellDlg&, DWORD idItem) {
    CDlgAttribChange& panel = GetDlgAttribChange();
    if (idItem == 0) {
        panel.ShowWindow(SW_HIDE);
        return;
    }
    panel.ShowWindow(SW_SHOW);
    panel.SetItem(idItem);
    const char* pszConfirm = GetDlgBestionConvert().GetConfirmText();
    if (pszConfirm && *pszConfirm) GetDlgConfirm().HideIfText(pszConfirm);
}

void OnEvolvePrompt(CMyShellDlg&, DWORD idItem) {
    CDlgGuideEvolvePrompt& dlg = GetDlgGuideEvolvePrompt();
    dlg.SetValue(idItem);
    if (!dlg.IsWindowVisible()) dlg.ShowWindow(SW_SHOW);
    if (GetDlgBestionMain().IsWindowVisible()) GetDlgBestionMain().RefreshList();
}

void OnEvolveLater(CMyShellDlg&, DWORD) { GetDlgMain().ShowPetBadge(); }

// Hidden: it takes the third panel slot from its occupant and opens in
// the data's mode; shown: it hides.
void OnPointsOverview(CMyShellDlg&, DWORD dwMode) {
    CDlgPointsOverview& dlg = GetDlgPointsOverview();
    if (dlg.IsWindowVisible()) {
        dlg.ShowWindow(SW_HIDE);
        return;
    }
    CDlgMain& panel = GetDlgMain();
    panel.ClosePanel(1);
    panel.SetPanelKind(2, kPanelKindPoints);
    dlg.ShowWindow(SW_SHOW);
    dlg.Open(static_cast<int>(dwMode));
}

}  // namespace

void RegisterCharacterWindowCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdRemoteBrowseShort, OnRemoteBrowseShort);
    table.SetBody(CMD_STAGE_MYMESSAGE2, kCmdDeleteLuckName, OnDeleteLuckName);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdBattlePowerToggle, OnBattlePowerToggle);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdAttribChange, OnAttribChange);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdPointsOverview, OnPointsOverview);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdEvolvePrompt, OnEvolvePrompt);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdEvolveLater, OnEvolveLater);
}

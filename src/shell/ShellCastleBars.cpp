// The castle's side of the main window: the creature bar and the castle
// placement bar take turns at the bottom of the screen, and the castle
// buttons (overview, leave, view scale, names) switch together.
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/organisation/DlgCorpsWarTowerBar.h"
#include "ui/organisation/DlgCastlePlacement.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace {

constexpr int kBtnCastleOverview = 1619;
// Leave, names and view scale, in the order they switch.
constexpr int kWarButtons[] = {1620, 3232, 1193};

BOOL HasOwnOrNoCastle() {
    CCastleManager* pCastle = GetCastleManager();
    return pCastle->IsCastleState0() || pCastle->IsCastleState1();
}

}  // namespace

void CMyShellDlg::ShowPlacementBar() {
    GetDlgBestionBar().ShowWindow(SW_HIDE);
    GetDlgCastlePlacement().ShowWindow(SW_SHOW);
    GetDlgMiniMap().SetPlaceButtonMode(FALSE);
}

void CMyShellDlg::ShowCreatureBar() {
    // The spread tower bar takes the creature bar's place.
    CDlgCorpsWarTowerBar& tower = GetDlgCorpsWarTowerBar();
    const BOOL bTowerSpread = tower.IsWindowVisible() && tower.GetState() == 1;
    GetDlgBestionBar().ShowWindow(bTowerSpread ? SW_HIDE : SW_SHOW);
    GetDlgCastlePlacement().ShowWindow(SW_HIDE);
    GetDlgMiniMap().SetPlaceButtonMode(TRUE);
}

void CMyShellDlg::ToggleCreatureBar() {
    if (GetDlgBestionBar().IsWindowVisible())
        ShowPlacementBar();
    else
        ShowCreatureBar();
}

void CMyShellDlg::ToggleWarButtons() {
    auto invert = [this](int nId) {
        CMyButton* pBtn = GetCtrlButton(nId);
        if (pBtn && pBtn->GetSafeHwnd()) pBtn->EnableWindow(!pBtn->IsWindowEnabled());
    };
    if (HasOwnOrNoCastle()) invert(kBtnCastleOverview);
    for (int nId : kWarButtons) invert(nId);
}

BOOL CMyShellDlg::AreWarButtonsEnabled() {
    auto enabled = [this](int nId) {
        CMyButton* pBtn = GetCtrlButton(nId);
        return pBtn && pBtn->GetSafeHwnd() && pBtn->IsWindowEnabled();
    };
    for (int nId : kWarButtons)
        if (!enabled(nId)) return FALSE;
    return !HasOwnOrNoCastle() || enabled(kBtnCastleOverview);
}

// The main window's own buttons (the WM_COMMAND entries of its message map).
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "base/PostCmd.h"
#include "shell/MyShellDlg.h"
#include "social/InvitationList.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kSystemChannel = 2005;
constexpr DWORD kSystemLineColor = 0xFF0000;
constexpr DWORD kTextModalShown = 161466;

void OnBtnAskCmd255() { ShowConfirmBox(255, GameText(141909), 0); }

void OnBtnStatus118(CMyShellDlg& dlg) {
    if (GetDlgMain().IsModalShown()) {
        GetChatMsgManager().AddMsgById(kTextModalShown, kSystemChannel, kSystemLineColor);
        return;
    }
    if (g_objHero.TestStatusBit(118)) dlg.PostMessage(WM_MY_MESSAGE, 267, 0);
}

}  // namespace

BOOL CMyShellDlg::AreCastleWindowsShown() { return GetDlgCastlePlacement().IsWindowVisible(); }

void CMyShellDlg::ToggleCastleWindows() {
    const BOOL bPlacement = !GetDlgCastlePlacement().IsWindowVisible();
    GetDlgCastlePlacement().ShowWindow(bPlacement ? SW_SHOW : SW_HIDE);
    GetDlgBestionBar().ShowWindow(bPlacement ? SW_HIDE : SW_SHOW);
}

BOOL CMyShellDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
    case 2298:
        OnBtnAskCmd255();
        return TRUE;
    case 2300:
        OnBtnStatus118(*this);
        return TRUE;
    case 3487:
        OnBtnLeaveAscension();
        return TRUE;
    case 3597:
        OnBtnSoul();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CMyShellDlg::OnBtnLeaveAscension() {
    GetInvitationList()->RequestLeaveConfirm();
    if (GetDlgLightDirection().QueryState()) GetDlgCrystalBallToggle().Toggle();
}

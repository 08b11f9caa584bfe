// The main window's own steps that its command handling provides to the
// game start and the interface passes.
#include "platform/gfx/MyBitmap.h"
#include "role/ScreenEffectManager.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMiniMap.h"

namespace {
constexpr DWORD kSoundScreenShot = 10349;
}  // namespace

void CMyShellDlg::ShowGameBars() {
    CDlgBestionBar& bestionBar = GetDlgBestionBar();
    bestionBar.ShowWindow(SW_SHOW);
    bestionBar.ShowSubBar(FALSE);
    GetDlgMiniMap().SetPlaceButtonMode(TRUE);
}

// The per-frame steps of the interface passes that belong to the command
// handling; they have nothing to draw until their commands come.
void CMyShellDlg::UpdateSpiritButtons() {}
void CMyShellDlg::ShowDialogStep() {}
void CMyShellDlg::ShowPageCounter() {}
void CMyShellDlg::ShowBoothStep() {}
void CMyShellDlg::ShowCursorArea() {}
void CMyShellDlg::ShowFireMark() {}

void CMyShellDlg::OnScreenshot() {
    // The effect plays at the screen's centre.
    m_ptScreenShotEffect = POINT{CMyBitmap::GetScreenWidth() / 2, CMyBitmap::GetScreenHeight() / 2};
    m_objScreenShotEffect.Add("ScreenShot", 0, 0, 0, 0);
    PlayUISound(kSoundScreenShot);
}

// Entering the game: the game interface replaces the login screen.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\MyShellDlg"
#include "base/CrashGuard.h"
#include "base/PostCmd.h"
#include "gui/MyDialog.h"
#include "login/DlgLogin.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/KeyboardHook.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "platform/core/Threads.h"
#include "ui/main/DlgMain.h"

int g_bHoldingIcon = 0;

namespace {
constexpr DWORD kCmdGameStarted = 371;
// The spirit-form posture switch and the spirit-form creation.
constexpr int kSpiritButtons[] = {3482, 3485};
}  // namespace

void CMyShellDlg::StartGame() {
    DEBUG_TRY
    CDlgLogin& login = GetDlgLogin();
    if (login.IsWindowVisible()) login.ShowWindow(SW_HIDE);
    CMyDialog::CloseAllDialogs();
    for (int nId : kSpiritButtons) {
        if (CMyButton* pBtn = GetCtrlButton(nId)) pBtn->EnableWindow(FALSE);
    }
    if (m_pGuiMgr) m_pGuiMgr->SetMode(0);
    login.EnableWindow(TRUE);
    if (!m_bGameUiReady) {
        m_bGameUiReady = TRUE;
        theApp.SetGameEntered(TRUE);
        g_hKeyboardHook = SetWindowsHookEx(WH_KEYBOARD, &CMyShellDlg::KeyboardHookProc, nullptr, GetCurrentThreadId());
        if (g_hKeyboardHook) g_pHookMainPanel = &GetDlgMain();
    }
    m_nQuickSlotKind = 0;
    PostCmd(kCmdGameStarted, 0);
    // The password is not kept once the game runs.
    login.SetPassword("");
    if (login.GetFlash()) login.SetVariable("VAR_LOGINPASS", "");
    m_bGameStarted = TRUE;
    DEBUG_CATCH("CMyShellDlg::StartGame")
}



#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)

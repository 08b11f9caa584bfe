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
}  // namespace

void CMyShellDlg::StartGame() {
    DEBUG_TRY
    CDlgLogin& login = GetDlgLogin();
    if (login.IsWindowVisible()) login.ShowWindow(SW_HIDE);
    login.EnableWindow(TRUE);
    if (!m_bGameUiReady) {
        m_bGameUiReady = TRUE;
        theApp.SetGameEntered(TRUE);
        g_hKeyboardHook = SetWindowsHookEx(WH_KEYBOARD, &CMyShellDlg::KeyboardHookProc, nullptr, GetCurrentThreadId());
        if (g_hKeyboardHook) g_pHookMainPanel = &GetDlgMain();
    }
    m_nQuickSlotKind = 0;
    PostCmd(kCmdGameStarted, 0);
    m_bGameStarted = TRUE;
    DEBUG_CATCH("CMyShellDlg::StartGame")
}

BOOL CMyShellDlg::CloseTopWindow(int, int) { return FALSE; }

void CMyShellDlg::DropHeld(int) {}

BOOL CMyShellDlg::ProcessHotKey(int) { return FALSE; }

void CMyShellDlg::UseQuickBarCell(DWORD) {}

void CMyShellDlg::FollowTitleBarDrag() {}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)

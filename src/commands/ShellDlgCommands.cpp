// The main window's procedure for the posted commands and the synchronous
// notices of watched values.
#include "base/PostCmd.h"
#include "commands/LoginCommands.h"
#include "items/MultiInfoManager.h"
#include "login/DlgLogin.h"
#include "shell/ClientState.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"

LRESULT CMyShellDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MY_MESSAGE:
        if (wParam == 2001) DoAccountLoginStep();
        OnMyMessage(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
        return 0;
    case WM_MY_DATA: {
        const DWORD dwId = static_cast<DWORD>(lParam);
        CMultiInfoManager* pManager = GetMultiInfoManager();
        if (CMyData* pData = pManager->GetMyData(dwId)) {
            OnDataCommand(static_cast<DWORD>(wParam), pData);
            pManager->DelMyData(dwId);
        }
        return 0;
    }
    case WM_MY_CONFIRM: {
        // Requests of kinds 100001..100091 go to the confirm box once it
        // exists; every request is released here.
        const DWORD dwId = static_cast<DWORD>(lParam);
        CMultiInfoManager* pManager = GetMultiInfoManager();
        if (pManager->GetMyData(dwId)) pManager->DelMyData(dwId);
        return 0;
    }
    case WM_MY_COMMAND2:
        OnCommand2(static_cast<DWORD>(wParam));
        return 0;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(GetIcon());
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
}

// The command vocabulary grows with the features that post commands.
void CMyShellDlg::OnMyMessage(DWORD, DWORD) {}

void CMyShellDlg::OnDataCommand(DWORD, CMyData*) {}

void CMyShellDlg::OnCommand2(DWORD) {}

BOOL CMyShellDlg::StartAsChild() {
    const int nMode = CMProcessManager::Instance()->GetMode();
    if (nMode != 1 && nMode != 2) return FALSE;
    GetDlgLogin().ShowWindow(SW_HIDE);
    g_nStatus = _STATUS_NONE;
    if (nMode == 1) PostCmd(3, 0);
    return TRUE;
}

// The title strip comes with the title text's drawing.
void CMyShellDlg::UpdateTitleText() {}

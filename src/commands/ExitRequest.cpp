// The exit request of the main window: at once, or asked through the exit
// confirm box before the game and through the exit choice in it.
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "login/DlgLogin.h"
#include "shell/MyShellDlg.h"

namespace {
constexpr DWORD kConfirmExit = 100070;
constexpr DWORD kCmdExitChoice = 1627;
}  // namespace

void CMyShellDlg::OnExitRequest(int nMode) {
    if (nMode == 1) {
        RealExit();
        return;
    }
    if (m_bGameStarted) {
        PostCmd(kCmdExitChoice, 0);
        return;
    }
    CDlgLogin& login = GetDlgLogin();
    if (login.IsWindowVisible()) login.ShowWindow(SW_HIDE);
    CMyData data;
    data["targetIDCFM"].SetInt(0);
    data["uTypeCFM"].SetInt(22);
    PostCmdData1128(data, kConfirmExit);
}

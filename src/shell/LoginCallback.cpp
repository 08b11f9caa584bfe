#include "shell/LoginCallback.h"

#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"

namespace {
LoginCallbackObserver& Observer() {
    static LoginCallbackObserver s_observer;
    return s_observer;
}
}  // namespace

void SetLoginCallbackObserver(LoginCallbackObserver observer) { Observer() = std::move(observer); }

int CMyShellDlg::OnLoginCallback(int nCode, int nData, int nData2) {
    if (Observer()) Observer()(nCode, nData, nData2);
    switch (nCode) {
    case 11:
        g_nStatus = _STATUS_NONE;
        break;
    default:
        // The error boxes (9, 10, 14), the key answers (13, 15) and the login
        // window's controls (99) come with the login window.
        break;
    }
    return 0;
}

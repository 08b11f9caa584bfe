/*
 * Carries out the numbered callbacks of the login chain in the main window. One OnLoginCallback
 * overload takes two numbers and opens text boxes, resets the game status or steers the login
 * window; the other takes a text, either a server hand-over or a picture key. Both report the code
 * to the observer first, then act on it, ignore codes they do not know and return 0.
 */
#include "shell/LoginCallback.h"

#include <cstdio>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "login/DlgLogin.h"
#include "messages/ServerHandOver.h"
#include "network/Network.h"
#include "platform/mfc/WinApp.h"
#include "platform/ui/MessageBox.h"
#include "shell/ClientState.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"

namespace {

// The function-local static is built on first use, so an observer can be set whatever the order in
// which other globals are constructed.
LoginCallbackObserver& Observer() {
    static LoginCallbackObserver s_observer;
    return s_observer;
}

void LoginTextBox(int nTextId, const char* pszCaption, UINT uType) {
    char szText[256];
    SafeStrCopy(szText, sizeof szText, GameText(static_cast<DWORD>(nTextId)));
    MessageBoxA(nullptr, szText, pszCaption, uType);
}

// The application's message box: its title as caption, OK only.
void LoginAppTextBox(int nTextId) {
    char szText[256];
    SafeStrCopy(szText, sizeof szText, GameText(static_cast<DWORD>(nTextId)));
    AfxMessageBox(szText, MB_OK);
}

// Code 15: the login window's window shows the picture-key step.
constexpr UINT kLoginPicKeyStep = 1225;

// The login window's controls (code 99).
void LoginWindowCallback(int nWhat, int nValue) {
    CDlgLogin& dlg = GetDlgLogin();
    switch (nWhat) {
    case 1: dlg.SetSoftKeyMode(nValue); break;
    case 2: dlg.ShowWindow(nValue); break;
    case 3: dlg.RequestPicKey(); break;
    case 4: dlg.ClearLoginAttempt(); break;
    case 5:
        dlg.ResetLoginState();
        dlg.SetBoundLogin(nValue);
        break;
    case 6: dlg.SetBoundLogin(nValue); break;
    default: break;
    }
}

// Code 13: the bind check accepted the account.
void BindAcceptedCallback(int nIndex) {
    CDlgLogin& dlg = GetDlgLogin();
    if (dlg.IsCurrentAccountBound()) {
        dlg.OnBindAccepted(nIndex);
        return;
    }
    char szText[256];
    if (!FormatGameText(szText, sizeof szText, GameText(159002), {dlg.GetAccount().Get()})) szText[0] = '\0';
    FormatText(szText, 0);
    // The box returns only once it is closed, so the status is reset and the login window enabled
    // again after the user has answered it.
    MessageBoxA(nullptr, szText, "Error", MB_ICONERROR);
    g_nStatus = _STATUS_NONE;
    dlg.OnBindAccepted(nIndex);
    dlg.EnableWindow(TRUE);
    dlg.m_bLoginReturned = TRUE;
}

}  // namespace

void SetLoginCallbackObserver(LoginCallbackObserver observer) { Observer() = std::move(observer); }

int CMyShellDlg::OnLoginCallback(int nCode, int nData, int nData2) {
    // An empty std::function throws when called, hence the test.
    if (Observer()) Observer()(nCode, nData, nData2);
    switch (nCode) {
    case 9:
        LoginTextBox(nData, "Error", MB_ICONERROR);
        break;
    case 10:
        LoginAppTextBox(nData);
        break;
    case 11:
        g_nStatus = _STATUS_NONE;
        break;
    case 13:
        BindAcceptedCallback(nData);
        break;
    case 14:
        if (GetDlgLogin().IsCurrentAccountBound()) LoginAppTextBox(nData);
        break;
    case 99:
        LoginWindowCallback(nData, nData2);
        break;
    default:
        break;
    }
    return 0;
}

int CMyShellDlg::OnLoginCallback(int nCode, const char* pszText) {
    if (Observer()) Observer()(nCode, 0, 0);
    if (nCode == 7 && pszText) {
        // The hand-over as a text: "%u %u %u %u %s", one route.
        unsigned idAccount = 0, dwKey = 0, nPort = 0, dwServerNo = 0;
        char szAddr[32] = "";
        // The address is cut to 31 characters to leave room for the terminator. A text without the
        // address yields 4 fields and is dropped without a message.
        if (std::sscanf(pszText, "%u %u %u %u %31s", &idAccount, &dwKey, &nPort, &dwServerNo, szAddr) == 5) {
            ServerHandOver handOver;
            handOver.idAccount = idAccount;
            handOver.dwKey = dwKey;
            handOver.nPort = static_cast<int>(nPort);
            handOver.dwServerNo = dwServerNo;
            // Points into this function's own buffer, so the address is valid only until this
            // function returns.
            handOver.pszAddr = szAddr;
            handOver.bFromText = TRUE;
            RunServerHandOver(handOver);
        }
    } else if (nCode == 15) {
        CDlgLogin& dlg = GetDlgLogin();
        dlg.OnPicKey(pszText);
        // Posted, not sent: the login window handles it from the message loop, after the
        // connection below has been destroyed.
        dlg.PostMessage(kLoginPicKeyStep, 0, 0);
        // The key connection has done its work.
        g_objNetwork.Destroy();
    }
    return 0;
}

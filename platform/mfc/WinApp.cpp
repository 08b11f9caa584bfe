#include "platform/mfc/WinApp.h"

#include "platform/ui/MessageBox.h"

namespace {
CWinApp*& CurrentApp() {
    static CWinApp* s_app = nullptr;
    return s_app;
}
}  // namespace

CWinApp::CWinApp(const char* pszAppName) : m_pszAppName(pszAppName ? pszAppName : "") {
    m_strCmdLine.assign(1, '\0');
    m_lpCmdLine = &m_strCmdLine[0];
    CurrentApp() = this;
}

CWinApp::~CWinApp() {
    if (CurrentApp() == this) CurrentApp() = nullptr;
}

void CWinApp::SetCommandLine(const std::string& strCmdLine) {
    m_strCmdLine = strCmdLine;
    m_strCmdLine.push_back('\0');
    m_lpCmdLine = &m_strCmdLine[0];
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return m_nQuitCode; }
BOOL CWinApp::OnIdle(LONG) { return FALSE; }

int CWinApp::Run() {
    for (;;) {
        MSG msg;
        LONG lIdleCount = 0;
        while (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++)) break;
        }
        // Something waits (or idle work is done): take messages until none is left.
        do {
            const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
            if (got == 0) {
                m_nQuitCode = static_cast<int>(msg.wParam);
                return ExitInstance();
            }
            if (got < 0) continue;
            if (!PreTranslateMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        } while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg) return FALSE;
    // From the target window up through its parents; the main window last.
    for (HWND h = pMsg->hwnd; h; h = ::GetParent(h)) {
        CWnd* pWnd = CWnd::FromHandle(h);
        if (pWnd && pWnd->PreTranslateMessage(pMsg)) return TRUE;
        if (m_pMainWnd && h == m_pMainWnd->GetSafeHwnd()) return FALSE;
    }
    return FALSE;
}

CWinApp* AfxGetApp() { return CurrentApp(); }

int AfxMessageBox(const char* pszText, UINT nType) {
    CWinApp* app = AfxGetApp();
    HWND owner = app && app->m_pMainWnd ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
    return MessageBoxA(owner, pszText, app ? app->m_pszAppName : "", nType);
}

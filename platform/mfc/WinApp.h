// The application object of the window framework: start-up and exit hooks,
// the command line, and the message loop that calls OnIdle while the queue
// is empty and offers every message to the application and the windows
// before dispatch.
#pragma once

#include <string>

#include "platform/mfc/Wnd.h"

class CWinApp {
public:
    explicit CWinApp(const char* pszAppName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    // The message loop: retrieve, PreTranslateMessage, dispatch; OnIdle with a
    // growing count while it answers TRUE and nothing waits. Returns
    // ExitInstance's result once WM_QUIT arrives.
    virtual int Run();
    // Called by Run after WM_QUIT; the quit code by default.
    virtual int ExitInstance();
    // TRUE to be called again before the next message.
    virtual BOOL OnIdle(LONG lCount);
    // The main window's, then each window's from the target up.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The command line after the program name; the text stays writable.
    void SetCommandLine(const std::string& strCmdLine);

    CWnd* m_pMainWnd = nullptr;
    char* m_lpCmdLine;
    const char* m_pszAppName;

protected:
    int m_nQuitCode = 0;

private:
    std::string m_strCmdLine;
};

CWinApp* AfxGetApp();
// A message box captioned with the application's name.
int AfxMessageBox(const char* pszText, UINT nType = 0);

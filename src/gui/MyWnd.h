// The client's only top-level window: a borderless 1024x768 popup titled
// "MyWnd" that holds the main window (dialog 102) as its child, keeps the
// title bar glued above it, relays the multi-client notices (1130), takes
// the records other clients send with WM_COPYDATA, and turns a close request
// into the main window's exit request.
#pragma once

#include "platform/mfc/Wnd.h"
#include "shell/MyShellDlg.h"

class CMyWnd : public CWnd {
public:
    static constexpr int kFrameWidth = 1024;
    static constexpr int kFrameHeight = 768;
    // The largest record WM_COPYDATA may carry.
    static constexpr DWORD kMaxCopyData = 1024;

    CMyWnd();
    ~CMyWnd() override;

    // The frame, then the main window as its child with the title bar above
    // it; FALSE when the main window cannot be made.
    BOOL Create();
    CMyShellDlg& GetShellDlg() { return m_dlgShell; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OnClose() override;
    void OnActivateApp(BOOL bActive, DWORD dwThreadID) override;
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) override;
    void OnMove(int x, int y) override;
    BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyData) override;

private:
    // The title bar back above the frame, when the main window is up.
    void GlueTitleBar();

    CMyShellDlg m_dlgShell;
    HICON m_hIcon = nullptr;
};

// The frame window (the framework's main window); null outside the run.
extern CMyWnd* g_pMyWnd;

// The main window. So far: its window handle, published in g_hwnd while the
// window lives, and the procedure that receives the posted commands.
#pragma once

#include "platform/core/Types.h"

class CMyData;

class CMyShellDlg {
public:
    CMyShellDlg() = default;
    virtual ~CMyShellDlg();
    CMyShellDlg(const CMyShellDlg&) = delete;
    CMyShellDlg& operator=(const CMyShellDlg&) = delete;

    // Creates the window on the calling (GUI) thread and stores it in g_hwnd.
    BOOL OnInitDialog();
    // Clears g_hwnd, then ends the window; later posts are not delivered.
    void RealExit();
    HWND GetSafeHwnd() const { return m_hWnd; }

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Command handlers of the posted messages.
    void OnMyMessage(DWORD dwCmd, DWORD dwData);
    void OnDataCommand(DWORD dwCmd, CMyData* pData);
    void OnCommand2(DWORD dwCmd);

    // The login chain's callback: what to show and how to move the login
    // window and the client state. Returns 0.
    static int OnLoginCallback(int nCode, int nData, int nData2);
    // The codes that carry a text: 7, the hand-over as "%u %u %u %u %s"
    // (account id, key, port, server number, address); 15, the picture key.
    static int OnLoginCallback(int nCode, const char* pszText);

private:
    HWND m_hWnd = nullptr;
};

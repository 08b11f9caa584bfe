#include "shell/MyShellDlg.h"

#include "base/PostCmd.h"
#include "platform/ui/Messages.h"

CMyShellDlg::~CMyShellDlg() {
    if (m_hWnd) RealExit();
}

BOOL CMyShellDlg::OnInitDialog() {
    m_hWnd = platform::ui::CreateWindowHandle(
        [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); });
    g_hwnd = m_hWnd;
    return m_hWnd != nullptr;
}

void CMyShellDlg::RealExit() {
    g_hwnd = nullptr;
    if (m_hWnd) DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

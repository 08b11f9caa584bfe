#include "demo/DemoInput.h"

#include "platform/mfc/WinApp.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"
#include "shell/MyShellDlg.h"

namespace demo {
namespace {

LPARAM DemoPackPoint(LONG x, LONG y) {
    return static_cast<LPARAM>((static_cast<DWORD>(x) & 0xFFFF) | ((static_cast<DWORD>(y) & 0xFFFF) << 16));
}

HWND DemoKeyTarget() {
    HWND hFocus = GetFocus();
    return hFocus && ::IsWindow(hFocus) ? hFocus : DemoFrameWindow();
}

}  // namespace

HWND DemoFrameWindow() {
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd && ::IsWindow(pApp->m_pMainWnd->GetSafeHwnd())) return pApp->m_pMainWnd->GetSafeHwnd();
    // Without the framework's window: the top-level window of the main window.
    HWND hWnd = g_pShellDlg ? g_pShellDlg->GetSafeHwnd() : nullptr;
    while (hWnd && ::GetParent(hWnd)) hWnd = ::GetParent(hWnd);
    return hWnd;
}

POINT DemoScreenPoint(int x, int y) {
    RECT r{0, 0, 0, 0};
    if (HWND hFrame = DemoFrameWindow()) ::GetWindowRect(hFrame, &r);
    return POINT{r.left + x, r.top + y};
}

void DemoKey(int vk, bool bDown, char chTyped) {
    platform::ui::NoteKey(vk, bDown);
    HWND hTarget = DemoKeyTarget();
    if (!hTarget) return;
    LPARAM lParam = 1 | (static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_VSC) & 0xFF) << 16);
    if (!bDown) lParam |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    PostMessageA(hTarget, bDown ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(vk), lParam);
    if (bDown && chTyped) PostMessageA(hTarget, WM_CHAR, static_cast<WPARAM>(static_cast<BYTE>(chTyped)), lParam);
}

void DemoMouse(POINT ptScreen, bool bDown) {
    platform::ui::NoteCursor(ptScreen.x, ptScreen.y);
    platform::ui::NoteKey(VK_LBUTTON, bDown);
    HWND hTarget = WindowFromPoint(ptScreen);
    if (!hTarget) return;
    POINT ptClient = ptScreen;
    ::ScreenToClient(hTarget, &ptClient);
    PostMessageA(hTarget, bDown ? WM_LBUTTONDOWN : WM_LBUTTONUP, bDown ? MK_LBUTTON : 0,
                 DemoPackPoint(ptClient.x, ptClient.y));
}

}  // namespace demo

/*
 * Turns the demo's key presses and pointer moves into input for the game's windows. The key and
 * pointer functions note the new device state before they post the matching message, so a handler
 * that reads the state finds it already set. Pointer positions are screen points, which
 * DemoScreenPoint makes from frame coordinates. The window found by DemoFrameWindow is the base
 * for these, for the choice of a key's target and for the recorded pointer places.
 */
#include "demo/DemoInput.h"

#include "network/GameRecorder.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputDelivery.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"
#include "shell/MyShellDlg.h"

namespace demo {

HWND DemoFrameWindow() {
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd && ::IsWindow(pApp->m_pMainWnd->GetSafeHwnd())) return pApp->m_pMainWnd->GetSafeHwnd();
    // Without the framework's window: the top-level window of the main window.
    HWND hWnd = g_pShellDlg ? g_pShellDlg->GetSafeHwnd() : nullptr;
    while (hWnd && ::GetParent(hWnd)) hWnd = ::GetParent(hWnd);
    return hWnd;
}

// With the frame's corner at (100, 50), the point (20, 30) becomes (120, 80); without a frame it
// stays as it is.
POINT DemoScreenPoint(int x, int y) {
    RECT r{0, 0, 0, 0};
    if (HWND hFrame = DemoFrameWindow()) ::GetWindowRect(hFrame, &r);
    return POINT{r.left + x, r.top + y};
}

void DemoKey(int vk, bool bDown, char chTyped) {
    platform::ui::NoteKey(vk, bDown);
    HWND hTarget = platform::ui::KeyTargetWindow(DemoFrameWindow());
    if (!hTarget) return;
    platform::ui::PostKeyMessage(hTarget, vk, bDown);
    if (bDown && chTyped) {
        // Repeat count 1 in the low word, the key's scan code in bits 16 to 23.
        const LPARAM lParam = 1 | (static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_VSC) & 0xFF) << 16);
        PostMessageA(hTarget, WM_CHAR, static_cast<WPARAM>(static_cast<BYTE>(chTyped)), lParam);
    }
}

void DemoMouse(POINT ptScreen, bool bDown) {
    platform::ui::NoteCursor(ptScreen.x, ptScreen.y);
    if (bDown) platform::ui::PostButtonMessage(WM_MOUSEMOVE, ptScreen);
    platform::ui::NoteKey(VK_LBUTTON, bDown);
    platform::ui::PostButtonMessage(bDown ? WM_LBUTTONDOWN : WM_LBUTTONUP, ptScreen);
}

void DemoPointer(POINT ptScreen) {
    platform::ui::NoteCursor(ptScreen.x, ptScreen.y);
    platform::ui::PostButtonMessage(WM_MOUSEMOVE, ptScreen);
    // The record keeps the pointer's place, so that a replay moves it there too.
    POINT ptClient = ptScreen;
    if (HWND hFrame = DemoFrameWindow()) ::ScreenToClient(hFrame, &ptClient);
    GetGameRecorder()->AddRecord(CGameRecorder::RECORD_CURSOR, ptClient.x, ptClient.y, nullptr);
}

}  // namespace demo

#include "platform/ui/InputDelivery.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageParams.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowAttributes.h"

namespace platform::ui {
namespace {

constexpr WPARAM kMkMButton = 0x0010;

}  // namespace

WPARAM MouseKeyFlags() {
    WPARAM flags = 0;
    if (GetKeyState(VK_LBUTTON) & 0x8000) flags |= MK_LBUTTON;
    if (GetKeyState(VK_RBUTTON) & 0x8000) flags |= MK_RBUTTON;
    if (GetKeyState(VK_MBUTTON) & 0x8000) flags |= kMkMButton;
    if (GetKeyState(VK_SHIFT) & 0x8000) flags |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) & 0x8000) flags |= MK_CONTROL;
    return flags;
}

HWND KeyTargetWindow(HWND hFallback) {
    HWND hFocus = GetFocus();
    return hFocus && ::IsWindow(hFocus) ? hFocus : hFallback;
}

void PostKeyMessage(HWND hTarget, int vk, bool bDown) {
    if (!hTarget) return;
    LPARAM lParam = 1 | (static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_VSC) & 0xFF) << 16);
    if (!bDown) lParam |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    PostMessageA(hTarget, bDown ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(vk), lParam);
}

char KeyCharacter(int vk, bool bShift) {
    const int nWanted = (vk & 0xFF) | (bShift ? 0x100 : 0);
    for (int ch = 0x20; ch < 0x7F; ++ch)
        if (VkKeyScanA(static_cast<char>(ch)) == nWanted) return static_cast<char>(ch);
    return 0;
}

void PostKeyCharacter(HWND hTarget, int vk, bool bShift) {
    const char ch = KeyCharacter(vk, bShift);
    if (!hTarget || !ch) return;
    const LPARAM lParam = 1 | (static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_VSC) & 0xFF) << 16);
    PostMessageA(hTarget, WM_CHAR, static_cast<WPARAM>(static_cast<BYTE>(ch)), lParam);
}

HWND PostButtonMessage(UINT message, POINT ptScreen) {
    HWND hTarget = GetCapture();
    if (!hTarget || !::IsWindow(hTarget)) hTarget = WindowFromPoint(ptScreen);
    if (!hTarget) return nullptr;
    POINT ptClient = ptScreen;
    ::ScreenToClient(hTarget, &ptClient);
    PostMessageA(hTarget, message, MouseKeyFlags(), MAKELPARAM(ptClient.x, ptClient.y));
    return hTarget;
}

}  // namespace platform::ui

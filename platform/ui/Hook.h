// Thread keyboard hooks: a hook of a GUI thread sees every key message that
// thread retrieves (GetMessageA, PeekMessageA with PM_REMOVE, Pump) before the
// message goes on to PreTranslateMessage and the window. A hook returns
// nonzero to drop the message.
#pragma once

#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

struct HHOOK__;
typedef HHOOK__* HHOOK;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;

// code HC_ACTION; wParam the virtual key; lParam the key message's flags with
// bit 31 set on a release.
typedef LRESULT (*HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

constexpr int WH_KEYBOARD = 2;
constexpr int HC_ACTION = 0;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;

// Only WH_KEYBOARD for a thread of this process (0 or another id than a live
// thread's is refused: there are no global hooks). The newest hook runs first.
HHOOK SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE hMod, DWORD dwThreadId);
inline HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE hMod, DWORD dwThreadId) {
    return SetWindowsHookExA(idHook, proc, hMod, dwThreadId);
}
// The next hook of the chain hhk belongs to; 0 at the end of the chain.
LRESULT CallNextHookEx(HHOOK hhk, int code, WPARAM wParam, LPARAM lParam);
BOOL UnhookWindowsHookEx(HHOOK hhk);

namespace platform::ui {
// Hooks installed on the calling thread.
size_t KeyboardHookCount();
// Sees every key message the thread retrieves, before its keyboard hooks
// (which may drop it); null for none.
using KeyObserver = void (*)(const MSG& msg);
void SetKeyObserver(KeyObserver observer);
}  // namespace platform::ui

namespace platform::ui::detail {
// Runs the calling thread's keyboard hooks on a retrieved key message; true
// when a hook dropped it. Other messages pass untouched. Call without the lock.
bool DropByKeyboardHook(const MSG& msg);
}  // namespace platform::ui::detail

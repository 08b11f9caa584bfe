// The keyboard hook: every key of the GUI thread passes here before the windows.
#include "shell/KeyboardHook.h"

HHOOK g_hKeyboardHook = nullptr;
CDlgMain* g_pHookMainPanel = nullptr;
DWORD g_nLastHookKey = 0;
DWORD g_dwLastHookKeyTime = 0;
int g_bHookKeyUp = 0;

#include "login/DlgRoleRegist.h"
#include "platform/core/Clock.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kHookRepeatMs = 200;
constexpr int kDropHeldByEsc = 60;
constexpr int kVkNumpad0 = 0x60;
constexpr int kVkNumpad9 = 0x69;

bool IsMainDigit(int vk) { return vk >= '0' && vk <= '9'; }
bool IsPadDigit(int vk) { return vk >= kVkNumpad0 && vk <= kVkNumpad9; }

LRESULT PassHookKey(int nCode, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(g_hKeyboardHook, nCode, wParam, lParam);
}

}  // namespace

LRESULT CMyShellDlg::KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    CMyShellDlg* pDlg = g_pShellDlg;
    const int vk = static_cast<int>(wParam);
    if (!pDlg) return PassHookKey(nCode, wParam, lParam);
    // The registration page takes every key itself.
    if (GetDlgRoleRegist().IsWindowVisible()) return PassHookKey(nCode, wParam, lParam);
    if ((GetKeyState(VK_SHIFT) & 0x8000) && vk == '5') return 1;

    g_bHookKeyUp = (GetAsyncKeyState(vk) & 0x8000) ? 0 : 1;
    const bool bDigit = IsMainDigit(vk) || IsPadDigit(vk);
    const DWORD dwNow = timeGetTime();
    if (static_cast<DWORD>(vk) == g_nLastHookKey) {
        if (!(bDigit && g_bHookKeyUp) && dwNow - g_dwLastHookKeyTime < kHookRepeatMs)
            return PassHookKey(nCode, wParam, lParam);
    } else {
        g_nLastHookKey = static_cast<DWORD>(vk);
    }
    g_dwLastHookKeyTime = dwNow;

    if (vk == VK_ESCAPE && g_bHoldingIcon) {
        g_bHoldingIcon = 0;
        pDlg->DropHeld(kDropHeldByEsc);
        return 1;
    }

    // Hot keys; the digits only on their release.
    const int vkHot = IsPadDigit(vk) ? vk - kVkNumpad0 + '0' : vk;
    if ((!IsMainDigit(vkHot) || g_bHookKeyUp) && pDlg->ProcessHotKey(vkHot)) return 1;

    // The item bar: cells 0 to 8 for "1" to "9", 9 for "0"; used on the release.
    if (IsMainDigit(vk)) {
        const DWORD dwCell = vk == '0' ? 9 : static_cast<DWORD>(vk - '1');
        if (g_bHookKeyUp) {
            pDlg->UseQuickBarCell(dwCell);
            g_bHookKeyUp = 0;
        }
        return 1;
    }
    return PassHookKey(nCode, wParam, lParam);
}

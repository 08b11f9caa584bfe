// The keyboard hook: every key of the GUI thread passes here before the windows.
#include "shell/KeyboardHook.h"

HHOOK g_hKeyboardHook = nullptr;
CDlgMain* g_pHookMainPanel = nullptr;
DWORD g_nLastHookKey = 0;
DWORD g_dwLastHookKeyTime = 0;
int g_bHookKeyUp = 0;

#include "chat/ChatMsgManager.h"
#include "gui/DlgContinuePrompt.h"
#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "login/DlgRoleRegist.h"
#include "platform/core/Clock.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr DWORD kHookRepeatMs = 200;
constexpr int kDropHeldByEsc = 60;
constexpr int kVkNumpad0 = 0x60;
constexpr int kVkNumpad9 = 0x69;
constexpr int kVkF1 = 0x70;
constexpr int kVkF5 = 0x74;
constexpr int kQuickSlotKeys = 8;
constexpr int kVkF12 = 0x7B;
constexpr DWORD kNoticeChannel = 2005;
constexpr DWORD kNoticeRed = 0xff0000;
constexpr DWORD kTextTradeBusy = 10026;
constexpr DWORD kTextNotTheLink = 290205;

bool IsMainDigit(int vk) { return vk >= '0' && vk <= '9'; }
bool IsPadDigit(int vk) { return vk >= kVkNumpad0 && vk <= kVkNumpad9; }
bool IsDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

LRESULT PassHookKey(int nCode, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(g_hKeyboardHook, nCode, wParam, lParam);
}

// Ctrl+V into the chat bar: only the item link copied last may be pasted.
// TRUE when the key was taken.
BOOL PasteIntoChatBar(HWND hOwner) {
    CDlgChatBar& bar = GetDlgChatBar();
    if (!bar.IsInputFocused()) return FALSE;
    if (!OpenClipboard(hOwner)) return FALSE;
    const char* pszText = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
    const CDlgChatBar::ItemLink* pLink = bar.GetCopiedLink();
    BOOL bTaken = FALSE;
    if (pszText && *pszText && pLink) {
        if (pLink->strText == pszText)
            bar.InsertItemLink(pLink->dwValueA, pLink->dwValueB, pLink->strText.c_str());
        else
            g_objChatMsgManager.AddMsgById(kTextNotTheLink, kNoticeChannel, kNoticeRed);
        bTaken = TRUE;
    }
    CloseClipboard();
    return bTaken;
}

}  // namespace

LRESULT CMyShellDlg::KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    CMyShellDlg* pDlg = g_pShellDlg;
    const int vk = static_cast<int>(wParam);
    if (!pDlg) return PassHookKey(nCode, wParam, lParam);
    if (pDlg->IsSpecialKeyActive() && vk == kVkF5) {
        pDlg->ClearSpecialKey();
        return 1;
    }
    // A guided tutorial step that holds the cursor takes every key; Esc ends it.
    CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
    if (tasks.IsGuideHoldingCursor()) {
        if (vk == VK_ESCAPE && !(GetAsyncKeyState(vk) & 0x8000)) tasks.EndGuideStep();
        return 1;
    }
    // The registration page takes every key itself.
    if (GetDlgRoleRegist().IsWindowVisible()) return PassHookKey(nCode, wParam, lParam);
    if (CMyDialog::AnyPopupActive() && vk != VK_ESCAPE && !(vk >= kVkF1 && vk <= kVkF12))
        return PassHookKey(nCode, wParam, lParam);
    if (IsDown(VK_SHIFT) && vk == '5') return 1;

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

    if (vk == VK_ESCAPE) {
        if (g_objHero.GetTradeStatus()) {
            g_objChatMsgManager.AddMsgById(kTextTradeBusy, kNoticeChannel, kNoticeRed);
            return 1;
        }
        if (g_bHoldingIcon) {
            g_bHoldingIcon = 0;
            pDlg->DropHeld(kDropHeldByEsc);
            return 1;
        }
        // FALSE: at least one window was closed.
        if (!pDlg->CloseTopWindow(1, 1) && !GetDlgContinuePrompt().IsWindowVisible()) {
            pDlg->m_bEscClosedWindow = TRUE;
            return 1;
        }
    }

    // Hot keys; the digits only on their release.
    const int vkHot = IsPadDigit(vk) ? vk - kVkNumpad0 + '0' : vk;
    if ((!IsMainDigit(vkHot) || g_bHookKeyUp) && pDlg->ProcessHotKey(vkHot)) return 1;

    // The item bar: cells 0 to 8 for "1" to "9", 9 for "0"; used on the release.
    if (IsMainDigit(vk)) {
        IDiZarMgr* pGui = pDlg->GetGuiMgr();
        if (!(pGui && pGui->GetFocusHwnd())) {
            const DWORD dwCell = vk == '0' ? 9 : static_cast<DWORD>(vk - '1');
            if (g_bHookKeyUp) {
                pDlg->UseQuickBarCell(dwCell);
                g_bHookKeyUp = 0;
            }
            return 1;
        }
    }

    // F1 to F8 cast quick slots 1 to 8 (nothing here binds a skill to them yet).
    if (vk >= kVkF1 && vk < kVkF1 + kQuickSlotKeys) {
        pDlg->UseMagic(static_cast<DWORD>(vk - kVkF1 + 1), IsDown(VK_CONTROL) ? 1 : 0, 0, 0);
        return 1;
    }

    if ((vk == 'V' || vk == 'v') && IsDown(VK_CONTROL) && PasteIntoChatBar(pDlg->GetSafeHwnd())) return 1;
    return PassHookKey(nCode, wParam, lParam);
}

// The main window's pre-routing: keyboard, character, input-method and mouse
// messages go to the GUI manager first; what a GUI window takes never reaches
// the main window's own handlers. Enter goes to the chat bar, the tutorial's
// guide lock filters the mouse, a button release ends a drag and the recorder
// notes the mouse input.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\MyShellDlg"
#include "base/CrashGuard.h"
#include "base/SharedHelpers.h"
#include "login/DlgLogin.h"
#include "network/GameRecorder.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr UINT kImeFirst = 0x010D;
constexpr UINT kImeLast = 0x010F;
constexpr UINT kImeNotifyFirst = 0x0281;
constexpr UINT kImeNotifyLast = 0x0291;
constexpr UINT kInputLangChangeRequest = 0x0050;
constexpr UINT kInputLangChange = 0x0051;

// Recorder record types of the mouse buttons and the wheel.
constexpr int kRecordLeftDown = 4;
constexpr int kRecordLeftUp = 5;
constexpr int kRecordRightDown = 6;
constexpr int kRecordRightUp = 7;
constexpr int kRecordMiddleDown = 8;
constexpr int kRecordMiddleUp = 9;
constexpr int kRecordWheel = 10;

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL; }

// The keyboard and input-method messages the GUI manager is offered.
bool IsGuiKeyMessage(UINT message) {
    return (message >= kImeFirst && message <= kImeLast) || (message >= kImeNotifyFirst && message <= kImeNotifyLast) ||
           message == kInputLangChangeRequest || message == kInputLangChange || message == WM_CHAR ||
           message == WM_KEYDOWN || message == WM_KEYUP;
}

// While a beginner task pins the cursor only its own simulated clicks pass
// (each allowance used up by the button's release) and moves while the
// cursor mover glides the pointer.
bool PassesGuideLock(UINT message) {
    if (!GetBeginnerTaskManager().GetCursorLock().IsLocked()) return true;
    CMouseClicker& clicker = g_objMouseClicker;
    switch (message) {
    case WM_LBUTTONDOWN: return clicker.GetLeftClicked() != FALSE;
    case WM_LBUTTONUP:
        if (!clicker.GetLeftClicked()) return false;
        clicker.SetLeftClicked(FALSE);
        return true;
    case WM_RBUTTONDOWN: return clicker.GetRightClicked() != FALSE;
    case WM_RBUTTONUP:
        if (!clicker.GetRightClicked()) return false;
        clicker.SetRightClicked(FALSE);
        return true;
    case WM_MOUSEMOVE: return !g_objCursorMover.IsDone();
    default: return false;
    }
}

int MouseRecordType(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN: return kRecordLeftDown;
    case WM_LBUTTONUP: return kRecordLeftUp;
    case WM_RBUTTONDOWN: return kRecordRightDown;
    case WM_RBUTTONUP: return kRecordRightUp;
    case WM_MBUTTONDOWN: return kRecordMiddleDown;
    case WM_MBUTTONUP: return kRecordMiddleUp;
    case WM_MOUSEWHEEL: return kRecordWheel;
    default: return 0;
    }
}

LPARAM PackPoint(POINT pt) {
    return static_cast<LPARAM>((static_cast<DWORD>(pt.y & 0xFFFF) << 16) | static_cast<DWORD>(pt.x & 0xFFFF));
}

POINT UnpackPoint(LPARAM lParam) {
    return POINT{static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)};
}

}  // namespace

BOOL CMyShellDlg::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg) return FALSE;
    CDlgLogin& login = GetDlgLogin();
    if (!login.IsShown()) {
        LRESULT lTaken = 0;
        DEBUG_TRY
        const UINT message = pMsg->message;
        if (message == WM_KEYDOWN && pMsg->wParam == static_cast<WPARAM>(VK_RETURN)) {
            if (m_bGameUiReady) GetDlgMain().OnEnterKey();
            return TRUE;
        }
        HWND hSelf = GetSafeHwnd();
        if (!IsMouseMessage(message) || login.IsWindowVisible()) {
            if (IsGuiKeyMessage(message) && m_pGuiMgr)
                lTaken = m_pGuiMgr->MsgDispatcher(message, pMsg->wParam, pMsg->lParam);
        } else {
            if (!PassesGuideLock(message)) return TRUE;
            POINT ptCursor{0, 0};
            ::GetCursorPos(&ptCursor);
            ::ScreenToClient(hSelf, &ptCursor);
            if (m_pGuiMgr) lTaken = m_pGuiMgr->MsgDispatcher(message, pMsg->wParam, PackPoint(ptCursor));
            if ((message == WM_LBUTTONUP || message == WM_RBUTTONUP) && m_objDragMgr.GetDragState())
                m_objDragMgr.CancelDrag();
            CGameRecorder* pRecorder = GetGameRecorder();
            const int nRecord = MouseRecordType(message);
            if (nRecord && pRecorder->GetStatus() == CGameRecorder::STATUS_RECORD)
                pRecorder->AddRecord(nRecord, ptCursor.x, ptCursor.y, nullptr);
        }
        if (lTaken) {
            if (message == WM_MOUSEMOVE) {
                // The message's own point, in this window's client pixels.
                POINT pt = UnpackPoint(pMsg->lParam);
                if (pMsg->hwnd && pMsg->hwnd != hSelf) {
                    ::ClientToScreen(pMsg->hwnd, &pt);
                    ::ScreenToClient(hSelf, &pt);
                }
                SetMousePos(pt.x, pt.y, FALSE);
            }
            return TRUE;
        }
        DEBUG_CATCH("DiZar::MsgDispatcher")
        if (lTaken) return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)

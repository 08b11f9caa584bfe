/*
 * Takes over the mouse pointer for the beginner lessons. Clicks and glides both go through the
 * task manager's cursor lock, whose LockAt moves the pointer and clips it to one point. MoveTo
 * only stores a path; Process has to be called repeatedly to carry the pointer along it, and does
 * so only while the lock is on. A click blocks its caller while the button is held and leaves the
 * pointer locked at the clicked point.
 */
#include "ui/tasks/TutorialInputAids.h"

#include <cmath>

#include "base/PostCmd.h"
#include "platform/core/Clock.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputDelivery.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowAttributes.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr DWORD kClickHoldMs = 100;
constexpr long long kMoveMsPer1024Px = 4000;

HWND MainWindow() { return g_hwnd.load(); }

// Without a main window the client coordinates come back unchanged.
POINT ClientToScreenPoint(int x, int y) {
    POINT pt{x, y};
    if (HWND hMain = MainWindow()) ::ClientToScreen(hMain, &pt);
    return pt;
}

// At rest once the value has reached its target (reading it ends the move).
bool AtRest(CMotionValue& value) {
    value.GetValue();
    return value.GetMode() != CMotionValue::MODE_TIMED_SPEED;
}

UINT ButtonMessage(DWORD dwFlag) {
    switch (dwFlag) {
    case MOUSEEVENTF_LEFTDOWN: return WM_LBUTTONDOWN;
    case MOUSEEVENTF_LEFTUP: return WM_LBUTTONUP;
    case MOUSEEVENTF_RIGHTDOWN: return WM_RBUTTONDOWN;
    default: return WM_RBUTTONUP;
    }
}

// Pins the pointer at the point, then the button event at the cursor: the
// input state and our own queue take it, and the window under the cursor
// gets the button message as from a mouse.
void SendButton(POINT ptScreen, DWORD dwFlag) {
    GetBeginnerTaskManager().GetCursorLock().LockAt(ptScreen.x, ptScreen.y);
    mouse_event(MOUSEEVENTF_ABSOLUTE | dwFlag, 0, 0, 0, 0);
    POINT ptCursor{0, 0};
    GetCursorPos(&ptCursor);
    platform::ui::PostButtonMessage(ButtonMessage(dwFlag), ptCursor);
}

}  // namespace

CMouseClicker g_objMouseClicker;
CCursorMover g_objCursorMover;

// --- cursor lock ---------------------------------------------------------------

void CTutorialCursorLock::Lock(BOOL bOn) {
    // Reduced to 0 or 1 so that any nonzero BOOL compares equal to the stored state.
    const DWORD bWanted = bOn ? 1 : 0;
    if (bWanted == m_bLocked) return;
    if (!bOn) {
        m_bLocked = 0;
        Unclip();
        return;
    }
    Unclip();
    POINT pt{0, 0};
    GetCursorPos(&pt);
    LockAt(pt.x, pt.y);
}

void CTutorialCursorLock::LockAt(int x, int y) {
    m_nX = x;
    m_nY = y;
    m_bLocked = 1;
    // The old clip must go first, or it would hold SetCursorPos at the previous point.
    Unclip();
    SetCursorPos(x, y);
    const RECT rc{x, y, x, y};
    ClipCursor(&rc);
}

void CTutorialCursorLock::Unclip() { ClipCursor(nullptr); }

BOOL CTutorialCursorLock::IsGameForeground() {
    HWND hMain = MainWindow();
    if (!hMain) return FALSE;
    // The main window sits inside a frame, and it is the frame that can be minimised or in the
    // foreground.
    HWND hFrame = ::GetParent(hMain);
    if (!hFrame) return FALSE;
    return !IsIconic(hFrame) && GetForegroundWindow() == hFrame;
}

// --- click simulator --------------------------------------------------------------

void CMouseClicker::Click(int x, int y) {
    // Set before the button events go out, so a reader handling them already finds it.
    m_bLeftClicked = 1;
    ClickWith(x, y, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
}

void CMouseClicker::RightClick(int x, int y) {
    m_bRightClicked = 1;
    ClickWith(x, y, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

void CMouseClicker::ClickWith(int x, int y, DWORD dwDown, DWORD dwUp) {
    POINT pt{0, 0};
    // One -1 is enough to drop both coordinates: Click(-1, 300) clicks where the pointer is.
    if (x == -1 || y == -1)
        GetCursorPos(&pt);
    else
        pt = ClientToScreenPoint(x, y);
    SendButton(pt, dwDown);
    Sleep(kClickHoldMs);
    SendButton(pt, dwUp);
}

// --- cursor mover ------------------------------------------------------------------

DWORD CCursorMover::MoveTo(int x, int y) {
    POINT ptStart{0, 0};
    GetCursorPos(&ptStart);
    const POINT ptTarget = ClientToScreenPoint(x, y);
    // The distance in client pixels is the distance in screen pixels.
    const double dx = static_cast<double>(ptTarget.x) - ptStart.x;
    const double dy = static_cast<double>(ptTarget.y) - ptStart.y;
    const long long nDistance = static_cast<long long>(std::sqrt(dx * dx + dy * dy));
    // An offset of 300 by 400 pixels is a distance of 500, and 500 * 4000 / 1024 gives 1953 ms.
    // Both axes get this duration, so they arrive together.
    const DWORD dwDuration = static_cast<DWORD>(nDistance * kMoveMsPer1024Px / 1024);
    m_objX.SetFixed(static_cast<float>(ptStart.x));
    m_objY.SetFixed(static_cast<float>(ptStart.y));
    m_objX.MoveTo(dwDuration, static_cast<float>(ptTarget.x), true);
    m_objY.MoveTo(dwDuration, static_cast<float>(ptTarget.y), true);
    m_bDone = 0;
    // The first move gets token 1. A move started before the last one ended replaces it, and the
    // older token is never reported.
    return ++m_nToken;
}

void CCursorMover::Process() {
    CTutorialCursorLock& lock = GetBeginnerTaskManager().GetCursorLock();
    if (m_bDone || !lock.IsLocked()) return;
    CTutorialCursorLock::Unclip();
    const bool bRestX = AtRest(m_objX);
    const bool bRestY = AtRest(m_objY);
    // The rest flags were read before this placement, so when both are true the pointer is put on
    // the target before the move is declared done.
    lock.LockAt(static_cast<int>(m_objX.GetValue()), static_cast<int>(m_objY.GetValue()));
    if (!bRestX || !bRestY) return;
    // Set before the callback, so a callback that calls MoveTo starts a new move that is not
    // marked done afterwards.
    m_bDone = 1;
    if (m_pfnDone) m_pfnDone(m_nToken);
}

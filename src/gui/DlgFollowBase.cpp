/*
 * Keeps popups attached to the main window through one shared set of open dialogs. WM_ENABLE
 * drives membership: enabling places the popup and adds it, disabling removes it. FollowAll and
 * ShowAll then move or draw the members, and mouse messages can be turned into a cursor request to
 * the main window.
 */
#include "gui/DlgFollowBase.h"

#include <vector>

#include "platform/ui/Cursor.h"
#include "platform/ui/WindowAttributes.h"
#include "base/PostCmd.h"

// Leaving the set here keeps FollowAll and ShowAll from reaching a destroyed dialog.
CDlgFollowBase::~CDlgFollowBase() { OpenSet().erase(this); }

std::set<CDlgFollowBase*>& CDlgFollowBase::OpenSet() {
    static std::set<CDlgFollowBase*> open;
    return open;
}

BOOL CDlgFollowBase::OnInitDialog() {
    const BOOL bResult = CMyDialog::OnInitDialog();
    RECT rc{0, 0, 0, 0};
    // If the template cannot be read, the offset keeps its earlier value, (0, 0) by default.
    if (LoadTemplateRect(&rc)) m_ptOffset = POINT{rc.left, rc.top};
    return bResult;
}

void CDlgFollowBase::FollowTo(int x, int y) {
    if (!GetSafeHwnd()) return;
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    // With the main window at (200, 100) and an offset of (50, 30), the popup goes to (250, 130).
    MoveWindow(x + m_ptOffset.x, y + m_ptOffset.y, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

LRESULT CDlgFollowBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        if (wParam) {
            RECT rcMain{0, 0, 0, 0};
            const HWND hMain = g_hwnd;
            // A closed popup misses FollowAll, so it catches up with the main window's present
            // corner on opening.
            if (hMain && ::GetWindowRect(hMain, &rcMain)) FollowTo(rcMain.left, rcMain.top);
            OpenSet().insert(this);
        } else {
            OpenSet().erase(this);
        }
    }
    return CMyDialog::WindowProc(message, wParam, lParam);
}

void CDlgFollowBase::SetMainCursor() {
    // The main window chooses its current cursor as for its own client area.
    const HWND hMain = g_hwnd;
    if (hMain) ::SendMessageA(hMain, WM_SETCURSOR, reinterpret_cast<WPARAM>(hMain), static_cast<LPARAM>(HTCLIENT | (WM_MOUSEMOVE << 16)));
}

BOOL CDlgFollowBase::PreTranslateMessage(MSG* pMsg) {
    if (m_bGameCursor && pMsg) {
        switch (pMsg->message) {
        case WM_SETCURSOR:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MOUSEWHEEL: SetMainCursor(); break;
        default: break;
        }
    }
    return CMyDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgFollowBase::OnSetCursor(CWnd*, UINT, UINT) {
    SetMainCursor();
    return TRUE;
}

void CDlgFollowBase::FollowAll(int x, int y) {
    // Works on a copy because moving a window sends messages whose handlers may change the set.
    // The count test compares the pointer without using it, so a dialog that has left meanwhile is
    // skipped.
    const std::vector<CDlgFollowBase*> open(OpenSet().begin(), OpenSet().end());
    for (CDlgFollowBase* pDlg : open)
        if (OpenSet().count(pDlg)) pDlg->FollowTo(x, y);
}

void CDlgFollowBase::ShowAll() {
    // A dialog may close itself while it draws.
    const std::vector<CDlgFollowBase*> open(OpenSet().begin(), OpenSet().end());
    for (CDlgFollowBase* pDlg : open)
        if (OpenSet().count(pDlg)) pDlg->ShowDialog();
}

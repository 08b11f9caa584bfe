#include "platform/mfc/Wnd.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/ui/ProcessChannel.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"

namespace {

std::mutex& WndMapLock() {
    static std::mutex s_lock;
    return s_lock;
}

std::unordered_map<HWND, CWnd*>& WndMap() {
    static std::unordered_map<HWND, CWnd*> s_map;
    return s_map;
}

// The screen the windows are laid out on.
constexpr int kWndScreenWidth = 1024;
constexpr int kWndScreenHeight = 768;

UINT WndLoWord(LPARAM l) { return static_cast<UINT>(l & 0xFFFF); }
UINT WndHiWord(LPARAM l) { return static_cast<UINT>((l >> 16) & 0xFFFF); }

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (m_hWnd && m_bOwnsWindow) {
        HWND h = m_hWnd;
        Detach();
        ::DestroyWindow(h);
    } else {
        Detach();
    }
}

void CWnd::Attach(HWND hWnd) {
    std::lock_guard<std::mutex> lock(WndMapLock());
    m_hWnd = hWnd;
    if (hWnd) WndMap()[hWnd] = this;
}

void CWnd::Detach() {
    std::lock_guard<std::mutex> lock(WndMapLock());
    if (m_hWnd) {
        auto it = WndMap().find(m_hWnd);
        if (it != WndMap().end() && it->second == this) WndMap().erase(it);
    }
    m_hWnd = nullptr;
}

LRESULT CWnd::Route(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = FromHandle(hWnd);
    if (!pWnd) return 0;
    LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    if (message == WM_DESTROY && FromHandle(hWnd) == pWnd) {
        pWnd->Detach();
        pWnd->PostNcDestroy();
    }
    return result;
}

BOOL CWnd::CreateEx(DWORD, const char* pszClassName, const char* pszWindowName, DWORD, const RECT& rect,
                    CWnd* pParentWnd, UINT nID) {
    if (m_hWnd) return FALSE;
    HWND hWnd = m_bReachableFromOtherProcesses ? platform::ui::CreateSharedWindowHandle(&CWnd::Route)
                                               : platform::ui::CreateWindowHandle(&CWnd::Route);
    if (!hWnd) return FALSE;
    m_nID = static_cast<int>(nID);
    m_bOwnsWindow = true;
    if (pParentWnd && pParentWnd->GetSafeHwnd()) ::SetParent(hWnd, pParentWnd->GetSafeHwnd());
    if (pszClassName) platform::ui::SetWindowClass(hWnd, pszClassName);
    if (pszWindowName) ::SetWindowTextA(hWnd, pszWindowName);
    ::SetWindowPos(hWnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    Attach(hWnd);
    SendMessage(WM_CREATE, 0, 0);
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (m_hWnd || !::IsWindow(hWnd)) return FALSE;
    CWnd* pOld = FromHandle(hWnd);
    if (pOld) {
        m_nID = pOld->m_nID;
        pOld->Detach();
    }
    Attach(hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent) return FALSE;
    HWND hWnd = pParent->GetDlgItemHwnd(static_cast<int>(nID));
    if (!hWnd) return FALSE;
    if (!SubclassWindow(hWnd)) return FALSE;
    m_nID = static_cast<int>(nID);
    m_bOwnsWindow = true;
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    HWND h = m_hWnd;
    // Children first, as the desktop does.
    for (HWND child : platform::ui::ChildWindows(h)) {
        CWnd* pChild = FromHandle(child);
        if (pChild)
            pChild->DestroyWindow();
        else
            ::DestroyWindow(child);
    }
    BOOL ok = ::DestroyWindow(h);
    if (m_hWnd == h) Detach();
    return ok;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) return nullptr;
    std::lock_guard<std::mutex> lock(WndMapLock());
    auto it = WndMap().find(hWnd);
    return it == WndMap().end() ? nullptr : it->second;
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(GetSafeHwnd())); }

HWND CWnd::GetDlgItemHwnd(int nID) const {
    if (!GetSafeHwnd()) return nullptr;
    for (HWND child : platform::ui::ChildWindows(m_hWnd)) {
        CWnd* pChild = FromHandle(child);
        if (pChild && pChild->m_nID == nID) return child;
    }
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(GetDlgItemHwnd(nID)); }

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(GetSafeHwnd(), nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(GetSafeHwnd()); }
BOOL CWnd::IsIconic() const { return ::IsIconic(GetSafeHwnd()); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(GetSafeHwnd(), bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(GetSafeHwnd()); }

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(GetSafeHwnd(), x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(const RECT* pRect, BOOL bRepaint) {
    if (pRect) MoveWindow(pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    // The special places (top, topmost ...) travel as pointer values.
    HWND after = reinterpret_cast<HWND>(const_cast<CWnd*>(pInsertAfter));
    const bool bSpecial = after == HWND_TOP || after == HWND_BOTTOM || after == HWND_TOPMOST || after == HWND_NOTOPMOST;
    if (!bSpecial && FromHandle(pInsertAfter->m_hWnd) == pInsertAfter) after = pInsertAfter->m_hWnd;
    return ::SetWindowPos(GetSafeHwnd(), after, x, y, cx, cy, nFlags);
}

void CWnd::GetWindowRect(RECT* pRect) const {
    if (pRect && !::GetWindowRect(GetSafeHwnd(), pRect)) *pRect = RECT{0, 0, 0, 0};
}

void CWnd::GetClientRect(RECT* pRect) const {
    if (pRect && !::GetClientRect(GetSafeHwnd(), pRect)) *pRect = RECT{0, 0, 0, 0};
}

void CWnd::ClientToScreen(POINT* pPt) const { ::ClientToScreen(GetSafeHwnd(), pPt); }
void CWnd::ScreenToClient(POINT* pPt) const { ::ScreenToClient(GetSafeHwnd(), pPt); }

void CWnd::ScreenToClient(RECT* pRect) const {
    if (!pRect) return;
    POINT a{pRect->left, pRect->top}, b{pRect->right, pRect->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *pRect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::CenterWindow() {
    RECT rc;
    GetWindowRect(&rc);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    int areaW = kWndScreenWidth, areaH = kWndScreenHeight;
    CWnd* pParent = GetParent();
    if (pParent) {
        RECT pr;
        pParent->GetClientRect(&pr);
        areaW = pr.right;
        areaH = pr.bottom;
    }
    MoveWindow((areaW - w) / 2, (areaH - h) / 2, w, h, FALSE);
}

void CWnd::BringWindowToTop() { ::BringWindowToTop(GetSafeHwnd()); }
void CWnd::SetWindowText(const char* pszText) { ::SetWindowTextA(GetSafeHwnd(), pszText); }

std::string CWnd::GetWindowText() const {
    char text[1024];
    ::GetWindowTextA(GetSafeHwnd(), text, sizeof text);
    return text;
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(GetSafeHwnd())); }

void CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    SendMessage(WM_SETICON, bBigIcon ? 1 : 0, reinterpret_cast<LPARAM>(hIcon));
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    return ::SetTimer(GetSafeHwnd(), nIDEvent, nElapse, nullptr);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(GetSafeHwnd(), nIDEvent); }

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageA(GetSafeHwnd(), message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(GetSafeHwnd(), message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const CPoint pt(lParam);
    const UINT flags = static_cast<UINT>(wParam);
    switch (message) {
    case WM_COMMAND:
        if (OnCommand(wParam, lParam)) return 0;
        break;
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return 0;
    case WM_MOVE: OnMove(static_cast<short>(WndLoWord(lParam)), static_cast<short>(WndHiWord(lParam))); return 0;
    case WM_SIZE: OnSize(flags, static_cast<int>(WndLoWord(lParam)), static_cast<int>(WndHiWord(lParam))); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_ACTIVATE:
        OnActivate(static_cast<UINT>(wParam & 0xFFFF), FromHandle(reinterpret_cast<HWND>(lParam)),
                   (wParam >> 16) != 0);
        return 0;
    case WM_ACTIVATEAPP: OnActivateApp(static_cast<BOOL>(wParam), static_cast<DWORD>(lParam)); return 0;
    case WM_SETFOCUS: OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam))); return 0;
    case WM_KILLFOCUS: OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam))); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, pt); return 0;
    case WM_LBUTTONUP: OnLButtonUp(flags, pt); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, pt); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, pt); return 0;
    case WM_RBUTTONUP: OnRButtonUp(flags, pt); return 0;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, pt); return 0;
    case WM_MOUSEMOVE: OnMouseMove(flags, pt); return 0;
    case WM_SETCURSOR:
        if (OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), static_cast<UINT>(WndLoWord(lParam)),
                        static_cast<UINT>(WndHiWord(lParam))))
            return TRUE;
        break;
    case WM_MOUSEWHEEL:
        return OnMouseWheel(static_cast<UINT>(wParam & 0xFFFF), static_cast<short>((wParam >> 16) & 0xFFFF), pt);
    case WM_KEYDOWN: OnKeyDown(flags, static_cast<UINT>(lParam & 0xFFFF), WndHiWord(lParam)); return 0;
    case WM_KEYUP: OnKeyUp(flags, static_cast<UINT>(lParam & 0xFFFF), WndHiWord(lParam)); return 0;
    case WM_CHAR: OnChar(flags, static_cast<UINT>(lParam & 0xFFFF), WndHiWord(lParam)); return 0;
    case WM_COPYDATA:
        return OnCopyData(FromHandle(reinterpret_cast<HWND>(wParam)), reinterpret_cast<COPYDATASTRUCT*>(lParam));
    case WM_SYSCOMMAND: OnSysCommand(flags, lParam); return 0;
    case WM_PAINT: OnPaint(); return 0;
    default: break;
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM) {
    // A close request of a window nobody handles ends it.
    if (message == WM_CLOSE) DestroyWindow();
    return 0;
}

BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnShowWindow(BOOL, UINT) {}
void CWnd::OnMove(int, int) {}
void CWnd::OnSize(UINT, int, int) {}
void CWnd::OnClose() { DefWindowProc(WM_CLOSE, 0, 0); }
void CWnd::OnDestroy() {}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {}
void CWnd::OnActivateApp(BOOL, DWORD) {}
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnLButtonDblClk(UINT, CPoint) {}
void CWnd::OnRButtonDown(UINT, CPoint) {}
void CWnd::OnRButtonUp(UINT, CPoint) {}
void CWnd::OnRButtonDblClk(UINT, CPoint) {}
void CWnd::OnMouseMove(UINT, CPoint) {}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return FALSE; }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return FALSE; }
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
void CWnd::OnKeyUp(UINT, UINT, UINT) {}
void CWnd::OnChar(UINT, UINT, UINT) {}
BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*) { return FALSE; }
void CWnd::OnSysCommand(UINT, LPARAM) {}
void CWnd::OnPaint() {}

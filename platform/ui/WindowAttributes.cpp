/*
 * Keeps each window's attributes in the shared state and answers the calls that read or change
 * them. Most calls go through one helper that finds the window and runs a small function on its
 * attributes under the state lock. Calls that notify a window first store the new values, then
 * release the lock and send the message, so a handler sees the finished change and may call back
 * in. Rectangles are stored relative to the parent and turned into screen pixels by adding up the
 * ancestors. Stacking comes from a counter: the higher number lies on top, with topmost windows
 * above the rest.
 */
#include "platform/ui/WindowAttributes.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Gbk.h"
#include "platform/ui/MessageParams.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowRect.h"

using namespace platform::ui::detail;

namespace {

// A window's top-left corner on the screen: its place plus its ancestors'.
POINT ScreenOrigin(State& state, HWND hwnd) {
    // A window at 10, 20 in a parent at 100, 200 gives 110, 220. An unknown ancestor ends the sum
    // with what was added so far, and the limit of 64 levels ends the walk even if parent links
    // form a loop.
    POINT pt{0, 0};
    for (int depth = 0; hwnd && depth < 64; ++depth) {
        WindowEntry* window = LookUpWindow(state, hwnd);
        if (!window) break;
        pt.x += window->attrs.rect.left;
        pt.y += window->attrs.rect.top;
        hwnd = window->attrs.parent;
    }
    return pt;
}

// Looks the window up under the lock and runs `change` on its attributes.
template <typename F>
bool ChangeAttributes(HWND hwnd, F change) {
    // `change` runs with the lock held, so it should only touch the attributes and copy values
    // out. Callers send messages after this returns, and false means that `change` never ran.
    State& state = GetState();
    Lock lock(state.lock);
    WindowEntry* window = LookUpWindow(state, hwnd);
    if (!window) return false;
    change(state, window->attrs);
    return true;
}

// Children of `parent` (null: top-level windows), top of the stack first.
std::vector<HWND> AttrChildrenOf(State& state, HWND parent) {
    std::vector<std::pair<std::pair<bool, unsigned long long>, HWND>> found;
    auto kids = state.children.find(parent);
    if (kids == state.children.end()) return {};
    found.reserve(kids->second.size());
    for (HWND child : kids->second)
        if (WindowEntry* window = LookUpWindow(state, child))
            found.push_back({{window->attrs.topmost, window->attrs.zOrder}, child});
    // Pairs compare the topmost flag first and the order number second, both descending. A topmost
    // window numbered 3 therefore comes before an ordinary one numbered 9.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<HWND> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(f.second);
    return out;
}

}  // namespace

BOOL GetWindowRect(HWND hwnd, RECT* pRect) {
    if (!pRect) return FALSE;
    State& state = GetState();
    Lock lock(state.lock);
    WindowEntry* window = LookUpWindow(state, hwnd);
    if (!window) return FALSE;
    const RECT& r = window->attrs.rect;
    // The stored rectangle already holds the window's own offset, so only the parent's origin is
    // added. With the parent at 100, 200, a stored 10, 20, 40, 60 becomes 110, 220, 140, 260.
    POINT o = ScreenOrigin(state, window->attrs.parent);
    *pRect = RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int nWidth, int nHeight, BOOL) {
    // Going through SetWindowPos gives the move its WM_MOVE and WM_SIZE messages. The repaint flag
    // is ignored.
    return SetWindowPos(hwnd, nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL ShowWindow(HWND hwnd, int nCmdShow) {
    bool wasVisible = false;
    bool nowVisible = false;
    if (!ChangeAttributes(hwnd, [&](State& state, WindowAttributes& a) {
            wasVisible = a.visible;
            switch (nCmdShow) {
            // Hiding leaves the iconic flag alone, so a minimised window that is hidden and then
            // shown with SW_SHOW is still minimised.
            case SW_HIDE: a.visible = false; break;
            case SW_SHOWMINIMIZED:
            case SW_MINIMIZE:
            case SW_SHOWMINNOACTIVE:
                a.visible = true;
                a.iconic = true;
                break;
            case SW_SHOWNORMAL:
            case SW_MAXIMIZE:
            case SW_RESTORE:
                a.visible = true;
                a.iconic = false;
                break;
            default: a.visible = true; break;
            }
            nowVisible = a.visible;
            // ShownChildWindows reads a separate list of shown children, so a change of the flag
            // is reported under the same lock, and only when the flag really changes.
            if (wasVisible != nowVisible) NoteShown(state, a.parent, hwnd, nowVisible);
        }))
        return FALSE;
    // Sent after the lock is released. Showing a window that is already visible sends nothing,
    // even if its iconic flag changed.
    if (wasVisible != nowVisible) SendMessageA(hwnd, WM_SHOWWINDOW, nowVisible ? TRUE : FALSE, 0);
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    BOOL visible = FALSE;
    ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) { visible = a.visible ? TRUE : FALSE; });
    return visible;
}

BOOL IsIconic(HWND hwnd) {
    BOOL iconic = FALSE;
    ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) { iconic = a.iconic ? TRUE : FALSE; });
    return iconic;
}

BOOL EnableWindow(HWND hwnd, BOOL bEnable) {
    bool wasEnabled = true;
    if (!ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) {
            wasEnabled = a.enabled;
            // Any non-zero bEnable counts as enabled, so the comparison below is between two plain
            // truth values.
            a.enabled = bEnable != FALSE;
        }))
        return FALSE;
    if (wasEnabled != (bEnable != FALSE)) SendMessageA(hwnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasEnabled ? FALSE : TRUE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    BOOL enabled = FALSE;
    ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) { enabled = a.enabled ? TRUE : FALSE; });
    return enabled;
}

BOOL SetWindowPos(HWND hwnd, HWND hwndInsertAfter, int x, int y, int cx, int cy, UINT uFlags) {
    bool moved = false, sized = false;
    RECT now{};
    if (!ChangeAttributes(hwnd, [&](State& state, WindowAttributes& a) {
            if (!(uFlags & SWP_NOZORDER)) {
                if (hwndInsertAfter == HWND_TOPMOST) {
                    a.topmost = true;
                    // Taking the next number from the counter puts the window in front of the
                    // others in its group, topmost or ordinary.
                    a.zOrder = ++state.lastZOrder;
                } else if (hwndInsertAfter == HWND_NOTOPMOST) {
                    a.topmost = false;
                    a.zOrder = ++state.lastZOrder;
                } else if (hwndInsertAfter == HWND_BOTTOM) {
                    // Zero sorts below the numbers handed out by counting up. The topmost flag is
                    // kept, so a topmost window sinks only to the bottom of the topmost group.
                    a.zOrder = 0;
                } else {
                    a.zOrder = ++state.lastZOrder;
                }
            }
            RECT r = a.rect;
            if (!(uFlags & SWP_NOMOVE)) {
                moved = r.left != x || r.top != y;
                // A move keeps the size: 10, 10, 110, 60 moved to 30, 40 becomes 30, 40, 130, 90.
                const LONG w = r.right - r.left, h = r.bottom - r.top;
                r = RECT{x, y, x + w, y + h};
            }
            if (!(uFlags & SWP_NOSIZE)) {
                sized = r.right - r.left != cx || r.bottom - r.top != cy;
                // Must follow the move, since the right and bottom edges are measured from the new
                // left and top. Negative sizes become 0, so the rectangle never turns inside out.
                r.right = r.left + std::max(cx, 0);
                r.bottom = r.top + std::max(cy, 0);
            }
            a.rect = r;
            now = r;
        }))
        return FALSE;
    // The new rectangle is already stored when the messages go out, in the order show or hide,
    // move, size. SW_SHOWNA falls to the default case of ShowWindow, which leaves a minimised
    // window minimised.
    if (uFlags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
    if (uFlags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    // The position is relative to the parent, as stored. It comes from the copy in `now`, so a
    // handler that moves the window again does not alter the messages still to be sent.
    if (moved) SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(now.left, now.top));
    if (sized) SendMessageA(hwnd, WM_SIZE, 0, MAKELPARAM(now.right - now.left, now.bottom - now.top));
    return TRUE;
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL IsTopmost(HWND hwnd) {
    BOOL topmost = FALSE;
    ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) { topmost = a.topmost ? TRUE : FALSE; });
    return topmost;
}

HWND SetParent(HWND hwnd, HWND hwndParent) {
    State& state = GetState();
    Lock lock(state.lock);
    WindowEntry* window = LookUpWindow(state, hwnd);
    // Null also means that the window was top-level before, so the result alone does not tell
    // success from failure.
    if (!window) return nullptr;
    if (hwndParent && !LookUpWindow(state, hwndParent)) return nullptr;
    // Climbs from the new parent to the top and refuses if it meets the window itself. If window 2
    // is a child of window 1, putting 1 under 2 visits 2, then 1, and stops there; a window given
    // as its own parent is refused at the first step.
    for (HWND up = hwndParent; up; up = LookUpWindow(state, up)->attrs.parent)
        if (up == hwnd) return nullptr;
    HWND old = window->attrs.parent;
    if (old != hwndParent) {
        // The child lists serve walks downwards and the parent field serves walks upwards, so both
        // must change under the same lock. The rectangle is untouched: the window keeps its offset
        // and shifts on screen with its new parent.
        UnlinkChild(state, old, hwnd);
        LinkChild(state, hwndParent, hwnd);
    }
    window->attrs.parent = hwndParent;
    return old;
}

HWND GetParent(HWND hwnd) {
    HWND parent = nullptr;
    ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) { parent = a.parent; });
    return parent;
}

// A null text is stored as an empty string. No message is sent to the window.
BOOL SetWindowTextA(HWND hwnd, const char* pszText) {
    return ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) { a.text = pszText ? pszText : ""; }) ? TRUE
                                                                                                         : FALSE;
}

int GetWindowTextA(HWND hwnd, char* pszText, int nMax) {
    if (!pszText || nMax <= 0) return 0;
    // Cleared before the lookup, so the caller finds an empty string even when the window is
    // unknown.
    pszText[0] = '\0';
    std::string text;
    if (!ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) { text = a.text; })) return 0;
    platform::CopyGbk(pszText, static_cast<size_t>(nMax), text.c_str());
    return static_cast<int>(std::strlen(pszText));
}

intptr_t SetWindowLongPtrA(HWND hwnd, int nIndex, intptr_t value) {
    intptr_t old = 0;
    // ExchangeWindowProc takes the state lock itself, so it is called before any lock is held
    // here. A value of 0 reads the procedure without replacing it.
    if (nIndex == GWL_WNDPROC) return platform::ui::detail::ExchangeWindowProc(hwnd, true, value);
    // Other indexes store nothing and answer 0, which is also the answer for an unknown window or
    // for user data never set to anything else.
    if (nIndex != GWLP_USERDATA) return 0;
    ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) {
        old = a.userData;
        a.userData = value;
    });
    return old;
}

intptr_t GetWindowLongPtrA(HWND hwnd, int nIndex) {
    intptr_t value = 0;
    if (nIndex == GWL_WNDPROC) return platform::ui::detail::ExchangeWindowProc(hwnd, false, 0);
    if (nIndex != GWLP_USERDATA) return 0;
    ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) { value = a.userData; });
    return value;
}

BOOL GetClientRect(HWND hwnd, RECT* pRect) {
    if (!pRect) return FALSE;
    return ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) {
               *pRect = RECT{0, 0, a.rect.right - a.rect.left, a.rect.bottom - a.rect.top};
           })
               ? TRUE
               : FALSE;
}

// Moves a point by the window's screen origin, once forwards (+1) or back (-1).
static BOOL WindowAttributesShiftByOrigin(HWND hwnd, POINT* pPt, int nSign) {
    if (!pPt) return FALSE;
    State& state = GetState();
    Lock lock(state.lock);
    if (!LookUpWindow(state, hwnd)) return FALSE;
    // The client area starts at the window's own corner, so the window's offset is included here,
    // unlike in GetWindowRect. For a window at 100, 50 the client point 5, 5 becomes 105, 55, and
    // a sign of -1 takes it back.
    POINT o = ScreenOrigin(state, hwnd);
    pPt->x += nSign * o.x;
    pPt->y += nSign * o.y;
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pPt) { return WindowAttributesShiftByOrigin(hwnd, pPt, 1); }

BOOL ScreenToClient(HWND hwnd, POINT* pPt) { return WindowAttributesShiftByOrigin(hwnd, pPt, -1); }

HWND SetFocus(HWND hwnd) {
    HWND old = nullptr;
    {
        State& state = GetState();
        Lock lock(state.lock);
        if (hwnd && !LookUpWindow(state, hwnd)) return nullptr;
        old = state.focus;
        // Stored before either message, so GetFocus inside a WM_KILLFOCUS handler already answers
        // the new window. A null hwnd clears the focus, and only the old window is told.
        state.focus = hwnd;
    }
    if (old == hwnd) return old;
    if (old) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd) SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() {
    State& state = GetState();
    Lock lock(state.lock);
    return state.focus;
}

BOOL SetForegroundWindow(HWND hwnd) {
    HWND old = nullptr;
    {
        State& state = GetState();
        Lock lock(state.lock);
        if (!LookUpWindow(state, hwnd)) return FALSE;
        old = state.foreground;
        state.foreground = hwnd;
        // Raises the window even when it is already in the foreground; only the messages are
        // skipped in that case.
        LookUpWindow(state, hwnd)->attrs.zOrder = ++state.lastZOrder;
    }
    if (old == hwnd) return TRUE;
    if (old) SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    SendMessageA(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
    return TRUE;
}

HWND GetForegroundWindow() {
    State& state = GetState();
    Lock lock(state.lock);
    return state.foreground;
}

HWND GetActiveWindow() { return GetForegroundWindow(); }

BOOL EnumChildWindows(HWND hwndParent, WNDENUMPROC proc, LPARAM lParam) {
    if (!proc) return FALSE;
    // Collect first, so the procedure may change windows while we walk.
    std::vector<HWND> order;
    {
        State& state = GetState();
        Lock lock(state.lock);
        std::vector<HWND> stack = AttrChildrenOf(state, hwndParent);
        // The stack is popped from its end, so siblings go in bottom first. With window 1 above
        // window 2 and window 3 inside 1, the order is 1, 3, 2.
        std::reverse(stack.begin(), stack.end());
        // No list can be longer than the window table, so this bound ends the walk even if the
        // links form a loop.
        while (!stack.empty() && order.size() < state.windows.size()) {
            HWND h = stack.back();
            stack.pop_back();
            order.push_back(h);
            std::vector<HWND> kids = AttrChildrenOf(state, h);
            stack.insert(stack.end(), kids.rbegin(), kids.rend());
        }
    }
    // Runs without the lock. A window destroyed by an earlier call is skipped, and the result is
    // TRUE even when the procedure stops the walk.
    for (HWND h : order)
        if (IsWindow(h) && !proc(h, lParam)) break;
    return TRUE;
}

int GetClassNameA(HWND hwnd, char* pszClassName, int nMax) {
    if (!pszClassName || nMax <= 0) return 0;
    pszClassName[0] = '\0';
    std::string name;
    if (!ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) { name = a.className; })) return 0;
    return static_cast<int>(platform::CopyGbk(pszClassName, static_cast<size_t>(nMax), name.c_str()));
}

HWND FindWindowA(const char* pszClassName, const char* pszWindowName) {
    State& state = GetState();
    Lock lock(state.lock);
    for (HWND h : AttrChildrenOf(state, nullptr)) {
        // The lookup cannot fail here: AttrChildrenOf has just dropped unknown windows and the
        // lock is still held.
        const WindowAttributes& a = LookUpWindow(state, h)->attrs;
        // Both comparisons are exact, including case. Null matches anything, while an empty string
        // matches only a window whose class or text is empty.
        if (pszClassName && a.className != pszClassName) continue;
        if (pszWindowName && a.text != pszWindowName) continue;
        return h;
    }
    return nullptr;
}

namespace platform::ui {

BOOL SetWindowClass(HWND hwnd, const char* pszClassName) {
    return ChangeAttributes(hwnd, [&](State&, WindowAttributes& a) { a.className = pszClassName ? pszClassName : ""; })
               ? TRUE
               : FALSE;
}

std::vector<HWND> ChildWindows(HWND hwndParent) {
    State& state = GetState();
    Lock lock(state.lock);
    return AttrChildrenOf(state, hwndParent);
}

std::vector<HWND> ShownChildWindows(HWND hwndParent, bool bTopmostOnly) {
    State& state = GetState();
    Lock lock(state.lock);
    auto kids = state.shownChildren.find(hwndParent);
    if (kids == state.shownChildren.end()) return {};
    // The sort key packs both stacking rules into one number. Bit 63 marks a topmost window, so
    // one numbered 5 sorts above an ordinary one numbered 900, giving the same order as
    // AttrChildrenOf.
    std::vector<std::pair<unsigned long long, HWND>> shown;
    shown.reserve(kids->second.size());
    for (HWND child : kids->second) {
        const WindowEntry* window = LookUpWindow(state, child);
        if (!window || (bTopmostOnly && !window->attrs.topmost)) continue;
        // Topmost windows stack above the others.
        shown.push_back({window->attrs.zOrder | (window->attrs.topmost ? 1ull << 63 : 0), child});
    }
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<HWND> out;
    out.reserve(shown.size());
    for (const auto& s : shown) out.push_back(s.second);
    return out;
}

}  // namespace platform::ui

#include "platform/ui/WindowAttributes.h"

#include "platform/core/Gbk.h"
#include "platform/ui/WindowRect.h"
#include "platform/ui/WindowRegion.h"

namespace {

bool HitContains(HWND hwnd, POINT pt) {
    RECT r;
    if (!GetWindowRect(hwnd, &r)) return false;
    if (pt.x < r.left || pt.x >= r.right || pt.y < r.top || pt.y >= r.bottom) return false;
    // A window with a region takes the point only inside it.
    return platform::ui::WindowRegionContains(hwnd, POINT{pt.x - r.left, pt.y - r.top});
}

bool HitCandidate(HWND hwnd, POINT pt) { return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd) && HitContains(hwnd, pt); }

// Plain statics answer the desktop's hit test as transparent.
bool HitTransparent(HWND hwnd) {
    char name[16];
    GetClassNameA(hwnd, name, sizeof name);
    return platform::GbkEqualNoCase(name, "static");
}

}  // namespace

HWND WindowFromPoint(POINT pt) {
    HWND found = nullptr;
    for (HWND top : platform::ui::ChildWindows(nullptr)) {
        if (!IsIconic(top) && HitCandidate(top, pt)) {
            found = top;
            break;
        }
    }
    // Down through the children; the depth bound guards against a cycle.
    for (int depth = 0; found && depth < 64; ++depth) {
        HWND next = nullptr;
        for (HWND child : platform::ui::ChildWindows(found)) {
            if (HitCandidate(child, pt) && !HitTransparent(child)) {
                next = child;
                break;
            }
        }
        if (!next) break;
        found = next;
    }
    return found;
}

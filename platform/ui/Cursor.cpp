#include "platform/ui/Cursor.h"

#include <mutex>

namespace {

struct CursorState {
    std::mutex lock;
    HCURSOR hCurrent = nullptr;
    int nShowCount = 0;
    HWND hCapture = nullptr;
};

CursorState& CursorStateOf() {
    static CursorState s_state;
    return s_state;
}

constexpr uintptr_t kCursorTag = uintptr_t{0xC5} << 20;

}  // namespace

HCURSOR LoadCursorA(HINSTANCE, LPCSTR pszName) {
    const uintptr_t nId = reinterpret_cast<uintptr_t>(pszName);
    if (nId != 144 && nId != 353 && (nId < 32512 || nId > 32651)) return nullptr;
    return reinterpret_cast<HCURSOR>(kCursorTag | nId);
}

HCURSOR SetCursor(HCURSOR hCursor) {
    CursorState& state = CursorStateOf();
    std::lock_guard<std::mutex> guard(state.lock);
    HCURSOR hOld = state.hCurrent;
    state.hCurrent = hCursor;
    return hOld;
}

HCURSOR GetCursor() {
    CursorState& state = CursorStateOf();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.hCurrent;
}

int ShowCursor(BOOL bShow) {
    CursorState& state = CursorStateOf();
    std::lock_guard<std::mutex> guard(state.lock);
    state.nShowCount += bShow ? 1 : -1;
    return state.nShowCount;
}

HWND SetCapture(HWND hWnd) {
    CursorState& state = CursorStateOf();
    HWND hOld = nullptr;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        hOld = state.hCapture;
        state.hCapture = hWnd;
    }
    // The window that held the mouse is told it lost it (outside the lock:
    // its procedure may ask for the capture again).
    if (hOld && hOld != hWnd) SendMessageA(hOld, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return hOld;
}

BOOL ReleaseCapture() {
    CursorState& state = CursorStateOf();
    HWND hOld = nullptr;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        hOld = state.hCapture;
        state.hCapture = nullptr;
    }
    if (hOld) SendMessageA(hOld, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    CursorState& state = CursorStateOf();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.hCapture;
}

namespace platform::ui {

bool IsCursorShown() {
    CursorState& state = CursorStateOf();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.nShowCount >= 0 && state.hCurrent != nullptr;
}

UINT CursorResourceId(HCURSOR hCursor) {
    const uintptr_t value = reinterpret_cast<uintptr_t>(hCursor);
    return (value & ~uintptr_t{0xFFFFF}) == kCursorTag ? static_cast<UINT>(value & 0xFFFF) : 0;
}

void ResetCursor() {
    CursorState& state = CursorStateOf();
    std::lock_guard<std::mutex> guard(state.lock);
    state.hCurrent = nullptr;
    state.nShowCount = 0;
    state.hCapture = nullptr;
}

}  // namespace platform::ui

#include "platform/ui/Input.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "platform/core/Clock.h"
#include "platform/ui/DirectInput.h"

namespace {

std::mutex g_inputMutex;
std::deque<platform::ui::InputEvent> g_queue;
POINT g_cursor{0, 0};
// The cursor's confinement, while g_bClipped.
bool g_bClipped = false;
RECT g_rcClip{0, 0, 0, 0};

// The point kept inside the confinement: a zero-size rectangle pins it to
// its corner, a wider one holds it to [left, right) and [top, bottom).
POINT ClampToClipLocked(POINT pt) {
    if (!g_bClipped) return pt;
    const LONG xMax = g_rcClip.right > g_rcClip.left ? g_rcClip.right - 1 : g_rcClip.left;
    const LONG yMax = g_rcClip.bottom > g_rcClip.top ? g_rcClip.bottom - 1 : g_rcClip.top;
    pt.x = pt.x < g_rcClip.left ? g_rcClip.left : (pt.x > xMax ? xMax : pt.x);
    pt.y = pt.y < g_rcClip.top ? g_rcClip.top : (pt.y > yMax ? yMax : pt.y);
    return pt;
}
// Bit 0x80 down, bit 0x01 toggled, per virtual key.
BYTE g_keys[256] = {};

void NoteKeyLocked(int vk, bool down) {
    if (vk <= 0 || vk > 255) return;
    BYTE& k = g_keys[vk];
    if (down && !(k & 0x80)) k ^= 0x01;
    k = static_cast<BYTE>(down ? (k | 0x80) : (k & ~0x80));
}

void QueueInput(const platform::ui::InputEvent& event) {
    std::lock_guard<std::mutex> lock(g_inputMutex);
    if (g_queue.size() >= platform::ui::kMaxInputEvents) g_queue.pop_front();
    g_queue.push_back(event);
}

// Set-1 scan codes of the keys a standard keyboard has.
UINT ScanCodeOf(UINT vk) {
    static const char kLetters[] = "\x1e\x30\x2e\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32\x31\x18\x19\x10\x13\x1f"
                                   "\x14\x16\x2f\x11\x2d\x15\x2c";
    static const char kDigits[] = "\x0b\x02\x03\x04\x05\x06\x07\x08\x09\x0a";
    if (vk >= 'A' && vk <= 'Z') return static_cast<BYTE>(kLetters[vk - 'A']);
    if (vk >= '0' && vk <= '9') return static_cast<BYTE>(kDigits[vk - '0']);
    if (vk >= 0x70 && vk <= 0x79) return 0x3B + (vk - 0x70);  // F1..F10
    switch (vk) {
    case 0x08: return 0x0E;  // backspace
    case 0x09: return 0x0F;  // tab
    case 0x0D: return 0x1C;  // enter
    case 0x10: return 0x2A;  // shift
    case 0x11: return 0x1D;  // control
    case 0x12: return 0x38;  // alt
    case 0x1B: return 0x01;  // escape
    case 0x20: return 0x39;  // space
    case 0x25: return 0x4B;  // left
    case 0x26: return 0x48;  // up
    case 0x27: return 0x4D;  // right
    case 0x28: return 0x50;  // down
    case 0x2E: return 0x53;  // delete
    case 0x7A: return 0x57;  // F11
    case 0x7B: return 0x58;  // F12
    default: return 0;
    }
}

}  // namespace

void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, UINT_PTR dwExtraInfo) {
    platform::ui::InputEvent event{};
    event.kind = platform::ui::InputEvent::KEY;
    event.bVk = bVk;
    event.bScan = bScan;
    event.dwFlags = dwFlags;
    event.dwTime = timeGetTime();
    {
        std::lock_guard<std::mutex> lock(g_inputMutex);
        NoteKeyLocked(bVk, !(dwFlags & KEYEVENTF_KEYUP));
    }
    platform::ui::NoteDeviceKey(bScan ? bScan : platform::ui::DeviceScanOfVk(bVk), !(dwFlags & KEYEVENTF_KEYUP),
                                dwExtraInfo);
    QueueInput(event);
}

void mouse_event(DWORD dwFlags, DWORD dx, DWORD dy, DWORD dwData, UINT_PTR) {
    platform::ui::InputEvent event{};
    event.kind = platform::ui::InputEvent::MOUSE;
    event.dwFlags = dwFlags;
    event.x = static_cast<LONG>(dx);
    event.y = static_cast<LONG>(dy);
    event.dwData = dwData;
    event.dwTime = timeGetTime();
    {
        std::lock_guard<std::mutex> lock(g_inputMutex);
        if (dwFlags & MOUSEEVENTF_LEFTDOWN) NoteKeyLocked(VK_LBUTTON, true);
        if (dwFlags & MOUSEEVENTF_LEFTUP) NoteKeyLocked(VK_LBUTTON, false);
        if (dwFlags & MOUSEEVENTF_RIGHTDOWN) NoteKeyLocked(VK_RBUTTON, true);
        if (dwFlags & MOUSEEVENTF_RIGHTUP) NoteKeyLocked(VK_RBUTTON, false);
        if (dwFlags & MOUSEEVENTF_MIDDLEDOWN) NoteKeyLocked(VK_MBUTTON, true);
        if (dwFlags & MOUSEEVENTF_MIDDLEUP) NoteKeyLocked(VK_MBUTTON, false);
    }
    QueueInput(event);
}

SHORT VkKeyScanA(char ch) {
    if (ch >= 'a' && ch <= 'z') return static_cast<SHORT>(ch - 'a' + 'A');
    if (ch >= 'A' && ch <= 'Z') return static_cast<SHORT>(0x100 | ch);
    if (ch >= '0' && ch <= '9') return static_cast<SHORT>(ch);
    switch (ch) {
    case ' ': return 0x20;
    case '-': return 0xBD;
    case '_': return 0x1BD;
    case '.': return 0xBE;
    case '@': return 0x132;
    default: return -1;
    }
}

SHORT GetKeyState(int nVirtKey) {
    if (nVirtKey <= 0 || nVirtKey > 255) return 0;
    std::lock_guard<std::mutex> lock(g_inputMutex);
    const BYTE k = g_keys[nVirtKey];
    return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int vKey) {
    if (vKey <= 0 || vKey > 255) return 0;
    std::lock_guard<std::mutex> lock(g_inputMutex);
    return static_cast<SHORT>((g_keys[vKey] & 0x80) ? 0x8000 : 0);
}

BOOL GetKeyboardState(BYTE* pKeyState) {
    if (!pKeyState) return FALSE;
    std::lock_guard<std::mutex> lock(g_inputMutex);
    for (int i = 0; i < 256; ++i) pKeyState[i] = g_keys[i];
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    POINT pt{x, y};
    {
        std::lock_guard<std::mutex> lock(g_inputMutex);
        pt = ClampToClipLocked(pt);
        g_cursor = pt;
    }
    platform::ui::InputEvent event{};
    event.kind = platform::ui::InputEvent::CURSOR;
    event.x = pt.x;
    event.y = pt.y;
    event.dwTime = timeGetTime();
    QueueInput(event);
    return TRUE;
}

BOOL GetCursorPos(POINT* pPoint) {
    if (!pPoint) return FALSE;
    std::lock_guard<std::mutex> lock(g_inputMutex);
    *pPoint = g_cursor;
    return TRUE;
}

BOOL ClipCursor(const RECT* pRect) {
    std::lock_guard<std::mutex> lock(g_inputMutex);
    g_bClipped = pRect != nullptr;
    if (!pRect) return TRUE;
    g_rcClip = RECT{std::min(pRect->left, pRect->right), std::min(pRect->top, pRect->bottom),
                    std::max(pRect->left, pRect->right), std::max(pRect->top, pRect->bottom)};
    g_cursor = ClampToClipLocked(g_cursor);
    return TRUE;
}

UINT MapVirtualKeyA(UINT uCode, UINT uMapType) {
    if (uMapType != MAPVK_VK_TO_VSC) return 0;
    return ScanCodeOf(uCode);
}

namespace platform::ui {

bool PopInputEvent(InputEvent* pEvent) {
    std::lock_guard<std::mutex> lock(g_inputMutex);
    if (g_queue.empty()) return false;
    if (pEvent) *pEvent = g_queue.front();
    g_queue.pop_front();
    return true;
}

size_t PendingInputEvents() {
    std::lock_guard<std::mutex> lock(g_inputMutex);
    return g_queue.size();
}

void NoteKey(int vk, bool down) {
    {
        std::lock_guard<std::mutex> lock(g_inputMutex);
        NoteKeyLocked(vk, down);
    }
    NoteDeviceKey(DeviceScanOfVk(vk), down);
}

void NoteCursor(int x, int y) {
    std::lock_guard<std::mutex> lock(g_inputMutex);
    g_cursor = ClampToClipLocked(POINT{x, y});
}

bool GetCursorClip(RECT* pRect) {
    std::lock_guard<std::mutex> lock(g_inputMutex);
    if (g_bClipped && pRect) *pRect = g_rcClip;
    return g_bClipped;
}

void ResetInput() {
    std::lock_guard<std::mutex> lock(g_inputMutex);
    g_queue.clear();
    for (BYTE& k : g_keys) k = 0;
    g_cursor = POINT{0, 0};
    g_bClipped = false;
    platform::ui::ResetDeviceKeys();
}

}  // namespace platform::ui

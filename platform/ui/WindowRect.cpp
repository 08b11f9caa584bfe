/*
 * Keeps one rectangle per window handle in a map behind its own mutex; a window that was never
 * moved reads as all zeros.
 */
#include "platform/ui/WindowRect.h"

#include <map>
#include <mutex>

#include "platform/ui/Window.h"

namespace {
std::mutex g_windowRectMutex;
std::map<HWND, RECT> g_rects;
}  // namespace

BOOL GetWindowRect(HWND hwnd, RECT* pRect) {
    if (!pRect || !IsWindow(hwnd)) return FALSE;
    std::lock_guard<std::mutex> lock(g_windowRectMutex);
    auto it = g_rects.find(hwnd);
    *pRect = it != g_rects.end() ? it->second : RECT{0, 0, 0, 0};
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int nWidth, int nHeight, BOOL) {
    if (!IsWindow(hwnd)) return FALSE;
    std::lock_guard<std::mutex> lock(g_windowRectMutex);
    // Stored as edges: 300 by 200 at 10, 20 becomes 10, 20, 310, 220.
    g_rects[hwnd] = RECT{x, y, x + nWidth, y + nHeight};
    return TRUE;
}

#include "platform/ui/Window.h"

#include "platform/ui/MessageQueue.h"

using namespace platform::ui::detail;

namespace {

// Handles stay positive in 32 bits, so they survive a trip through a LONG.
constexpr uintptr_t kLastHandle = 0x7FFFFFFF;

}  // namespace

namespace platform::ui {

HWND CreateWindowHandle(WindowProc proc) {
    State& state = GetState();
    Lock lock(state.lock);
    OwnQueue(state);
    uintptr_t value = state.lastHandle;
    do {
        value = value >= kLastHandle ? 1 : value + 1;
    } while (state.windows.count(value));
    state.lastHandle = value;
    WindowEntry entry;
    entry.proc = std::make_shared<const WindowProc>(std::move(proc));
    entry.thread = std::this_thread::get_id();
    entry.attrs.zOrder = ++state.lastZOrder;
    state.windows[value] = std::move(entry);
    return reinterpret_cast<HWND>(value);
}

}  // namespace platform::ui

BOOL DestroyWindow(HWND hwnd) {
    State& state = GetState();
    Lock lock(state.lock);
    WindowEntry* window = LookUpWindow(state, hwnd);
    if (!window || window->destroying || window->thread != std::this_thread::get_id()) return FALSE;
    window->destroying = true;
    std::shared_ptr<const platform::ui::WindowProc> proc = window->proc;
    lock.unlock();
    if (*proc) {
        try {
            (*proc)(hwnd, WM_DESTROY, 0, 0);
        } catch (...) {
            lock.lock();
            RemoveWindow(state, hwnd);
            throw;
        }
    }
    lock.lock();
    RemoveWindow(state, hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    State& state = GetState();
    Lock lock(state.lock);
    return LookUpWindow(state, hwnd) ? TRUE : FALSE;
}

/*
 * Hands out window handles from two number ranges, runs procedures on destruction, and lets a
 * procedure be read, replaced and called as a plain pointer value. The window table and the token
 * table live in one shared state behind one lock. Procedures are held by shared pointer, copied
 * under the lock and called after it is released, so a procedure may call back into these
 * functions or replace itself while it runs.
 */
#include "platform/ui/Window.h"
#include "platform/ui/WindowRegion.h"

#include <unistd.h>

#include "platform/ui/MessageQueue.h"
#include "platform/ui/ProcessChannel.h"

using namespace platform::ui::detail;

namespace {

// Handles stay positive in 32 bits, so they survive a trip through a LONG.
// Local handles stay below kSharedHandleBit; shared ones carry the process id
// (at most 22 bits on Linux) and a per-process number below 256.
constexpr uintptr_t kLastHandle = 0x3FFFFFFF;
constexpr uintptr_t kSharedHandleBit = 0x40000000;
constexpr uintptr_t kSharedPerProcess = 256;

HWND AddWindow(State& state, uintptr_t value, platform::ui::WindowProc proc) {
    WindowEntry entry;
    entry.proc = std::make_shared<const platform::ui::WindowProc>(std::move(proc));
    entry.thread = std::this_thread::get_id();
    entry.attrs.zOrder = ++state.lastZOrder;
    state.windows[value] = std::move(entry);
    LinkChild(state, nullptr, reinterpret_cast<HWND>(value));
    return reinterpret_cast<HWND>(value);
}

}  // namespace

namespace platform::ui::detail {

// The low eight bits stay free for the per-process number. Process 1000 (0x3E8) gets base
// 0x4003E800 and handles up to 0x4003E8FF.
uintptr_t SharedHandleBase(unsigned long pid) { return kSharedHandleBit | ((pid & 0x3FFFFF) << 8); }

bool IsSharedHandle(HWND hwnd) {
    const uintptr_t value = reinterpret_cast<uintptr_t>(hwnd);
    return (value & ~uintptr_t{0x7FFFFFFF}) == 0 && (value & kSharedHandleBit) != 0;
}

unsigned long SharedHandleProcess(HWND hwnd) { return (reinterpret_cast<uintptr_t>(hwnd) >> 8) & 0x3FFFFF; }

}  // namespace platform::ui::detail

namespace platform::ui {

HWND CreateWindowHandle(WindowProc proc) {
    State& state = GetState();
    Lock lock(state.lock);
    OwnQueue(state);
    uintptr_t value = state.lastHandle;
    // Counts on from the last handle and skips numbers still in use. After 0x3FFFFFFF it wraps to
    // 1, as 0 would be the null handle.
    do {
        value = value >= kLastHandle ? 1 : value + 1;
    } while (state.windows.count(value));
    state.lastHandle = value;
    return AddWindow(state, value, std::move(proc));
}

HWND CreateSharedWindowHandle(WindowProc proc) {
    HWND hwnd = nullptr;
    {
        State& state = GetState();
        Lock lock(state.lock);
        OwnQueue(state);
        const uintptr_t base = detail::SharedHandleBase(static_cast<unsigned long>(getpid()));
        // The procedure is moved out at most once, because a successful add sets hwnd and ends the
        // loop. With all 256 numbers taken the result stays null and no channel is opened.
        for (uintptr_t n = 0; n < kSharedPerProcess && !hwnd; ++n)
            if (!state.windows.count(base | n)) hwnd = AddWindow(state, base | n, std::move(proc));
    }
    if (hwnd) detail::OpenWindowChannel(hwnd);
    return hwnd;
}

}  // namespace platform::ui

BOOL DestroyWindow(HWND hwnd) {
    State& state = GetState();
    Lock lock(state.lock);
    WindowEntry* window = LookUpWindow(state, hwnd);
    // The destroying flag makes a second call from inside WM_DESTROY answer FALSE instead of
    // sending the message again.
    if (!window || window->destroying || window->thread != std::this_thread::get_id()) return FALSE;
    window->destroying = true;
    // This copy keeps the procedure object alive during the call, even if the handler installs
    // another one through ExchangeWindowProc.
    std::shared_ptr<const platform::ui::WindowProc> proc = window->proc;
    lock.unlock();
    if (*proc) {
        try {
            (*proc)(hwnd, WM_DESTROY, 0, 0);
        } catch (...) {
            // A throwing procedure must not leave its window in the table, so the entry is removed
            // before the exception goes on.
            lock.lock();
            RemoveWindow(state, hwnd);
            throw;
        }
    }
    lock.lock();
    RemoveWindow(state, hwnd);
    lock.unlock();
    // A null region drops the window's entry in the region table and frees the region it owned.
    SetWindowRgn(hwnd, nullptr, FALSE);
    if (platform::ui::detail::IsSharedHandle(hwnd)) platform::ui::detail::CloseWindowChannel(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    State& state = GetState();
    Lock lock(state.lock);
    return LookUpWindow(state, hwnd) ? TRUE : FALSE;
}

namespace {

using PlainProc = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// The WNDPROC value of a procedure: the function itself when it is a plain
// one, else a token (the address of the procedure object, never code) that
// CallWindowProc looks up.
intptr_t ProcValue(State& state, const std::shared_ptr<const platform::ui::WindowProc>& proc) {
    if (!proc || !*proc) return 0;
    if (const PlainProc* pfn = proc->target<PlainProc>()) return reinterpret_cast<intptr_t>(*pfn);
    const uintptr_t token = reinterpret_cast<uintptr_t>(proc.get());
    // The table shares ownership, so the object outlives its window and its address cannot be
    // reused for another procedure while the token is known.
    state.procTokens.emplace(token, proc);
    return static_cast<intptr_t>(token);
}

}  // namespace

namespace platform::ui::detail {

intptr_t ExchangeWindowProc(HWND hwnd, bool set, intptr_t value) {
    State& state = GetState();
    Lock lock(state.lock);
    WindowEntry* window = LookUpWindow(state, hwnd);
    if (!window) return 0;
    const intptr_t old = ProcValue(state, window->proc);
    if (!set || value == 0) return old;
    // Tokens are tried first, since a token is a data address and must never be called. Putting
    // back a value read earlier thus restores the very same procedure object; an unknown value is
    // taken as a plain function.
    auto token = state.procTokens.find(static_cast<uintptr_t>(value));
    if (token != state.procTokens.end()) {
        window->proc = token->second;
    } else {
        const PlainProc pfn = reinterpret_cast<PlainProc>(value);
        window->proc = std::make_shared<const platform::ui::WindowProc>(pfn);
    }
    return old;
}

}  // namespace platform::ui::detail

LRESULT CallWindowProcA(WNDPROC pfnPrev, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!pfnPrev) return 0;
    std::shared_ptr<const platform::ui::WindowProc> proc;
    {
        State& state = GetState();
        Lock lock(state.lock);
        auto token = state.procTokens.find(reinterpret_cast<uintptr_t>(pfnPrev));
        if (token != state.procTokens.end()) proc = token->second;
    }
    if (proc) return *proc ? (*proc)(hwnd, message, wParam, lParam) : 0;
    return pfnPrev(hwnd, message, wParam, lParam);
}

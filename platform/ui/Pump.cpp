/*
 * Drives the calling thread's message loop without a blocking GetMessageA. Pump and RunFor both
 * rest on PumpReady, which delivers what is ready through the same hook and dispatch functions as
 * a normal loop; RunFor repeats it while moving or following the clock. Reset empties the shared
 * state.
 */
#include "platform/ui/Pump.h"

#include "platform/ui/Cursor.h"

#include <chrono>

#include "platform/core/Clock.h"
#include "platform/ui/Hook.h"
#include "platform/ui/MessageQueue.h"

using namespace platform::ui::detail;

namespace platform::ui {

namespace {

// Delivers all that is ready on the calling thread; *quit tells whether it
// stopped at WM_QUIT.
int PumpReady(bool* quit) {
    State& state = GetState();
    RunDevicePoll();
    Lock lock(state.lock);
    int delivered = 0;
    *quit = false;
    for (;;) {
        // Sent messages go first on every pass, since their senders are blocked until they are
        // answered.
        if (DeliverOneSent(lock)) {
            ++delivered;
            continue;
        }
        MSG msg;
        if (!TakeMessage(state, &msg, kAllMessages, true)) return delivered;
        if (msg.message == WM_QUIT) {
            *quit = true;
            return delivered;
        }
        // The hook and the window's procedure may post, send or set timers, which all take this
        // lock.
        lock.unlock();
        if (!DropByKeyboardHook(msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // A message dropped by the hook counts as delivered too.
        ++delivered;
        lock.lock();
    }
}

}  // namespace

int Pump() {
    bool quit = false;
    return PumpReady(&quit);
}

void RunFor(DWORD ms) {
    const DWORD begin = timeGetTime();
    for (;;) {
        bool quit = false;
        PumpReady(&quit);
        if (quit) return;
        // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
        const DWORD elapsed = timeGetTime() - begin;
        if (elapsed >= ms) return;
        DWORD step = ms - elapsed;

        State& state = GetState();
        Lock lock(state.lock);
        DWORD next = 0;
        // With 70 ms left and a timer due in 20, the step is 20, so the next pass pumps when that
        // timer is due.
        if (NextTimerDelay(state, kAllMessages, &next) && next < step) step = next;
        if (platform::clock::IsVirtual()) {
            platform::clock::Advance(step);
        } else {
            state.changed.wait_for(lock, std::chrono::milliseconds(step));
        }
    }
}

void SetDevicePoll(DevicePoll poll) {
    detail::SetDevicePollOfThread(poll);
}

bool QuitPosted(int* exitCode) {
    State& state = GetState();
    Lock lock(state.lock);
    Queue* queue = FindQueue(state, std::this_thread::get_id());
    if (!queue || !queue->quitPosted) return false;
    if (exitCode) *exitCode = queue->quitCode;
    return true;
}

void Reset() {
    State& state = GetState();
    Lock lock(state.lock);
    // Must come before the queues are cleared: a sender blocked in SendMessageA waits for its
    // record to be marked done, and the queues are the way to find those records.
    for (auto& entry : state.queues) AbortSends(state, entry.second, nullptr);
    state.windows.clear();
    state.children.clear();
    state.shownChildren.clear();
    state.queues.clear();
    state.focus = nullptr;
    state.foreground = nullptr;
    state.changed.notify_all();
    lock.unlock();
    ResetCursor();
}

}  // namespace platform::ui

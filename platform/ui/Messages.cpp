/*
 * Implements a per-thread message loop on one shared State, guarded by a single lock and a
 * `changed` condition variable. Posted messages go into the queue of the window's thread and are
 * taken out by GetMessageA or PeekMessageA. Messages sent from another thread wait in a separate
 * list, which DeliverOneSent empties while their sender blocks. Window procedures, timer
 * callbacks, the keyboard hook and the device poll run with the lock released here, because they
 * may call back into these functions.
 */
#include "platform/ui/Messages.h"

#include "platform/ui/Cursor.h"

#include "platform/core/Clock.h"
#include "platform/ui/Hook.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ProcessChannel.h"

using namespace platform::ui::detail;

namespace {

// Null and -1 are filter values rather than windows, so neither is looked up.
bool IsBadWindowFilter(State& state, HWND hwnd) {
    return hwnd && reinterpret_cast<intptr_t>(hwnd) != -1 && !LookUpWindow(state, hwnd);
}

// The callback of a live timer of the calling thread, so that a WM_TIMER made
// up by someone else never calls an arbitrary address.
TIMERPROC LiveTimerProc(State& state, const MSG& msg) {
    Timer* timer = FindTimer(OwnQueue(state), msg.hwnd, msg.wParam);
    // Both the timer's id and its callback must still match. A WM_TIMER taken before its timer was
    // killed or given another callback therefore calls nothing.
    if (!timer || reinterpret_cast<LPARAM>(timer->proc) != msg.lParam) return nullptr;
    return timer->proc;
}

}  // namespace

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    State& state = GetState();
    Lock lock(state.lock);
    WindowEntry* window = LookUpWindow(state, hwnd);
    if (!window) {
        // The channel blocks for an answer and takes this lock itself to deliver sent messages, so
        // it must be entered unlocked.
        lock.unlock();
        return IsOtherProcessWindow(hwnd) ? PostToOtherProcess(hwnd, message, wParam, lParam) : FALSE;
    }
    // Indexing creates a missing queue, so a message posted before the thread first pumps is kept.
    Queue& queue = state.queues[window->thread];
    // With 9,999 messages waiting one more fits; at 10,000 the post fails and nothing is dropped
    // from the queue.
    if (queue.posted.size() >= platform::ui::kMaxPostedMessages) return FALSE;
    queue.posted.push_back(MSG{hwnd, message, wParam, lParam, timeGetTime(), {0, 0}});
    state.changed.notify_all();
    return TRUE;
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    State& state = GetState();
    Lock lock(state.lock);
    WindowEntry* window = LookUpWindow(state, hwnd);
    if (!window) {
        lock.unlock();
        return IsOtherProcessWindow(hwnd) ? SendToOtherProcess(hwnd, message, wParam, lParam) : 0;
    }
    if (window->thread == std::this_thread::get_id()) {
        // Holding a shared reference keeps the procedure alive even if it destroys its own window
        // while running.
        std::shared_ptr<const platform::ui::WindowProc> proc = window->proc;
        lock.unlock();
        return *proc ? (*proc)(hwnd, message, wParam, lParam) : 0;
    }
    // The record is shared between this sender and the queue, so it outlives whichever lets go
    // first.
    auto sent = std::make_shared<SentMessage>(SentMessage{hwnd, message, wParam, lParam});
    state.queues[window->thread].sent.push_back(sent);
    state.changed.notify_all();
    while (!sent->done) {
        // Answer messages sent to our own windows, or two GUI threads sending
        // to each other would wait for ever.
        if (DeliverOneSent(lock)) continue;
        state.changed.wait(lock);
    }
    return sent->result;
}

void PostQuitMessage(int exitCode) {
    State& state = GetState();
    Lock lock(state.lock);
    Queue& queue = OwnQueue(state);
    // Quit is a flag and not a queue entry, so the limit on posted messages can't refuse it.
    // `quitPosted` is the separate record that QuitPosted reads.
    queue.quitPending = true;
    queue.quitPosted = true;
    queue.quitCode = exitCode;
    state.changed.notify_all();
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT first, UINT last) {
    if (!msg) return -1;
    State& state = GetState();
    RunDevicePoll();
    Lock lock(state.lock);
    const Filter filter{hwnd, first, last};
    for (;;) {
        if (HasDevicePoll()) {
            // The poll turns device events into messages, and posting one takes this lock.
            lock.unlock();
            RunDevicePoll();
            lock.lock();
        }
        // Checked on each pass, so a wait on a window that is destroyed meanwhile ends with -1.
        if (IsBadWindowFilter(state, hwnd)) return -1;
        if (DeliverOneSent(lock)) continue;
        if (TakeMessage(state, msg, filter, true)) {
            // WM_QUIT returns before the keyboard hook is asked, so the hook can't swallow it.
            if (msg->message == WM_QUIT) return FALSE;
            lock.unlock();
            const bool dropped = DropByKeyboardHook(*msg);
            lock.lock();
            if (!dropped) return TRUE;
            continue;
        }
        WaitForInput(state, lock, filter);
    }
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    if (!msg) return FALSE;
    State& state = GetState();
    RunDevicePoll();
    Lock lock(state.lock);
    const bool bRemove = (remove & PM_REMOVE) != 0;
    for (;;) {
        while (DeliverOneSent(lock)) {
        }
        if (!TakeMessage(state, msg, Filter{hwnd, first, last}, bRemove)) return FALSE;
        // A message that stays in the queue is not shown to the hook; that happens when it is
        // really removed.
        if (!bRemove || msg->message == WM_QUIT) return TRUE;
        lock.unlock();
        const bool dropped = DropByKeyboardHook(*msg);
        lock.lock();
        if (!dropped) return TRUE;
    }
}

BOOL WaitMessage() {
    State& state = GetState();
    RunDevicePoll();
    Lock lock(state.lock);
    for (;;) {
        if (HasDevicePoll()) {
            lock.unlock();
            RunDevicePoll();
            lock.lock();
        }
        MSG msg;
        // Only looks: a waiting sent message ends the wait without being delivered, and a found
        // message stays queued for the caller's next GetMessageA or PeekMessageA.
        if (!OwnQueue(state).sent.empty() || TakeMessage(state, &msg, kAllMessages, false)) return TRUE;
        WaitForInput(state, lock, kAllMessages);
    }
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    State& state = GetState();
    Lock lock(state.lock);
    if (msg->message == WM_TIMER && msg->lParam) {
        TIMERPROC callback = LiveTimerProc(state, *msg);
        // The callback may set or kill timers, which takes the lock again.
        lock.unlock();
        if (callback) callback(msg->hwnd, WM_TIMER, msg->wParam, timeGetTime());
        return 0;
    }
    WindowEntry* window = LookUpWindow(state, msg->hwnd);
    // A window's procedure runs only on its own thread, so a message for another thread's window
    // yields 0.
    if (!window || window->thread != std::this_thread::get_id()) return 0;
    std::shared_ptr<const platform::ui::WindowProc> proc = window->proc;
    lock.unlock();
    if (!*proc) return 0;
    // The window under the mouse chooses the cursor before each mouse
    // message, unless a window holds the capture.
    if (msg->message >= WM_MOUSEMOVE && msg->message <= WM_MBUTTONUP && !GetCapture())
        (*proc)(msg->hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(msg->hwnd),
                static_cast<LPARAM>(HTCLIENT | (static_cast<DWORD>(msg->message) << 16)));
    return (*proc)(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

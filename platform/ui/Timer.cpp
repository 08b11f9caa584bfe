/*
 * Keeps each timer in the queue of the thread that will receive its WM_TIMER: the window's thread,
 * or the caller's for a timer without a window. SetTimer and KillTimer change these lists under
 * the state lock and then wake waiting threads, so that they work out their next due time again.
 */
#include "platform/ui/Timer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/ui/MessageQueue.h"

using namespace platform::ui::detail;

namespace {

UINT_PTR NewThreadTimerId(State& state, Queue& queue) {
    do {
        // Ids run from 1 to 0x7FFFFFFF and then start again at 1. Zero is never given out, and the
        // loop skips ids that this queue still uses.
        state.lastThreadTimerId = state.lastThreadTimerId >= 0x7FFFFFFF ? 1 : state.lastThreadTimerId + 1;
    } while (FindTimer(queue, nullptr, state.lastThreadTimerId));
    return state.lastThreadTimerId;
}

}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT ms, TIMERPROC proc) {
    State& state = GetState();
    Lock lock(state.lock);
    Queue* queue = nullptr;
    if (hwnd) {
        WindowEntry* window = LookUpWindow(state, hwnd);
        if (!window) return 0;
        queue = &state.queues[window->thread];
    } else {
        queue = &OwnQueue(state);
        // Without a window the caller's id counts only if it names a live timer, which is then
        // replaced; otherwise a new id is made and the caller must use the returned one.
        if (id == 0 || !FindTimer(*queue, nullptr, id)) id = NewThreadTimerId(state, *queue);
    }
    Timer* timer = FindTimer(*queue, hwnd, id);
    if (!timer) {
        queue->timers.push_back(Timer{hwnd, id, 0, 0, nullptr});
        // Points into the list, so it is valid only until timers are next added or removed.
        timer = &queue->timers.back();
    }
    timer->interval = std::clamp(ms, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    // Setting an existing timer again restarts its full interval.
    timer->start = timeGetTime();
    timer->proc = proc;
    state.changed.notify_all();
    // A window's timer may have id 0, but 0 as a result means failure, so 1 is returned for it.
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    State& state = GetState();
    Lock lock(state.lock);
    Queue* queue = nullptr;
    if (hwnd) {
        WindowEntry* window = LookUpWindow(state, hwnd);
        if (!window) return FALSE;
        queue = FindQueue(state, window->thread);
    } else {
        queue = FindQueue(state, std::this_thread::get_id());
    }
    if (!queue) return FALSE;
    auto& timers = queue->timers;
    // Window and id must both match, as different windows may use the same id.
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers.end()) return FALSE;
    timers.erase(it);
    state.changed.notify_all();
    return TRUE;
}

#include "platform/ui/MessageQueue.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "platform/core/Clock.h"

namespace platform::ui::detail {

namespace {

bool Matches(const Filter& filter, HWND hwnd, UINT message) {
    if (reinterpret_cast<intptr_t>(filter.hwnd) == -1) {
        if (hwnd) return false;
    } else if (filter.hwnd && hwnd != filter.hwnd) {
        return false;
    }
    if (filter.first == 0 && filter.last == 0) return true;
    return message >= filter.first && message <= filter.last;
}

void DropThread(std::thread::id thread) {
    State& state = GetState();
    Lock lock(state.lock);
    std::vector<HWND> gone;
    for (auto& entry : state.windows)
        if (entry.second.thread == thread) gone.push_back(reinterpret_cast<HWND>(entry.first));
    for (HWND hwnd : gone) RemoveWindow(state, hwnd);
    if (Queue* queue = FindQueue(state, thread)) {
        AbortSends(state, *queue, nullptr);
        state.queues.erase(thread);
    }
    state.changed.notify_all();
}

// A thread's windows go when it ends, so nobody waits on them for ever.
struct ThreadEnd {
    bool armed = false;
    ~ThreadEnd() {
        if (armed) DropThread(std::this_thread::get_id());
    }
};

}  // namespace

State& GetState() {
    // Never destroyed: threads may still end after static destruction.
    static State* state = new State;
    return *state;
}

WindowEntry* LookUpWindow(State& state, HWND hwnd) {
    auto it = state.windows.find(reinterpret_cast<uintptr_t>(hwnd));
    return it == state.windows.end() ? nullptr : &it->second;
}

Queue& OwnQueue(State& state) {
    static thread_local ThreadEnd end;
    end.armed = true;
    return state.queues[std::this_thread::get_id()];
}

Queue* FindQueue(State& state, std::thread::id thread) {
    auto it = state.queues.find(thread);
    return it == state.queues.end() ? nullptr : &it->second;
}

Timer* FindTimer(Queue& queue, HWND hwnd, UINT_PTR id) {
    for (Timer& timer : queue.timers) {
        if (timer.hwnd == hwnd && timer.id == id) return &timer;
    }
    return nullptr;
}

bool DeliverOneSent(Lock& lock) {
    State& state = GetState();
    Queue* queue = FindQueue(state, std::this_thread::get_id());
    if (!queue || queue->sent.empty()) return false;
    std::shared_ptr<SentMessage> sent = queue->sent.front();
    queue->sent.pop_front();
    std::shared_ptr<const WindowProc> proc;
    if (WindowEntry* window = LookUpWindow(state, sent->hwnd)) proc = window->proc;

    LRESULT result = 0;
    if (proc && *proc) {
        lock.unlock();
        try {
            result = (*proc)(sent->hwnd, sent->message, sent->wParam, sent->lParam);
        } catch (...) {
            // The sender must not wait for ever on a procedure that threw.
            lock.lock();
            sent->done = true;
            state.changed.notify_all();
            throw;
        }
        lock.lock();
    }
    sent->result = result;
    sent->done = true;
    state.changed.notify_all();
    return true;
}

bool TakeMessage(State& state, MSG* out, const Filter& filter, bool remove) {
    Queue& queue = OwnQueue(state);
    for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it) {
        if (!Matches(filter, it->hwnd, it->message)) continue;
        *out = *it;
        if (remove) queue.posted.erase(it);
        return true;
    }
    const DWORD now = timeGetTime();
    if (queue.quitPending) {
        *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(static_cast<intptr_t>(queue.quitCode)), 0, now, {0, 0}};
        if (remove) queue.quitPending = false;
        return true;
    }
    for (Timer& timer : queue.timers) {
        if (!Matches(filter, timer.hwnd, WM_TIMER) || now - timer.start < timer.interval) continue;
        *out = MSG{timer.hwnd, WM_TIMER, timer.id, reinterpret_cast<LPARAM>(timer.proc), now, {0, 0}};
        if (remove) {
            // Keep the cadence when read a little late; start afresh when a
            // whole interval or more was missed.
            timer.start += timer.interval;
            if (now - timer.start >= timer.interval) timer.start = now;
        }
        return true;
    }
    return false;
}

bool NextTimerDelay(State& state, const Filter& filter, DWORD* ms) {
    Queue& queue = OwnQueue(state);
    const DWORD now = timeGetTime();
    bool found = false;
    for (const Timer& timer : queue.timers) {
        if (!Matches(filter, timer.hwnd, WM_TIMER)) continue;
        const DWORD elapsed = now - timer.start;
        const DWORD delay = elapsed >= timer.interval ? 0 : timer.interval - elapsed;
        if (!found || delay < *ms) *ms = delay;
        found = true;
    }
    return found;
}

namespace {

struct DevicePollSlot {
    std::atomic<void (*)()> poll{nullptr};
    std::atomic<std::thread::id> thread{};
};

DevicePollSlot& PollSlot() {
    static DevicePollSlot s_slot;
    return s_slot;
}

thread_local bool t_inDevicePoll = false;

// How long a wait may last while a device poll is set.
constexpr DWORD kDevicePollWaitMs = 10;

}  // namespace

void SetDevicePollOfThread(void (*poll)()) {
    DevicePollSlot& slot = PollSlot();
    slot.thread.store(std::this_thread::get_id());
    slot.poll.store(poll);
}

bool HasDevicePoll() {
    DevicePollSlot& slot = PollSlot();
    return slot.poll.load() && slot.thread.load() == std::this_thread::get_id();
}

void RunDevicePoll() {
    DevicePollSlot& slot = PollSlot();
    void (*poll)() = slot.poll.load();
    if (!poll || t_inDevicePoll || slot.thread.load() != std::this_thread::get_id()) return;
    t_inDevicePoll = true;
    poll();
    t_inDevicePoll = false;
}

void WaitForInput(State& state, Lock& lock, const Filter& filter) {
    DWORD delay = 0;
    bool hasTimer = NextTimerDelay(state, filter, &delay);
    if (platform::clock::IsVirtual()) {
        if (hasTimer) {
            platform::clock::Advance(delay);
            return;
        }
        if (HasDevicePoll()) {
            state.changed.wait_for(lock, std::chrono::milliseconds(kDevicePollWaitMs));
            return;
        }
        state.changed.wait(lock);
        return;
    }
    if (HasDevicePoll() && (!hasTimer || delay > kDevicePollWaitMs)) {
        hasTimer = true;
        delay = kDevicePollWaitMs;
    }
    if (hasTimer) {
        state.changed.wait_for(lock, std::chrono::milliseconds(delay));
    } else {
        state.changed.wait(lock);
    }
}

void AbortSends(State& state, Queue& queue, HWND hwnd) {
    auto& sent = queue.sent;
    for (auto it = sent.begin(); it != sent.end();) {
        if (hwnd && (*it)->hwnd != hwnd) {
            ++it;
            continue;
        }
        (*it)->result = 0;
        (*it)->done = true;
        it = sent.erase(it);
    }
    state.changed.notify_all();
}

namespace {

using ChildLists = std::unordered_map<HWND, std::vector<HWND>>;

void AddTo(State& state, ChildLists& lists, size_t WindowEntry::*slot, HWND parent, HWND child) {
    std::vector<HWND>& list = lists[parent];
    if (WindowEntry* entry = LookUpWindow(state, child)) entry->*slot = list.size();
    list.push_back(child);
}

// Takes the child out of its parent's list by moving the last one into its place.
void RemoveFrom(State& state, ChildLists& lists, size_t WindowEntry::*slot, HWND parent, HWND child) {
    auto it = lists.find(parent);
    if (it == lists.end()) return;
    std::vector<HWND>& list = it->second;
    WindowEntry* entry = LookUpWindow(state, child);
    size_t at = entry ? entry->*slot : SIZE_MAX;
    if (at >= list.size() || list[at] != child) {
        at = static_cast<size_t>(std::find(list.begin(), list.end(), child) - list.begin());
        if (at == list.size()) return;
    }
    const HWND moved = list.back();
    list[at] = moved;
    list.pop_back();
    if (moved != child)
        if (WindowEntry* pMoved = LookUpWindow(state, moved)) pMoved->*slot = at;
    if (entry) entry->*slot = SIZE_MAX;
    if (list.empty()) lists.erase(it);
}

}  // namespace

void LinkChild(State& state, HWND parent, HWND child) {
    AddTo(state, state.children, &WindowEntry::childSlot, parent, child);
    if (const WindowEntry* window = LookUpWindow(state, child); window && window->attrs.visible)
        AddTo(state, state.shownChildren, &WindowEntry::shownSlot, parent, child);
}

void UnlinkChild(State& state, HWND parent, HWND child) {
    RemoveFrom(state, state.children, &WindowEntry::childSlot, parent, child);
    RemoveFrom(state, state.shownChildren, &WindowEntry::shownSlot, parent, child);
}

void NoteShown(State& state, HWND parent, HWND child, bool visible) {
    if (visible)
        AddTo(state, state.shownChildren, &WindowEntry::shownSlot, parent, child);
    else
        RemoveFrom(state, state.shownChildren, &WindowEntry::shownSlot, parent, child);
}

void RemoveWindow(State& state, HWND hwnd) {
    auto it = state.windows.find(reinterpret_cast<uintptr_t>(hwnd));
    if (it == state.windows.end()) return;
    Queue* queue = FindQueue(state, it->second.thread);
    UnlinkChild(state, it->second.attrs.parent, hwnd);
    state.windows.erase(it);
    if (state.focus == hwnd) state.focus = nullptr;
    if (state.foreground == hwnd) state.foreground = nullptr;
    // Children lose their parent: nothing points at a dead window.
    state.shownChildren.erase(hwnd);
    auto kids = state.children.find(hwnd);
    if (kids != state.children.end()) {
        std::vector<HWND> orphans = std::move(kids->second);
        state.children.erase(kids);
        for (HWND child : orphans) {
            if (WindowEntry* pChild = LookUpWindow(state, child)) pChild->attrs.parent = nullptr;
            LinkChild(state, nullptr, child);
        }
    }
    if (queue) {
        auto& posted = queue->posted;
        posted.erase(std::remove_if(posted.begin(), posted.end(), [&](const MSG& m) { return m.hwnd == hwnd; }),
                     posted.end());
        auto& timers = queue->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                     timers.end());
        AbortSends(state, *queue, hwnd);
    }
    state.changed.notify_all();
}

}  // namespace platform::ui::detail

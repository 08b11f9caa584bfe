// The state behind windows, queues and timers, and the steps that the message
// functions share. Used only inside platform/ui.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"

namespace platform::ui::detail {

// What a window is besides its procedure: place, family, flags, texts.
struct WindowAttributes {
    RECT rect{0, 0, 0, 0};  // screen pixels
    HWND parent = nullptr;
    unsigned long long zOrder = 0;  // higher is nearer the viewer
    bool visible = false;
    bool enabled = true;
    bool topmost = false;
    bool iconic = false;
    std::string text;       // GBK
    std::string className;  // GBK
    intptr_t userData = 0;
};

struct WindowEntry {
    std::shared_ptr<const WindowProc> proc;
    std::thread::id thread;
    bool destroying = false;
    WindowAttributes attrs;
    // Where the window stands in its parent's child list and shown list, so
    // unlinking it costs no search (a parent can hold thousands).
    size_t childSlot = SIZE_MAX;
    size_t shownSlot = SIZE_MAX;
};

// A message sent from another thread; its sender waits until `done`.
struct SentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
};

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    DWORD interval;
    DWORD start;  // tick at which the current interval began
    TIMERPROC proc;
};

struct Queue {
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> sent;
    std::vector<Timer> timers;
    bool quitPending = false;
    bool quitPosted = false;
    int quitCode = 0;
};

// Every window's thread has a queue. One lock guards everything; `changed` is
// signalled on every post, send, answer, destruction and timer change.
struct State {
    std::mutex lock;
    std::condition_variable changed;
    std::unordered_map<uintptr_t, WindowEntry> windows;
    // Each window's children (top-level windows under null), in no order: the
    // frame walks them every paint, so nothing scans every window for them.
    std::unordered_map<HWND, std::vector<HWND>> children;
    // The same for the visible ones only: painting walks these, so the many
    // hidden windows cost nothing per frame.
    std::unordered_map<HWND, std::vector<HWND>> shownChildren;
    std::unordered_map<std::thread::id, Queue> queues;
    uintptr_t lastHandle = 0;
    UINT_PTR lastThreadTimerId = 0;
    unsigned long long lastZOrder = 0;
    HWND focus = nullptr;
    HWND foreground = nullptr;
    // Procedures that are no plain function, by the token GWL_WNDPROC gave
    // for them. Kept for the whole run, so that a token is never given to a
    // second procedure and never mistaken for a function.
    std::unordered_map<uintptr_t, std::shared_ptr<const WindowProc>> procTokens;
};

using Lock = std::unique_lock<std::mutex>;

struct Filter {
    HWND hwnd;
    UINT first;
    UINT last;
};
constexpr Filter kAllMessages{nullptr, 0, 0};

State& GetState();
WindowEntry* LookUpWindow(State& state, HWND hwnd);
// The calling thread's queue, made on first use and dropped with its windows
// when the thread ends.
Queue& OwnQueue(State& state);
Queue* FindQueue(State& state, std::thread::id thread);
Timer* FindTimer(Queue& queue, HWND hwnd, UINT_PTR id);

// Delivers the oldest message sent to the calling thread, unlocking around the
// procedure. False when none waits.
bool DeliverOneSent(Lock& lock);
// The next posted message, WM_QUIT or due WM_TIMER of the calling thread.
bool TakeMessage(State& state, MSG* out, const Filter& filter, bool remove);
// Milliseconds until the calling thread's next matching timer is due.
bool NextTimerDelay(State& state, const Filter& filter, DWORD* ms);
// Waits for something to arrive. Virtual clock: moves on to the next timer
// instead when there is one.
void WaitForInput(State& state, Lock& lock, const Filter& filter);
// Runs the device poll when the calling thread set it; never re-entered.
// Call it without the lock.
void RunDevicePoll();
bool HasDevicePoll();
// The poll for the calling thread (platform::ui::SetDevicePoll).
void SetDevicePollOfThread(void (*poll)());

// Ends queued sends to `hwnd` (all of the queue's when null); senders get 0.
void AbortSends(State& state, Queue& queue, HWND hwnd);
void RemoveWindow(State& state, HWND hwnd);
// The children index: a window joins its parent's list (null: the top level)
// and leaves it.
void LinkChild(State& state, HWND parent, HWND child);
void UnlinkChild(State& state, HWND parent, HWND child);
// Keeps the parent's list of shown children when a child shows or hides.
void NoteShown(State& state, HWND parent, HWND child, bool visible);

}  // namespace platform::ui::detail

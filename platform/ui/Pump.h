// Driving the message loop by hand, for tests and headless runs.
#pragma once

#include "platform/core/Types.h"

namespace platform::ui {

// Delivers every sent and posted message and every due timer of the calling
// thread without blocking, messages posted meanwhile included. Stops at
// WM_QUIT (see QuitPosted). Returns how many were delivered.
int Pump();
// Runs the calling thread's loop for `ms` on the process clock. Virtual clock:
// moves the clock to each next timer due time and pumps there, never waiting.
// Real clock: waits for messages and timers. Stops early at WM_QUIT.
void RunFor(DWORD ms);
// Whether PostQuitMessage was called on this thread since the last Reset.
bool QuitPosted(int* exitCode = nullptr);
// Forgets every window, queue and timer; waiting senders get 0.
void Reset();

// The window driver's poll: it turns device events into messages. Once set,
// the message functions of the thread that set it (GetMessageA, PeekMessageA,
// WaitMessage, Pump, RunFor) run it before they look at the queue, and a
// wait for input wakes at least every 10 ms to run it again. Null removes it.
using DevicePoll = void (*)();
void SetDevicePoll(DevicePoll poll);

}  // namespace platform::ui

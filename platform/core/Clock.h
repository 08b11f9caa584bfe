// The process clock: real, or virtual for tests (stepped by hand, never waits).
#pragma once

#include <ctime>

#include "platform/core/Types.h"

// Milliseconds since the clock's start; wraps at 2^32 like the original.
DWORD timeGetTime();
DWORD GetTickCount();
// Real mode: sleeps. Virtual mode: advances the virtual clock and returns at once.
void Sleep(DWORD ms);
// The performance counter: nanoseconds of the process clock (of the virtual
// clock in tests), so the frequency is 10^9. TRUE; FALSE for a null pointer.
BOOL QueryPerformanceFrequency(LARGE_INTEGER* pFrequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* pCount);

namespace platform::clock {

// Switches to the virtual clock, reading `startMs` now and the wall time `wall`.
void UseVirtual(DWORD startMs = 0, std::time_t wall = 0);
void UseReal();
bool IsVirtual();
// Virtual mode only: moves the clock (and the wall time with it) forward.
void Advance(DWORD ms);
// timeGetTime read cheaply: the real clock as of its last tick (a few ms
// behind at most, at a third of the cost), for counts over long windows that
// run once per outside message; the virtual clock as it stands.
DWORD CoarseMs();
// Seconds since the epoch: the system's, or the virtual wall time.
std::time_t Now();
// Local calendar time of Now().
std::tm LocalNow();
// Whole seconds of the monotonic clock (virtual in tests), counted in 64 bits
// so it does not jump back at the 32-bit wrap of the millisecond count. The
// C library's clock() is CPU time here and serves no timer.
unsigned long long MonotonicSeconds();

}  // namespace platform::clock

// Window and thread timers on the process clock, delivered as WM_TIMER.
#pragma once

#include "platform/core/Types.h"

typedef uintptr_t UINT_PTR;
typedef void (*TIMERPROC)(HWND hwnd, UINT message, UINT_PTR id, DWORD time);

// Intervals are kept within these bounds, as on the original platform.
constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;
constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

// A window timer is known by (hwnd, id); setting it again restarts it with the
// new interval. With a null hwnd the timer belongs to the calling thread and
// gets a fresh id unless `id` names one of its timers. Returns the id, 0 when
// hwnd is not a window. A timer that is due is delivered once when the queue
// is read, however many intervals have passed.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT ms, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

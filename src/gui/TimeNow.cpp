/*
 * Forwards to the platform clock, so callers need not include its header.
 */
#include "gui/TimeNow.h"

#include "platform/core/Clock.h"

time_t GetTimeNow() { return platform::clock::Now(); }

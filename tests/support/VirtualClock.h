// Puts the process clock in virtual mode for one test and restores it after.
#pragma once

#include <ctime>

#include "platform/core/Clock.h"

namespace testkit {

class VirtualClock {
public:
    explicit VirtualClock(DWORD startMs = 0, std::time_t wall = 1700000000) {
        platform::clock::UseVirtual(startMs, wall);
    }
    ~VirtualClock() { platform::clock::UseReal(); }
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void Advance(DWORD ms) { platform::clock::Advance(ms); }
    // Moves forward to an absolute time (not before now).
    void AdvanceTo(DWORD ms) { platform::clock::Advance(ms - timeGetTime()); }
    DWORD Now() const { return timeGetTime(); }
};

// Local wall time for a calendar date, for tests that name a day and hour.
std::time_t LocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace testkit

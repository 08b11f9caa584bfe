/*
 * SyncServerClock stores the server's time beside the local seconds and the tick of the same
 * moment. The getters add what has elapsed locally since then to the stored server time, so no
 * further message is needed between synchronisations.
 */
#include "base/ServerClock.h"

#include <cstdint>

#include "platform/core/Clock.h"

namespace {

// All 0 until the first synchronisation.
DWORD g_dwServerTimeAtSync = 0;
DWORD g_dwLocalTimeAtSync = 0;
int g_nServerZoneOffset = 0;
DWORD g_dwTickAtSync = 0;

DWORD LocalSeconds() { return static_cast<DWORD>(platform::clock::Now()); }

}  // namespace

void SyncServerClock(DWORD dwServerTime, int nZoneOffset) {
    g_nServerZoneOffset = nZoneOffset;
    g_dwServerTimeAtSync = dwServerTime;
    g_dwLocalTimeAtSync = LocalSeconds();
    g_dwTickAtSync = timeGetTime();
}

bool HasServerTime() { return g_dwServerTimeAtSync != 0; }

DWORD GetServerTime() { return LocalSeconds() - g_dwLocalTimeAtSync + g_dwServerTimeAtSync; }

UI64 GetServerTimeMs() {
    // Unsigned arithmetic wraps, so the tick difference stays right when timeGetTime passes 2^32
    // and starts again at 0.
    const DWORD dwMs = timeGetTime() - g_dwTickAtSync + g_dwServerTimeAtSync * 1000u;
    return static_cast<UI64>(dwMs);
}

std::tm* GetServerTmAfter(int nSeconds) {
    // The signed cast lets a local clock that was set back count as a small negative step instead
    // of nearly 2^32 seconds.
    const std::time_t t = static_cast<std::time_t>(g_dwServerTimeAtSync) +
                          static_cast<int32_t>(LocalSeconds() - g_dwLocalTimeAtSync) - g_nServerZoneOffset +
                          nSeconds;
    return std::gmtime(&t);
}

std::tm* GetServerTm() { return GetServerTmAfter(0); }

int GetDaysUntil(int nYear, int nMonth, int nDay, int nHour) {
    std::tm* pNow = GetServerTm();
    if (!pNow) return 0;
    // Copied because the C library's time functions may reuse the buffer pNow points to.
    std::tm now = *pNow;
    now.tm_isdst = 0;
    std::tm target{};
    target.tm_year = nYear - 1900;
    target.tm_mon = nMonth - 1;
    target.tm_mday = nDay;
    target.tm_hour = nHour;
    target.tm_isdst = 0;
    const std::time_t tNow = std::mktime(&now);
    const std::time_t tTarget = std::mktime(&target);
    // Two full days ahead is 172800 / 86400 + 1 = 3; a target later within 24 hours gives 1.
    return static_cast<int>((tTarget - tNow) / 86400) + 1;
}

int GetTimeHourMin() {
    const std::tm now = platform::clock::LocalNow();
    return now.tm_hour * 100 + now.tm_min;
}

int GetTodayDay() { return platform::clock::LocalNow().tm_mday; }

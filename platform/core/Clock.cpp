#include "platform/core/Clock.h"
#include "platform/core/SystemTime.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;


std::atomic<bool> g_virtual{false};
// The virtual clock is 64-bit inside so the wall time stays right across the
// 32-bit wrap of the millisecond count.
std::atomic<unsigned long long> g_virtualMs{0};
std::atomic<unsigned long long> g_virtualStartMs{0};
std::atomic<long long> g_virtualWall{0};

// The monotonic clock counts from the machine's start, as the original's did:
// it is never near 0 while the client runs (callers use 0 as "not set"), and
// it needs no start time that static initialisers elsewhere might read early.
unsigned long long RealMs() {
    return static_cast<unsigned long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now().time_since_epoch()).count());
}

}  // namespace

DWORD timeGetTime() {
    unsigned long long ms = g_virtual.load() ? g_virtualMs.load() : RealMs();
    return static_cast<DWORD>(ms);
}

DWORD GetTickCount() { return timeGetTime(); }

BOOL QueryPerformanceFrequency(LARGE_INTEGER* pFrequency) {
    if (!pFrequency) return FALSE;
    pFrequency->QuadPart = 1000000000LL;
    return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* pCount) {
    if (!pCount) return FALSE;
    pCount->QuadPart = g_virtual.load()
                           ? static_cast<LONGLONG>(g_virtualMs.load()) * 1000000LL
                           : static_cast<LONGLONG>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                       SteadyClock::now().time_since_epoch())
                                                       .count());
    return TRUE;
}

void Sleep(DWORD ms) {
    if (g_virtual.load()) {
        g_virtualMs += ms;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace platform::clock {

void UseVirtual(DWORD startMs, std::time_t wall) {
    g_virtualMs = startMs;
    g_virtualStartMs = startMs;
    g_virtualWall = static_cast<long long>(wall);
    g_virtual = true;
}

void UseReal() { g_virtual = false; }

bool IsVirtual() { return g_virtual.load(); }

void Advance(DWORD ms) {
    if (g_virtual.load()) g_virtualMs += ms;
}

std::time_t Now() {
    if (!g_virtual.load()) return std::time(nullptr);
    unsigned long long elapsed = g_virtualMs.load() - g_virtualStartMs.load();
    return static_cast<std::time_t>(g_virtualWall.load() + static_cast<long long>(elapsed / 1000));
}

DWORD CoarseMs() {
    if (g_virtual.load()) return static_cast<DWORD>(g_virtualMs.load());
    timespec ts{};
    // The same clock as the steady one (time since the machine's start).
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &ts) != 0) return timeGetTime();
    return static_cast<DWORD>(static_cast<unsigned long long>(ts.tv_sec) * 1000ull +
                              static_cast<unsigned long long>(ts.tv_nsec) / 1000000ull);
}

unsigned long long MonotonicSeconds() {
    return (g_virtual.load() ? g_virtualMs.load() : RealMs()) / 1000;
}

std::tm LocalNow() {
    std::time_t now = Now();
    std::tm out{};
    localtime_r(&now, &out);
    return out;
}

}  // namespace platform::clock

void GetSystemTime(SYSTEMTIME* pTime) {
    if (!pTime) return;
    const std::time_t now = platform::clock::Now();
    std::tm utc{};
    gmtime_r(&now, &utc);
    pTime->wYear = static_cast<WORD>(utc.tm_year + 1900);
    pTime->wMonth = static_cast<WORD>(utc.tm_mon + 1);
    pTime->wDayOfWeek = static_cast<WORD>(utc.tm_wday);
    pTime->wDay = static_cast<WORD>(utc.tm_mday);
    pTime->wHour = static_cast<WORD>(utc.tm_hour);
    pTime->wMinute = static_cast<WORD>(utc.tm_min);
    pTime->wSecond = static_cast<WORD>(utc.tm_sec);
    pTime->wMilliseconds = 0;
}

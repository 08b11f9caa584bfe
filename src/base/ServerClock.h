// The server clock, synchronised by the server-time message, and pieces of
// the local date and time.
#pragma once

#include <ctime>

#include "platform/core/Types.h"

// Called when the server's time arrives: keeps the server time (seconds since
// 1970 UTC) and its zone offset (seconds; the server's local time is the server
// time minus the offset) with the local time and tick of this moment.
void SyncServerClock(DWORD dwServerTime, int nZoneOffset);

// Whether the server has sent its time yet.
bool HasServerTime();
// Server seconds now; before any synchronisation the local time.
DWORD GetServerTime();
// Server milliseconds now, computed modulo 2^32 (the high half is 0).
UI64 GetServerTimeMs();
// The server's local date and time, in the C library's shared broken-down-time
// buffer (copy it before the next conversion); null if it cannot be converted.
std::tm* GetServerTm();
std::tm* GetServerTmAfter(int nSeconds);
// Days until the given hour of a date on the server's calendar, counting
// today as 1; 0 when the server time cannot be converted.
int GetDaysUntil(int nYear, int nMonth, int nDay, int nHour);

// Local time now as hour * 100 + minute.
int GetTimeHourMin();
// Local day of the month, 1..31.
int GetTodayDay();

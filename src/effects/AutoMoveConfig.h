// Timed movement: schedules of "./ini/AutoMoveEffect.ini" by which map
// objects show during a window of the day and move along an oval or a line
// meanwhile. Times come from the game clock (driven by the lunar-time
// message), the local clock, or none.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Types.h"

struct AutoMoveEntry {
    int bShow = 0;
    int nKind = 0;  // 1 oval, 2 line, 0 still
    int nStart = 0;
    int nEnd = 0;
    int nStartOffset = 0;
    int nEndOffset = 0;
    int nParam1 = 0, nParam2 = 0, nParam3 = 0, nParam4 = 0, nParam5 = 0, nParam6 = 0, nParam7 = 0;
};

struct AutoMoveSchedule {
    int nTimeType = 1;  // 1 game time, 2 local time, 3 server time, 4 relative seconds
    int nMoveTimes = 1;
    std::deque<AutoMoveEntry> deqEntry;
};

class CAutoMoveConfig {
public:
    enum { MARK_SUNRISE = 300000, MARK_SUNSET = 400000, DAY_SECONDS = 86400 };
    CAutoMoveConfig() = default;
    virtual ~CAutoMoveConfig() = default;

    // Reads the file; a missing file leaves no schedules.
    void Load(const char* pszFile = "./ini/AutoMoveEffect.ini");
    AutoMoveSchedule* Find(int idSchedule);
    // The lunar-time message: real seconds since the game day began and the
    // sunrise and sunset in real seconds (0 keeps the old value).
    void OnServerTime(int nPassed, int nSunrise, int nSunset);
    // The time of day as HHMMSS by the clock of a time type.
    int GetClock(int nTimeType);
    bool IsActive(int nNow, const AutoMoveEntry* pEntry);
    int IsShown(const AutoMoveSchedule* pSchedule);
    bool GetPosition(const AutoMoveSchedule* pSchedule, int x, int y, int* pX, int* pY);

    static int SecondsToClock(int s) { return s + (s % 3600 / 60) * 40 + (s / 3600) * 6400; }
    static int ClockToSeconds(int v) { return v % 100 + (v % 10000 / 100) * 60 + (v / 10000) * 3600; }
    // One entry line of the file.
    static AutoMoveEntry ParseEntry(const char* pszLine);
    int GetSunriseSecond() const { return m_nSunriseSecond; }
    int GetSunsetSecond() const { return m_nSunsetSecond; }

private:
    static void ParseBound(const std::string& strWord, bool bStart, int* pBound, int* pOffset);
    unsigned Resolve(int nBound, int nOffset) const;
    const AutoMoveEntry* FirstActive(const AutoMoveSchedule* pSchedule, int* pNow);

    std::map<int, std::unique_ptr<AutoMoveSchedule>> m_mapSchedule;
    int m_nPassedAtMsg = 0;
    int m_nSecondAtMsg = 0;
    int m_nSunriseSecond = 0x7FFFFFFF;
    int m_nSunsetSecond = 0;
    int m_nDayLength = 14400;
};

// The schedules, read on first use.
CAutoMoveConfig* GetTimeConfig();

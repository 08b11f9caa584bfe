// The game's own time of day: the calendar and the sunrise, sunset and day
// start ticks that the server announces, the map's tint through night, dawn,
// day and dusk, and the map's day and night sounds. A game day lasts 14,400
// real seconds.
#pragma once

#include "platform/core/Types.h"

class CLunarTime {
public:
    CLunarTime() { Init(); }
    virtual void Init();
    virtual void Reset() { Init(); }
    // FALSE for a null buffer; else the date text of the client data, cut to
    // fit with its terminator.
    virtual bool GetDateText(char* pszBuf, int nLen);
    virtual void SetTime(BYTE ucYear, BYTE ucMonth, BYTE ucDay, BYTE ucExtra, WORD usSunrise, WORD usSunset,
                         WORD usPassed);
    // Month and day as one number: December 25 is 1225.
    virtual int GetMonthDay();
    virtual BYTE GetYear() { return m_ucYear; }
    virtual BYTE GetMonth() { return m_ucMonth; }
    virtual BYTE GetDay() { return m_ucDay; }
    virtual BYTE GetExtra() { return m_ucExtra; }
    virtual I64 GetSunriseTick() { return m_i64SunriseTick; }
    virtual I64 GetSunsetTick() { return m_i64SunsetTick; }
    virtual I64 GetDayStartTick() { return m_i64DayStartTick; }
    // Before sunrise or from sunset on; true before any time is known.
    virtual bool IsNight();
    // The current map's tint is darker than 0xCC in red, green or blue.
    virtual bool IsMapDark();
    virtual void SetDebug(bool bDebug) { m_bDebug = bDebug ? 1 : 0; }
    virtual bool IsDebug() { return m_bDebug != 0; }
    // Set once the server gave the time.
    void SetTimeKnown(BOOL bKnown) { m_bTimeKnown = bKnown ? 1 : 0; }
    bool IsTimeKnown() const { return m_bTimeKnown != 0; }
    // The per-frame step: the sounds due and, while refreshing, the tint.
    virtual void CalculateCover();
    virtual void SetRefresh(bool bRefresh) { m_bRefresh = bRefresh ? 1 : 0; }
    virtual bool GetRefresh() { return m_bRefresh != 0; }
    virtual void SetCoverColor(DWORD dwColor) { m_dwCoverColor = dwColor; }
    virtual DWORD GetCoverColor() { return m_dwCoverColor; }
    virtual void AddTimeOffset(int nMs) { m_nTimeOffset += nMs; }
    virtual void SetPendingColor(DWORD dwColor) {
        m_dwPendingColor = dwColor;
        m_bPendingColor = 1;
    }
    virtual ~CLunarTime() = default;

    enum : DWORD { TRANSITION_MS = 90000, DAY_SOUND_MS = 60000, NIGHT_SOUND1_MS = 300000, NIGHT_SOUND2_MS = 3300000 };

private:
    void Step();
    // Clears the flag before the moment, plays the sound once after it.
    void SoundAt(I64 i64Moment, I64 i64Now, BYTE& bPlayed, const char* pszFile);

    BYTE m_bDebug;
    BYTE m_bTimeKnown = 0;
    BYTE m_bRefresh;
    BYTE m_ucYear;
    BYTE m_ucMonth;
    BYTE m_ucDay;
    BYTE m_ucExtra;
    I64 m_i64SunriseTick;
    I64 m_i64SunsetTick;
    I64 m_i64DayStartTick;
    DWORD m_dwCoverColor;
    int m_nTimeOffset;
    BYTE m_bPendingColor;
    DWORD m_dwPendingColor;
    BYTE m_bDaySoundPlayed;
    BYTE m_bNightSound1Played;
    BYTE m_bNightSound2Played;
    I64 m_i64LastDayStartTick;
};

CLunarTime* GetLunarTime();

// Appends "@@ " and the text (cut to 1023 characters, the line to 4095) with
// a line end to a log file of the client folder ("vt.log", "vtDay.log").
void AppendVtLog(const char* pszFile, const char* pszText);

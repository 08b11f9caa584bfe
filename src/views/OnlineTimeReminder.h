// The online-time reminder: the player's continuous play time as the server
// reports it, advanced by the client clock. It shows tips after one, two and
// three hours, derives a play-time level (0 normal, 1 from three hours, 2
// from five hours) and at levels 1 and 2 reminds every 30 or 15 minutes.
#pragma once

#include "platform/core/Types.h"

class COnlineTimeReminder {
public:
    enum : DWORD { MAX_SECONDS = 21600, LEVEL1_SECONDS = 10800, LEVEL2_SECONDS = 18000 };
    enum : DWORD { LEVEL1_PERIOD_MS = 1800000, LEVEL2_PERIOD_MS = 900000 };

    COnlineTimeReminder() { Reset(); }
    virtual ~COnlineTimeReminder() = default;

    virtual void SetEnabled(int bEnabled) { m_bEnabled = bEnabled; }
    virtual int IsEnabled() { return m_bEnabled; }
    virtual void SetOnlineTime(DWORD dwOnline, DWORD dwExtra);
    // The reported seconds plus the client seconds since, at most 21600.
    virtual DWORD GetOnlineSeconds();
    virtual DWORD GetExtraSeconds() { return m_nExtraSeconds; }
    virtual void Reset();
    virtual void Process();
    // 0 while off; else 2 from 18000 s, 1 from 10800 s (unless the report
    // already held 18000 s), otherwise 0.
    virtual int GetPlayTimeLevel();

    DWORD GetLastRemind() const { return m_dwLastRemind; }

private:
    struct HourTip {
        DWORD dwFrom;
        DWORD dwTo;
        DWORD idText;
        int bShown;
    };

    int m_nReportCount = 0;
    int m_bEnabled = 0;
    DWORD m_nReportedSeconds = 0;
    DWORD m_nExtraSeconds = 0;
    DWORD m_nReportTime = 0;
    DWORD m_dwLastRemind = 0;
    HourTip m_tip[3] = {};
    int m_nLevel = 0;
};

COnlineTimeReminder* GetOnlineTimeReminder();

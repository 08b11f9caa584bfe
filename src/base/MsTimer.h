// A millisecond interval timer on the process clock (timeGetTime).
#pragma once

#include "platform/core/Types.h"

class CMsTimer {
public:
    CMsTimer() = default;
    virtual ~CMsTimer() = default;

    // Starts the interval again from now; returns the start tick.
    virtual DWORD Restart();
    // TRUE once the interval has passed since the start (also across the
    // 32-bit wrap of the tick counter).
    virtual BOOL IsExpired();
    // Repeating periods: restarts from the moment the expiry was noticed.
    virtual bool RestartIfExpired();
    // Changes the interval; a stopped timer stays stopped.
    virtual void SetInterval(DWORD dwInterval);
    virtual void Start(DWORD dwInterval);
    // One-shot delays: stops once expired.
    virtual bool StopIfExpired();
    virtual void Stop();
    virtual bool IsRunning();
    DWORD GetStartTick() const { return m_dwStartTick; }

private:
    DWORD m_dwInterval = 0;
    DWORD m_dwStartTick = 0;
    // Kept apart from the start tick, so a start at tick 0 still runs.
    bool m_bRunning = false;
};

/*
 * Compares the time since a start tick with an interval whenever it is asked; nothing fires by
 * itself, and a stopped timer counts as not expired.
 */
#include "base/MsTimer.h"

#include "platform/core/Clock.h"

DWORD CMsTimer::Restart() {
    m_dwStartTick = timeGetTime();
    m_bRunning = true;
    return m_dwStartTick;
}

BOOL CMsTimer::IsExpired() {
    if (!IsRunning()) return FALSE;
    // Elapsed time in unsigned arithmetic stays right when the counter wraps.
    return (timeGetTime() - m_dwStartTick) >= m_dwInterval ? TRUE : FALSE;
}

bool CMsTimer::RestartIfExpired() {
    if (!IsExpired()) return false;
    Restart();
    return true;
}

void CMsTimer::SetInterval(DWORD dwInterval) { m_dwInterval = dwInterval; }

void CMsTimer::Start(DWORD dwInterval) {
    SetInterval(dwInterval);
    Restart();
}

bool CMsTimer::StopIfExpired() {
    if (!IsRunning() || !IsExpired()) return false;
    Stop();
    return true;
}

// Clears the interval as well, so a bare Restart afterwards gives a timer that expires at once.
void CMsTimer::Stop() {
    m_dwStartTick = 0;
    m_dwInterval = 0;
    m_bRunning = false;
}

bool CMsTimer::IsRunning() { return m_bRunning; }

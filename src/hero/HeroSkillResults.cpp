// The hero's side of skill results: the cast delay and the timers a
// confirmed magic starts.
#include "hero/Hero.h"
#include "platform/core/Clock.h"

void CHero::StartMagicDelay(DWORD dwDuration) {
    m_dwMagicDelayStart = timeGetTime();
    m_dwMagicDelay = dwDuration;
}

BOOL CHero::IsInMagicDelay() const {
    return m_dwMagicDelay != 0 && timeGetTime() - m_dwMagicDelayStart < m_dwMagicDelay;
}

void CHero::StartSortTimer(DWORD idType, DWORD dwSort) { m_sortTimer = CMagicTimer{idType, dwSort, timeGetTime()}; }

void CHero::StartFlagTimer(DWORD idType, DWORD dwUseFlags) {
    m_flagTimer = CMagicTimer{idType, dwUseFlags, timeGetTime()};
}

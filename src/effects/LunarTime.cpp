#include "effects/LunarTime.h"

#include "platform/core/Clock.h"

int CLunarTime::IsNight() {
    const DWORD now = timeGetTime();
    return now < m_dwFirst || now >= m_dwSecond ? 1 : 0;
}

CLunarTime* GetLunarTime() {
    static CLunarTime s_clock;
    return &s_clock;
}

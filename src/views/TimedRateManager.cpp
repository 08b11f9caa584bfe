/*
 * Compares the end tick with the running clock.
 */
#include "views/TimedRateManager.h"

#include "platform/core/Clock.h"

BOOL CTimedRateManager::IsActive() const {
    // The signed difference survives tick wrap: end 5 is 10 ahead of 0xFFFFFFFB.
    return m_nRate != 0 && static_cast<int>(m_dwEndTick - timeGetTime()) > 0 ? TRUE : FALSE;
}

CTimedRateManager* GetTimedRateManager() {
    static CTimedRateManager s_objManager;
    return &s_objManager;
}

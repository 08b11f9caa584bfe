// Helpers of the talk lines: the clock the server last set for them.
#pragma once

#include "platform/core/Types.h"

class CTalkHelper {
public:
    void SetClock(DWORD dwClock) { m_dwClock = dwClock; }
    DWORD GetClock() const { return m_dwClock; }

    // The card popup's timings (lifetime, delay, timer interval) and its
    // lifetime with three layout steps and a fifth value the popup leaves.
    // The popup's own defaults, kept as set.
    void GetPopupTimings(int* pnLifetime, int* pnDelay, int* pnInterval) const {
        *pnLifetime = m_anTiming[0];
        *pnDelay = m_anTiming[1];
        *pnInterval = m_anTiming[2];
    }
    void GetPopupSteps(int* pnLifetime, int* pnStep1, int* pnStep2, int* pnStep3, int* pnFifth) const {
        *pnLifetime = m_anStep[0];
        *pnStep1 = m_anStep[1];
        *pnStep2 = m_anStep[2];
        *pnStep3 = m_anStep[3];
        *pnFifth = m_anStep[4];
    }
    void SetPopupTimings(int nLifetime, int nDelay, int nInterval) {
        m_anTiming[0] = nLifetime;
        m_anTiming[1] = nDelay;
        m_anTiming[2] = nInterval;
    }
    void SetPopupSteps(int nLifetime, int nStep1, int nStep2, int nStep3, int nFifth) {
        m_anStep[0] = nLifetime;
        m_anStep[1] = nStep1;
        m_anStep[2] = nStep2;
        m_anStep[3] = nStep3;
        m_anStep[4] = nFifth;
    }

private:
    DWORD m_dwClock = 0;
    int m_anTiming[3] = {120000, 3, 3};
    int m_anStep[5] = {120000, 35, 35, 25, 0};
};

inline CTalkHelper* GetTalkHelper() {
    static CTalkHelper s_objHelper;
    return &s_objHelper;
}

// The lunar clock: a lunar day with two stored moments; before the first or
// from the second on it is night.
#pragma once

#include "platform/core/Types.h"

class CLunarTime {
public:
    // Back to the state before login.
    void Reset() {
        m_nState = 0;
        m_dwFirst = 0;
        m_dwSecond = 0xFFFFFFFF;
        m_nMapChanged = 0;
    }
    virtual ~CLunarTime() = default;
    virtual int IsNight();
    void SetMoments(DWORD dwFirst, DWORD dwSecond) {
        m_dwFirst = dwFirst;
        m_dwSecond = dwSecond;
    }
    // Set when the hero changed map since the lunar time was last shown.
    void SetMapChanged(int nChanged) { m_nMapChanged = nChanged; }
    int GetMapChanged() const { return m_nMapChanged; }

    // The state value the login screen sets to 0.
    void SetState(int nState) { m_nState = nState; }
    int GetState() const { return m_nState; }

private:
    int m_nState = 0;
    DWORD m_dwFirst = 0;
    DWORD m_dwSecond = 0xFFFFFFFF;
    int m_nMapChanged = 0;
};

CLunarTime* GetLunarTime();

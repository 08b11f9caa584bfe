// The online-time reminder: while active, its state halves (1) or stops (0)
// the gains of play.
#pragma once

#include "platform/core/Types.h"

class COnlineTimeReminder {
public:
    // Back to the state before login.
    void Reset() { *this = COnlineTimeReminder{}; }
    BOOL IsActive() const { return m_bActive; }
    // 0 no gain, 1 half gain.
    int GetState() const { return m_nState; }
    void Set(BOOL bActive, int nState) {
        m_bActive = bActive;
        m_nState = nState;
    }

private:
    BOOL m_bActive = FALSE;
    int m_nState = 2;
};

COnlineTimeReminder* GetOnlineTimeReminder();

// The light-direction window of the ascension and the crystal ball toggle.
// So far: the state the leave-ascension button asks and the toggle it runs.
#pragma once

#include "platform/core/Types.h"

class CDlgLightDirection {
public:
    // Non-zero while the light direction is being chosen.
    int QueryState() const { return m_nState; }
    int m_nState = 0;
};

class CDlgCrystalBallToggle {
public:
    void Toggle() { ++m_nToggles; }
    int m_nToggles = 0;
};

CDlgLightDirection& GetDlgLightDirection();
CDlgCrystalBallToggle& GetDlgCrystalBallToggle();

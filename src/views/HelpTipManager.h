// The help tips over the game screen. So far: the per-frame step.
#pragma once

class CHelpTipManager {
public:
    void Process() { ++m_nSteps; }
    int m_nSteps = 0;
};

CHelpTipManager& GetHelpTipManager();

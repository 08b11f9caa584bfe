// The help tips over the game screen. So far: the per-frame step.
#pragma once

class CHelpTipManager {
public:
    // The frame step of the help tips: counted.
    void Process() { ++m_nSteps; }
    int m_nSteps = 0;
};

CHelpTipManager& GetHelpTipManager();

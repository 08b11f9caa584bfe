// The help tips over the game screen. So far: the per-frame step.
#pragma once

class CHelpTipManager {
public:
    // Least form (counted): the help-tip window (CDlgHelpTips) fills it.
    void Process() { ++m_nSteps; }
    int m_nSteps = 0;
};

CHelpTipManager& GetHelpTipManager();

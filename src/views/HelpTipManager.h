// The help tips over the game screen: their per-frame step.
#pragma once

class CHelpTipManager {
public:
    // The interface pass's frame step; nothing more is asked of it.
    void Process() {}
};

CHelpTipManager& GetHelpTipManager();

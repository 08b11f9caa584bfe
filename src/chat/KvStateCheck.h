// Check boxes whose picture follows their state: CKvStateCheck swaps its
// background animation between an on and an off title; CKvFrameCheck picks
// its picture frame from the check value and its enabled state.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "platform/gui/JxButton.h"

class CKvStateCheck : public CKvCheck {
public:
    // Both names or nothing.
    void SetAnis(const char* pszOn, const char* pszOff);
    // A new state (any nonzero value is on) swaps the background.
    void SetState(int nState);
    int GetState() const { return m_nState; }
    int GetShownValue() const { return m_nShown; }

private:
    std::string m_strOn;
    std::string m_strOff;
    int m_nState = 0;
    int m_nShown = 0;
};

class CKvFrameCheck : public CJxCheck {
public:
    // While the adjust status is on and the window enabled: frame 1 or 0 by
    // the check, 5 or 4 while pressed.
    void AdjustFrame() override;
    // The check value's frame when enabling, the check value + 6 when disabling.
    BOOL EnableWindow(BOOL bEnable) override;
};

// The XP skill bar. So far: its visibility and the reset of every later game
// start.
#pragma once

#include "platform/core/Types.h"

class CDlgXpBar {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    // Hides the bar's current state and clears its field.
    void Reset() {
        m_nState = 0;
        ++m_nResets;
    }
    int m_nState = 0;
    int m_nResets = 0;

private:
    BOOL m_bVisible = FALSE;
};

CDlgXpBar& GetDlgXpBar();

// The skip-animation prompt of the scripted scenes. So far: its visibility
// and its show guard (cleared before the prompt shows, so that it stays drawn
// while the interface is hidden).
#pragma once

#include "platform/core/Types.h"

class CDlgSkipAnimation {
public:
    void ShowWindow(int nCmdShow) {
        m_bVisible = nCmdShow != 0;
        if (!m_bVisible) m_bShowGuard = TRUE;
    }
    BOOL IsWindowVisible() const { return m_bVisible; }
    void SetShowGuard(BOOL bGuard) { m_bShowGuard = bGuard; }
    BOOL GetShowGuard() const { return m_bShowGuard; }

private:
    BOOL m_bVisible = FALSE;
    BOOL m_bShowGuard = TRUE;
};

CDlgSkipAnimation& GetDlgSkipAnimation();

// The skip value of the scripted scenes (0 when a scene of the hero ends).
extern int g_nSkipAnimation;

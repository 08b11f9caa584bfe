// The light-effect window of a capture. So far: shown with the remaining
// time and hidden.
#pragma once

#include "platform/core/Types.h"

class CDlgLightEffect {
public:
    void ShowWithTime(DWORD dwRemaining) {
        m_dwRemaining = dwRemaining;
        m_bVisible = TRUE;
    }
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    DWORD GetRemaining() const { return m_dwRemaining; }

private:
    BOOL m_bVisible = FALSE;
    DWORD m_dwRemaining = 0;
};

CDlgLightEffect& GetDlgLightEffect();

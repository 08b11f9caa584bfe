// The main panel. So far: its mode, which the account login step sets to 0,
// and the camera slide it starts (a start request and the due time).
#pragma once

#include "platform/core/Types.h"

class CDlgMain {
public:
    CDlgMain() = default;
    virtual ~CDlgMain() = default;
    CDlgMain(const CDlgMain&) = delete;
    CDlgMain& operator=(const CDlgMain&) = delete;

    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }

    // The game frame takes half the screen height when the start flag is set
    // and slides while timeGetTime() is at or past the due time.
    BOOL m_bSlideStart = FALSE;
    DWORD m_dwSlideDueTime = 99999999;

private:
    int m_nMode = 0;
};

// The main window's main panel.
CDlgMain& GetDlgMain();

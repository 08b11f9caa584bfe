// The light-direction window of the ascension and the crystal ball toggle.
// So far: the state the leave-ascension button asks and the toggle it runs.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgLightDirection {
public:
    // Non-zero while the light direction is being chosen.
    int QueryState() const { return m_nState; }
    int m_nState = 0;
    // Its child window opened or closed.
    void ShowChildDlg(BOOL bShow) { m_bChildShown = bShow; }
    BOOL IsChildShown() const { return m_bChildShown; }
    BOOL m_bChildShown = FALSE;
};

class CDlgCrystalBallToggle : public CKvDialog {
public:
    enum { IDD = 1000 };
    CDlgCrystalBallToggle() : CKvDialog(IDD) {}
    void Toggle() { ShowWindow(IsWindowVisible() ? SW_HIDE : SW_SHOW); }
};

CDlgLightDirection& GetDlgLightDirection();
CDlgCrystalBallToggle& GetDlgCrystalBallToggle();

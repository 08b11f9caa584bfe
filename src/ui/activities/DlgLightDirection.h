// The map view window (dialog 1200): a framework popup that shows, through
// the 3D view, the map the invitation list loaded for an event and follows
// the role it names; opening it shows the crystal ball toggle, closing it
// lets the map go and hides the toggle. Its six buttons have no behaviour.
// Beside it the crystal ball toggle of the main interface.
#pragma once

#include "gui/Dlg3DViewBase.h"
#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgLightDirection : public CDlg3DViewBase {
public:
    enum { IDD = 1200 };
    CDlgLightDirection() : CDlg3DViewBase(IDD) {}

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The template's rectangle kept at initialisation, where the toggle puts the view.
    BOOL GetViewRect(RECT* pRect) override;

private:
    RECT m_rcTemplate{0, 0, 0, 0};
};

class CDlgCrystalBallToggle : public CKvDialog {
public:
    enum { IDD = 1000 };
    CDlgCrystalBallToggle() : CKvDialog(IDD) {}
    // Least form (shown or hidden as a whole): the beginner windows' crystal ball toggle fills it.
    void Toggle() { ShowWindow(IsWindowVisible() ? SW_HIDE : SW_SHOW); }
};

CDlgLightDirection& GetDlgLightDirection();
CDlgCrystalBallToggle& GetDlgCrystalBallToggle();

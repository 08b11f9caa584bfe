// The map view window (dialog 1200): a framework popup that shows, through
// the 3D view, the map the invitation list loaded for an event and follows
// the role it names; opening it shows the crystal ball toggle, closing it
// lets the map go and hides the toggle. Its six buttons have no behaviour.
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

CDlgLightDirection& GetDlgLightDirection();

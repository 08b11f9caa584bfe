// The map document window (dialog 1230): loads the map of a map document in
// the background, shows it through the model view zoomed in from far away
// for a moment, and closes by itself; the wheel ends the view early.
#pragma once

#include "gui/Dlg3DViewBase.h"
#include "role/RoleId.h"

class CDlgMapDocInfo : public CDlgModelViewBase {
public:
    enum { IDD = 1230, ZOOM_TIMER = 2999, ZOOM_TIMER_MS = 100, START_ZOOM = 32, ZOOM_STEP = 8, WHEEL_STEP = 32 };

    CDlgMapDocInfo() : CDlgModelViewBase(IDD) {}

    // Loads the document's map; its load opens the window (command 864).
    void Open(OBJID idDoc);
    // The cell the view opens on; without one, the middle of the map.
    void SetCellPos(int nCellX, int nCellY) {
        m_ptCell = POINT{nCellX, nCellY};
        m_bCellSet = TRUE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    // Zoomed out to the end: the view is over.
    void EnterMapMode() override;

private:
    void ApplyZoom();

    POINT m_ptCell{0, 0};
    BOOL m_bCellSet = FALSE;
};

CDlgMapDocInfo& GetDlgMapDocInfo();

/*
 * Runs a short zoom over a map loaded in the background. Open looks the document up and starts the
 * load, whose result MapDocLoaded passes on. Enabling and disabling the window are the view's
 * start and end: WM_ENABLE places the view and starts the timer, or stops it. Timer and wheel both
 * change m_nZoom and hand it to the map through ApplyZoom.
 */
#include "ui/system/DlgMapDocInfo.h"

#include "base/DebugLog.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "platform/data/ClientData.h"
#include "shell/MyShellDlg.h"

namespace {

// The loader thread's answer: the map's handle, and 1 as the sign of success.
void MapDocLoaded(CGameMap* pMap, int nHandle, uintptr_t dwCaller) {
    MapDocCallback(pMap ? 1 : 0, nHandle, pMap ? static_cast<int>(dwCaller) : 0);
}

}  // namespace

void CDlgMapDocInfo::Open(OBJID idDoc) {
    // Disabling a view that is still open stops its timer through WM_ENABLE before another map is
    // requested.
    if (GetSafeHwnd() && IsWindowEnabled()) EnableWindow(FALSE);
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::CMapDocTable* pTable = pData ? pData->QueryMapDocData() : nullptr;
    if (!pTable || !pTable->Find(idDoc)) {
        LogMsgText("@@ Get NULL by GetInfoByMapDoc(%d)", static_cast<int>(idDoc));
        return;
    }
    MapLoadRequest request;
    request.idDoc = idDoc;
    request.dwCaller = 1;
    request.callback = &MapDocLoaded;
    GetGameMapManager()->LoadMapAsync(request);
}

LRESULT CDlgMapDocInfo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        if (wParam) {
            m_nMode = MODE_SCENE;
            if (CGameMap* pMap = GetMap()) {
                // A view on the map's corner would show little of the map.
                POINT ptCell = m_ptCell;
                if (!m_bCellSet) {
                    int nWidth = 0, nHeight = 0;
                    pMap->GetMapSize(&nWidth, &nHeight);
                    // Without a set cell, a map of 200 by 100 cells is centred on cell (100, 50).
                    ptCell = POINT{nWidth / 2, nHeight / 2};
                }
                int x = 0, y = 0;
                pMap->Cell2World(ptCell.x, ptCell.y, &x, &y);
                m_ptViewCentre = POINT{x, y};
            }
            UpdateCamera();
            SetTimer(ZOOM_TIMER, ZOOM_TIMER_MS);
            m_nZoom = START_ZOOM;
            ApplyZoom();
        } else {
            KillTimer(ZOOM_TIMER);
        }
    }
    return CDlgModelViewBase::WindowProc(message, wParam, lParam);
}

// 32 grows by 8 a tick to 128, jumps to 256, and the tick after that closes.
void CDlgMapDocInfo::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != ZOOM_TIMER) {
        CDlgModelViewBase::OnTimer(nIDEvent);
        return;
    }
    // Timer steps of 8 and wheel steps of 32 keep the zoom a multiple of 8, which these equality
    // tests rely on; a value stepping past both would grow on without closing the view.
    if (m_nZoom == 128) {
        m_nZoom = NORMAL_ZOOM;
    } else if (m_nZoom == NORMAL_ZOOM) {
        EnableWindow(FALSE);
        m_nZoom = 128;
    } else {
        m_nZoom += ZOOM_STEP;
    }
    ApplyZoom();
}

BOOL CDlgMapDocInfo::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (m_nMode != MODE_SCENE) return CDlgModelViewBase::OnMouseWheel(nFlags, zDelta, pt);
    // A backward turn is swallowed. A forward one steps down by 32 while above 128, as from 160 to
    // 128, and otherwise ends the view, so during the opening growth one notch closes it.
    if (zDelta <= 0) return TRUE;
    if (m_nZoom >= 129) {
        m_nZoom -= WHEEL_STEP;
        ApplyZoom();
    } else {
        EnterMapMode();
    }
    return TRUE;
}

void CDlgMapDocInfo::EnterMapMode() { EnableWindow(FALSE); }

void CDlgMapDocInfo::ApplyZoom() {
    if (CGameMap* pMap = GetMap()) pMap->SetScale(m_nZoom, 0);
}

/*
 * Shows a live map inside a dialog. Enabling the window starts a timer whose ticks draw a frame
 * for the whole screen and flip the part given by GetViewRect into the window. m_ptViewCentre ties
 * the steps together: UpdateCamera sets it from the followed role and aims the map with it, and
 * GetViewRect places the rectangle around it. CDlgModelViewBase adds a second mode with a mini
 * map, and the mouse wheel moves between the two, carrying the centre across.
 */
#include "gui/Dlg3DViewBase.h"

#include <algorithm>

#include "base/PostCmd.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/WindowAttributes.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "views/FollowHelper.h"
#include "views/ScreenView.h"

namespace {

constexpr int kFollowModeView = 4;
constexpr int kFollowModeDefault = 1;
constexpr UINT kIdOk = 1, kIdCancel = 2;

CMySize Screen() { return CMyBitmap::GetScreenSize(); }

// A finished motion counts as not running, so it stops overwriting a centre that something else
// has moved since.
bool IsRunning(const CMotionValue& motion) {
    return motion.GetMode() != CMotionValue::MODE_STILL && !motion.IsFinished();
}

}  // namespace

// --- CDlg3DViewBase --------------------------------------------------------

CGameMap* CDlg3DViewBase::GetMap() const { return m_hMap ? GetGameMapManager()->GetMap(m_hMap) : nullptr; }

// Null without a map, a player set or a role id; UpdateCamera then leaves the last centre in
// place.
CPlayer* CDlg3DViewBase::GetFollowRole() const {
    CGameMap* pMap = GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && m_idFollowRole ? pSet->GetPlayer(m_idFollowRole, TRUE) : nullptr;
}

BOOL CDlg3DViewBase::OnInitDialog() {
    const BOOL bResult = CDlgFollowBase::OnInitDialog();
    RECT rc{0, 0, 0, 0};
    // The view takes the size of the dialog template; if that cannot be loaded the size stays as
    // it was.
    if (LoadTemplateRect(&rc)) SetViewSize(rc.right - rc.left, rc.bottom - rc.top);
    return bResult;
}

LRESULT CDlg3DViewBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Enabling and disabling act as start and stop: the timer runs and the follow helper is in
    // view mode just between the two.
    if (message == WM_ENABLE) {
        if (wParam) {
            SetTimer(VIEW_TIMER, VIEW_TIMER_MS);
            GetFollowHelper()->SetMode(kFollowModeView);
        } else {
            KillTimer(VIEW_TIMER);
            GetFollowHelper()->SetMode(kFollowModeDefault);
        }
    }
    // A stopped, hidden or closed view takes its last picture off the screen.
    if (((message == WM_ENABLE || message == WM_SHOWWINDOW) && !wParam) || message == WM_DESTROY)
        platform::gfx::ForgetWindowPart(GetSafeHwnd());
    // Enter and Escape reach a dialog as these two commands; they are swallowed here so that the
    // keys do not close the view.
    if (message == WM_COMMAND && (LOWORD(static_cast<DWORD>(wParam)) == kIdOk || LOWORD(static_cast<DWORD>(wParam)) == kIdCancel))
        return 1;
    return CDlgFollowBase::WindowProc(message, wParam, lParam);
}

void CDlg3DViewBase::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == VIEW_TIMER && GetMap()) {
        const int nLost = CMyBitmap::IfDeviceLost();
        // A result of 1 skips this frame, 2 draws if the device can be reset, and other values
        // draw straight away. A skipped frame is tried again at the next tick.
        if (nLost != 1 && (nLost != 2 || CMyBitmap::ResetDevice())) {
            CMyBitmap::Begin3D();
            CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
            RenderFrame();
            CMyBitmap::End3D();
            RECT rc{0, 0, 0, 0};
            if (GetViewRect(&rc)) CMyBitmap::Flip(&rc, nullptr, GetSafeHwnd());
        }
    }
    CDlgFollowBase::OnTimer(nIDEvent);
}

void CDlg3DViewBase::RenderFrame() {
    Render();
    ShowDialogBase();
}

// The camera is aimed after the map's Process and before its Show, so the picture uses the role's
// position of this frame. The player set comes last and works around m_ptFollow, which
// UpdateCamera has just refreshed.
void CDlg3DViewBase::Render() {
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    pMap->Process(0);
    UpdateCamera();
    pMap->Show(TRUE);
    g_objScreenView.Show();
    if (CGamePlayerSet* pSet = pMap->GetPlayerSet()) pSet->Process(m_ptFollow.x, m_ptFollow.y, FALSE);
}

void CDlg3DViewBase::UpdateCamera() {
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    if (CPlayer* pRole = GetFollowRole()) {
        CMyPos posCell{0, 0}, posWorld{0, 0};
        pRole->GetPos(posCell);
        pRole->GetCurPos(posWorld);
        m_ptFollow = POINT{posCell.x, posCell.y};
        m_ptViewCentre = POINT{posWorld.x, posWorld.y};
    }
    const CMySize screen = Screen();
    // The map wants the top left corner: a centre of (2000, 1500) on a screen of 1024 by 768 gives
    // (1488, 1116).
    pMap->SetViewPos(m_ptViewCentre.x - screen.iWidth / 2, m_ptViewCentre.y - screen.iHeight / 2);
}

// The distance from the main window's centre to the template's centre. A template from 100 to 500
// in a main window from 0 to 1024 gives 300 - 512 = -212 across. A rectangle that could not be
// read counts as zeros.
void CDlg3DViewBase::GetViewOffset(int& x, int& y) {
    RECT rcTemplate{0, 0, 0, 0}, rcMain{0, 0, 0, 0};
    LoadTemplateRect(&rcTemplate);
    const HWND hMain = g_hwnd;
    if (hMain) ::GetWindowRect(hMain, &rcMain);
    x = (rcTemplate.left + rcTemplate.right) / 2 - (rcMain.left + rcMain.right) / 2;
    y = (rcTemplate.top + rcTemplate.bottom) / 2 - (rcMain.top + rcMain.bottom) / 2;
}

BOOL CDlg3DViewBase::GetViewRect(RECT* pRect) {
    CGameMap* pMap = GetMap();
    if (!pMap || !pRect) return FALSE;
    int x = 0, y = 0, dx = 0, dy = 0;
    pMap->World2Screen(m_ptViewCentre.x, m_ptViewCentre.y, &x, &y);
    GetViewOffset(dx, dy);
    x += dx;
    y += dy;
    const CMySize screen = Screen();
    // Kept inside the screen with its full size.
    const int nLeft = std::max(0, std::min(x - m_nViewWidth / 2, screen.iWidth - m_nViewWidth));
    // A centre at y 700 with a view 300 high on a screen of 768 would start at 550 and is pulled
    // back to 468. A view taller than the screen starts at 0 and runs past the bottom.
    const int nTop = std::max(0, std::min(y - m_nViewHeight / 2, screen.iHeight - m_nViewHeight));
    *pRect = RECT{nLeft, nTop, nLeft + m_nViewWidth, nTop + m_nViewHeight};
    return TRUE;
}

void CDlg3DViewBase::ScreenToView(POINT& pt) {
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    const CMySize screen = Screen();
    // The zoom is applied to the distance from the screen centre, so the centre itself stays where
    // it is.
    int x = pt.x - screen.iWidth / 2, y = pt.y - screen.iHeight / 2;
    pMap->ZoomPoint(&x, &y);
    pt = POINT{x + screen.iWidth / 2, y + screen.iHeight / 2};
}

void CDlg3DViewBase::SetViewCentre(POINT ptScreen) {
    if (!GetMap()) return;
    ScreenToView(ptScreen);
    m_ptViewCentre = ptScreen;
}

// --- CDlgModelViewBase -----------------------------------------------------

LRESULT CDlgModelViewBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A view that is disabled goes back to the mini map and the normal zoom, so it starts there
    // when enabled again.
    if (message == WM_ENABLE && !wParam) {
        m_nZoom = NORMAL_ZOOM;
        m_nMode = MODE_MAP;
    }
    return CDlg3DViewBase::WindowProc(message, wParam, lParam);
}

// In scene mode turning up lowers the zoom by 32 and turning down does nothing. From 256 the steps
// are 224, 192, 160 and 128; the next turn finds 128 below 129 and changes to the mini map. There,
// turning down raises the mini map's zoom by 0.5 until SetZoom answers 2, which leads to the
// scene.
BOOL CDlgModelViewBase::OnMouseWheel(UINT, short zDelta, CPoint) {
    if (m_nMode == MODE_SCENE) {
        if (zDelta <= 0) return TRUE;
        if (m_nZoom < 129) {
            EnterMapMode();
            return TRUE;
        }
        m_nZoom -= 32;
        if (CGameMap* pMap = GetMap()) pMap->SetScale(m_nZoom, 0);
        return TRUE;
    }
    if (zDelta > 0) {
        m_objMiniMap.SetZoom(m_objMiniMap.m_fZoom - 0.5f);
    } else if (m_objMiniMap.SetZoom(m_objMiniMap.m_fZoom + 0.5f) == 2) {
        EnterSceneMode();
    }
    return TRUE;
}

// The mode changes even when the centre cannot be converted; the mini map then keeps its former
// centre. EnterSceneMode works the same way in the other direction.
void CDlgModelViewBase::EnterMapMode() {
    m_nMode = MODE_MAP;
    int x = 0, y = 0;
    if (m_objMiniMap.WorldToPicture(m_ptViewCentre.x, m_ptViewCentre.y, &x, &y)) m_objMiniMap.SetCenter(x, y);
}

void CDlgModelViewBase::EnterSceneMode() {
    m_nMode = MODE_SCENE;
    CMyPos centre{0, 0};
    m_objMiniMap.GetCenter(&centre);
    int x = 0, y = 0;
    if (m_objMiniMap.MapToView(centre.x, centre.y, &x, &y)) m_ptViewCentre = POINT{x, y};
}

void CDlgModelViewBase::RenderFrame() {
    // Motions 0 and 1 move the scene's centre, 2 and 3 that of the mini map. Both coordinates are
    // taken while either motion of a pair runs. In scene mode a followed role still wins, because
    // UpdateCamera sets the centre again.
    if (IsRunning(m_motion[0]) || IsRunning(m_motion[1]))
        m_ptViewCentre = POINT{static_cast<int>(m_motion[0].GetValue()), static_cast<int>(m_motion[1].GetValue())};
    if (IsRunning(m_motion[2]) || IsRunning(m_motion[3]))
        m_objMiniMap.SetCenter(static_cast<int>(m_motion[2].GetValue()), static_cast<int>(m_motion[3].GetValue()));
    if (m_nMode == MODE_SCENE) {
        // Render calls this again after the map's Process; the call here sets the view position
        // before that Process runs.
        UpdateCamera();
        Render();
    } else {
        m_objMiniMap.Show();
    }
    ShowDialogBase();
}

BOOL CDlgModelViewBase::GetViewRect(RECT* pRect) {
    // The scene is placed around its centre, while the mini map sits at the dialog's draw position
    // and is not limited to the screen.
    if (m_nMode == MODE_SCENE) return CDlg3DViewBase::GetViewRect(pRect);
    if (!pRect) return FALSE;
    const POINT pos = GetDrawPos();
    *pRect = RECT{pos.x, pos.y, pos.x + m_nViewWidth, pos.y + m_nViewHeight};
    return TRUE;
}

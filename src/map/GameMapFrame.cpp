// The map's frame: Process and Show run every layer and sub-manager, the
// camera follows its focus with edge scrolling and limits, and the screen
// effects (shake, zoom pulse, colour flash) take their steps.
#include <cstdlib>

#include "base/CrashGuard.h"
#include "base/SharedHelpers.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapLayer.h"
#include "map/SceneLayer.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Game3DEffect.h"
#include "role/MapObj.h"

namespace {

// Shifts of 16, 8 and 0 pick the red, green and blue bytes of a 0xAARRGGBB colour.
int FrameColorChannel(DWORD dwColor, int nShift) { return static_cast<int>((dwColor >> nShift) & 0xFF); }

bool FrameIsDistantType(int nType) { return nType == 17 || nType == 18 || nType == 11 || nType == 21; }

}  // namespace

// A temporary colour whose duration is 0 does not time out here; any other ends once its duration
// has passed since its start.
void CGameMap::Process(int /*nParam*/) {
    DEBUG_TRY
    if (m_bTempARGB && m_dwTempDuration != 0 && timeGetTime() - m_dwTempStart > m_dwTempDuration)
        m_bTempARGB = FALSE;
    m_objMapItemMgr.Process();
    m_objMagicEffectList.Process();
    m_objTerrainEffectMgr.Process();
    m_objWeather.Process();
    m_objPlacement.UpdateConflicts();
    for (size_t i = 0; i < m_dequeLayer.size(); ++i) {
        if (MapLayer* pLayer = m_dequeLayer[i])
            pLayer->Process(0);
    }
    const CMySize screen = GetScreenSize();
    const int nScale = GetScale();
    // Scale 128 is one to one: a 1024 wide screen at scale 256 views 512 units, at scale 64 it
    // views 2048. The division needs a scale other than 0.
    m_sizeView = CMySize{screen.iWidth * 128 / nScale, screen.iHeight * 128 / nScale};
    DEBUG_CATCH("CGameMap::Process")
}

// Layers are drawn in deque order under a camera of the scaled view size. The result is the region
// set's when that is shown, otherwise 0.
int CGameMap::Show(BOOL bShowItemName) {
    SetShowItemName(bShowItemName);
    CMyBitmap::GameCameraBuild(m_sizeView);
    CMyPos v{0, 0};
    GetViewPosInBg(&v);
    for (size_t i = 0; i < m_dequeLayer.size(); ++i) {
        MapLayer* pLayer = m_dequeLayer[i];
        if (!pLayer)
            continue;
        if (pLayer->GetType() == LAYER_SCENE)
            static_cast<CSceneLayer*>(pLayer)->SetShowGrid(m_bSceneFlag);
        pLayer->Show(v.x, v.y);
    }
    ShowRegionTitle();
    // The map's own weather goes first; the region's weather is shown when the map has none.
    if (!m_objWeather.IsEmpty())
        m_objWeather.Show();
    else
        ShowRegionWeather();
    ShowBrume();
    CMyBitmap::ClearBuffer(1, 0, 0);
    // The layers used the scaled view size; from here on the camera is built for the plain screen
    // size.
    CMyBitmap::GameCameraBuild(GetScreenSize());
    ShowPosDebug();
    if (m_bShowCell)
        ShowCell(1, 1, 1, 1);
    if (m_bShowRegionSet)
        return m_objRegionSet.Show(this);
    return 0;
}

// The order matters: edge scrolling changes the offset, the offset is limited, the effects take
// their step, and then focus plus offset gives the view. A shake comes after the offset's limits,
// so with bClamp it is ClampViewPos that bounds the final position.
void CGameMap::UpdateView(CMyPos posFocus, BOOL bEdgeScroll, BOOL bClamp) {
    const CMySize screen = GetScreenSize();
    const int W = screen.iWidth, H = screen.iHeight;
    if (bEdgeScroll) {
        int mx = 0, my = 0;
        GetMousePos(&mx, &my);
        // The scroll grows towards the edge, per call: at my = 0 it is -6, at 119 it is 119 / 20 -
        // 6 = -1, at 120 it is 0. The bottom band is measured from H - 50, so its last row, H - 1,
        // gives 6 + 2 = 8.
        if (my <= 120)
            m_posScroll.y += my / 20 - 6;
        if (my >= H - 170)
            m_posScroll.y += 6 - (H - 50 - my) / 20;
        if (mx <= 120)
            m_posScroll.x += mx / 20 - 6;
        if (mx >= W - 120)
            m_posScroll.x += 6 - (W - mx) / 20;
    }
    if (bClamp) {
        const int s = GetScale();
        // The limits shrink as the scale grows: at 128 the offset stays within 356 sideways and
        // -172 to 192 vertically, at 256 within 178 and -86 to 96.
        if (m_posScroll.x > 45568 / s)
            m_posScroll.x = 45568 / s;
        if (m_posScroll.x < -(45568 / s))
            m_posScroll.x = -(45568 / s);
        if (m_posScroll.y > 24576 / s)
            m_posScroll.y = 24576 / s;
        if (m_posScroll.y < -(22016 / s))
            m_posScroll.y = -(22016 / s);
    }
    StepShake();
    StepZoomPulse();
    StepFlash();
    CMyPos view{posFocus.x + m_posScroll.x, posFocus.y + m_posScroll.y};
    if (bClamp)
        ClampViewPos(&view);
    m_posView = view;
    SetCamera(view);
}

void CGameMap::SetCamera(CMyPos posView) {
    const CMySize screen = GetScreenSize();
    int ox = 0, oy = 0;
    GetBgOrigin(&ox, &oy);
    // A view position equal to the background's origin puts the camera at half the screen's width
    // and height; any other shifts it by the difference.
    CMyBitmap::GameCameraSet(static_cast<float>(screen.iWidth * 0.5 + (posView.x - ox)),
                             static_cast<float>(screen.iHeight * 0.5 + (posView.y - oy)), -1000.0f, 3);
}

void CGameMap::Shake() {
    m_shake.dwStart = timeGetTime();
    m_shake.dwStep = 50;
    m_shake.nCount = 30;
    m_shake.nAmplitude = 8;
    m_shake.bActive = TRUE;
}

void CGameMap::StepShake() {
    if (!m_shake.bActive)
        return;
    // With steps of 50 ms and a count of 30 the shake ends at n = 31, that is 1550 ms after its
    // start.
    const DWORD n = (timeGetTime() - m_shake.dwStart) / m_shake.dwStep;
    if (n > static_cast<DWORD>(m_shake.nCount)) {
        m_shake.bActive = FALSE;
        // Moves are added to the scroll on each call, however many fall into one step, so they
        // need not cancel out. Zeroing the offset ends the shake centred on the focus, and drops
        // any edge scrolling too.
        m_posScroll = CMyPos{0, 0};
        return;
    }
    switch (n % 4) {
    case 0: m_posScroll.x -= m_shake.nAmplitude; break;
    case 1: m_posScroll.x += m_shake.nAmplitude; break;
    case 2: m_posScroll.y -= m_shake.nAmplitude; break;
    default: m_posScroll.y += m_shake.nAmplitude; break;
    }
}

void CGameMap::ZoomPulse() {
    // A pulse restarted while running keeps the first saved scale; saving again would take a scale
    // from mid-pulse as the one to restore.
    if (!m_zoomPulse.bActive)
        m_zoomPulse.nSavedScale = GetScale();
    m_zoomPulse.dwPeriod = 150;
    m_zoomPulse.nCount = 30;
    m_zoomPulse.dwStart = timeGetTime();
    m_zoomPulse.nAmplitude = 64;
    m_zoomPulse.bActive = TRUE;
}

void CGameMap::StepZoomPulse() {
    if (!m_zoomPulse.bActive)
        return;
    const DWORD t = timeGetTime() - m_zoomPulse.dwStart;
    const DWORD n = t / m_zoomPulse.dwPeriod;
    if (n > static_cast<DWORD>(m_zoomPulse.nCount)) {
        m_zoomPulse.bActive = FALSE;
        SetScale(m_zoomPulse.nSavedScale, 0);
        return;
    }
    const int nPhase = static_cast<int>(t % m_zoomPulse.dwPeriod);
    const int nStep = m_zoomPulse.nAmplitude * nPhase / static_cast<int>(m_zoomPulse.dwPeriod);
    // Even periods rise from 128 to nearly 192, odd ones fall back. At t = 75 the step is 64 * 75
    // / 150 = 32, giving 160; at t = 225 the phase is 75 again and 128 + 64 - 32 is also 160.
    m_nScale = n % 2 == 0 ? 128 + nStep : 128 + m_zoomPulse.nAmplitude - nStep;
}

void CGameMap::FlashColor() {
    // As with the zoom pulse, a restart must not save a half-faded colour over the real one.
    if (!m_flash.bActive)
        m_flash.dwSaved = m_dwARGB;
    for (int i = 0; i < 3; ++i) {
        m_flash.nFrom[i] = FrameColorChannel(m_flash.dwSaved, 16 - 8 * i);
        m_flash.nTo[i] = 34;
    }
    m_flash.dwFadeIn = m_flash.dwHold = m_flash.dwFadeOut = 2000;
    m_flash.dwStart = timeGetTime();
    m_flash.bActive = TRUE;
}

void CGameMap::StepFlash() {
    if (!m_flash.bActive)
        return;
    const DWORD t = timeGetTime() - m_flash.dwStart;
    const DWORD dwIn = m_flash.dwFadeIn, dwHold = m_flash.dwHold, dwOut = m_flash.dwFadeOut;
    if (t > dwIn + dwHold + dwOut) {
        m_flash.bActive = FALSE;
        m_dwARGB = m_flash.dwSaved;
        return;
    }
    int c[3];
    for (int i = 0; i < 3; ++i) {
        const int a = m_flash.nFrom[i], b = m_flash.nTo[i];
        // The times are cast to int because b - a is usually negative and would wrap in unsigned
        // arithmetic. From 255 to 34, t = 1000 of 2000 gives 255 - 110 = 145.
        if (t < dwIn)
            c[i] = a + (b - a) * static_cast<int>(t) / static_cast<int>(dwIn);
        else if (t < dwIn + dwHold)
            c[i] = b;
        else
            c[i] = b - (b - a) * static_cast<int>(t - dwIn - dwHold) / static_cast<int>(dwOut);
    }
    const DWORD dwColor = 0xFF000000 | static_cast<DWORD>(c[0] & 0xFF) << 16 | static_cast<DWORD>(c[1] & 0xFF) << 8 |
                          static_cast<DWORD>(c[2] & 0xFF);
    // The mask lets the saved colour's alpha through unchanged; with a saved 0xFFFFFFFF it alters
    // nothing.
    m_dwARGB = dwColor & m_flash.dwSaved;
}

// Points 0 and 1 are the left and right of the upper row, 2 and 3 lie one screen height further in
// y. FollowQuad relies on this order.
void CGameMap::PlaceQuad(CMyPos* pQuad, int nLeft, int nRight) {
    const CMySize screen = GetScreenSize();
    int wx = 0, wy = 0;
    Screen2World(nLeft, screen.iHeight - 100, &wx, &wy);
    World2Bg(wx, wy, &pQuad[0].x, &pQuad[0].y);
    Screen2World(nRight, screen.iHeight - 100, &wx, &wy);
    World2Bg(wx, wy, &pQuad[1].x, &pQuad[1].y);
    pQuad[2] = CMyPos{pQuad[0].x, pQuad[0].y + screen.iHeight};
    pQuad[3] = CMyPos{pQuad[1].x, pQuad[1].y + screen.iHeight};
}

// Keeps the four points around the screen as the view moves.
void CGameMap::FollowQuad(CMyPos* pQuad) {
    const CMySize screen = GetScreenSize();
    const int W = screen.iWidth, H = screen.iHeight;
    CMyPos c{0, 0};
    Screen2Bg(W / 2, H - 100, &c.x, &c.y);
    int hx = 0, hy = 0;
    // hx is 1 when the left column is more than a screen width from the centre, 2 for the right, 3
    // for both; hy is 4, 5 or 6 likewise for the rows.
    const bool bLeftFar = std::abs(c.x - pQuad[0].x) > W, bRightFar = std::abs(c.x - pQuad[1].x) > W;
    if (bLeftFar)
        hx = bRightFar ? 3 : 1;
    else if (bRightFar)
        hx = 2;
    const bool bTopFar = std::abs(c.y - pQuad[0].y) > H, bBottomFar = std::abs(c.y - pQuad[2].y) > H;
    if (bTopFar)
        hy = bBottomFar ? 6 : 4;
    else if (bBottomFar)
        hy = 5;
    // With both columns or both rows out of reach, as after a jump, there is no near one to build
    // on, so all four points are placed anew.
    if (hx == 3 || hy == 6) {
        PlaceQuad(pQuad, -20, W + 20);
        return;
    }
    if (hx == 1) {
        // The far column leaps over the near one: with W = 1000, columns at 0 and 1000 and the
        // centre at 1500, the left one moves to 2000. If that side is still too far, it goes to
        // the other. Both its points get the same x, so the quad stays a rectangle.
        pQuad[0].x = pQuad[1].x + W;
        if (std::abs(c.x - pQuad[0].x) > W)
            pQuad[0].x = pQuad[1].x - W;
        pQuad[2].x = pQuad[0].x;
    } else if (hx == 2) {
        pQuad[1].x = pQuad[0].x + W;
        if (std::abs(c.x - pQuad[1].x) > W)
            pQuad[1].x = pQuad[0].x - W;
        pQuad[3].x = pQuad[1].x;
    }
    if (hy == 4) {
        pQuad[0].y = pQuad[2].y + H;
        if (std::abs(c.y - pQuad[0].y) > H)
            pQuad[0].y = pQuad[2].y - H;
        pQuad[1].y = pQuad[0].y;
    } else if (hy == 5) {
        pQuad[2].y = pQuad[0].y + H;
        if (std::abs(c.y - pQuad[2].y) > H)
            pQuad[2].y = pQuad[0].y - H;
        pQuad[3].y = pQuad[2].y;
    }
}

void CGameMap::ShowBrume() {
    static bool s_bBrumePlaced = false;  // shared by every map
    if (!m_bBrume || !m_pBrume)
        return;
    CMyBitmap::ClearBuffer(1, 0, 0);
    if (!s_bBrumePlaced) {
        s_bBrumePlaced = true;
        PlaceQuad(m_quadBrume, 0, GetScreenSize().iWidth);
        m_pBrume->Add("brume", 1);
        m_pBrume->Add("brume", 1);
    }
    FollowQuad(m_quadBrume);
    // The effect is processed once per frame, then shown at all four points.
    m_pBrume->Process();
    for (const CMyPos& pos : m_quadBrume)
        m_pBrume->Show(pos.x, pos.y, -1);
}

// The hero's cells come with the hero; until then there is nothing to show.
void CGameMap::ShowPosDebug() {}

void CGameMap::ClearDistantObjects(CMyPos posCell) {
    m_objTerrainObjMgr.DropFar(posCell);
    m_objMapItemMgr.DropFar(posCell);
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    if (!pLayer)
        return;
    // Counting down keeps a deletion from shifting the objects still to be visited.
    for (int i = pLayer->GetObjAmount() - 1; i >= 0; --i) {
        CMapObj* pObj = pLayer->GetObjByIndex(i);
        if (!pObj || !FrameIsDistantType(pObj->GetObjType()))
            continue;
        CMyPos pos{0, 0};
        pObj->GetPos(&pos);
        if (IsOutOfRange(posCell, pos))
            pLayer->DelObj(pObj, TRUE);
    }
}

/*
 * Moves the map view once per Process call according to a mode number. Modes 0 to 3 hold the view,
 * place it at the observed position, follow a role or pan to a cell; 6 shakes it and 7 changes the
 * map scale. The setters only store parameters and choose the mode, apart from an immediate
 * MoveTo, and the matching step method does the work on later frames. Shake and zoom fall back to
 * mode 1 when they finish, and IsSettled tells callers when a pan, shake or zoom is over.
 */
#include "views/CameraController.h"

#include <cmath>
#include <cstdlib>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "views/ScriptStreamMgr.h"

namespace {

constexpr int kNormalScale = 256;
constexpr int kMaxScale = 384;
constexpr OBJID kFirstScriptRole = 4200000000u;
constexpr OBJID kLastScriptRole = 4200009999u;
// The follow step moves the view at most this many times in one frame, so a
// clamped view that can never reach its target still ends the frame.
constexpr int kMaxFollowRepeats = 64;

// One axis of the follow step: larger moves the further the target is.
int FollowMove(int d, int a, const int (&limits)[6], const int (&factors)[6]) {
    const int m = std::abs(d);
    int nMove = 0;
    for (int i = 0; i < 6 && nMove == 0; ++i)
        if (m > limits[i]) nMove = factors[i] * a;
    if (nMove == 0) nMove = m >= a ? a : m;
    return d < 0 ? -nMove : nMove;
}

int EvenDown(int n) { return n & ~1; }

// A missing text, or one that reads as 0, falls back to 128, half the normal scale.
int LowestScale() {
    IGameDataSet* pData = GameDataSetQuery();
    const char* pszText = pData ? pData->GetStr(290502) : nullptr;
    const int n = pszText ? std::atoi(pszText) : 0;
    return n != 0 ? n : 128;
}

// The map's view update: no edge scrolling, clamped or not.
void SetView(CMyPos pos, BOOL bClamp) { GetGameMap()->UpdateView(pos, FALSE, bClamp); }

CMyPos ViewPos() {
    CMyPos pos{0, 0};
    GetGameMap()->GetViewPos(&pos);
    return pos;
}

}  // namespace

void CCameraController::Reset() {
    m_nMode = 1;
    m_idRole = 0;
    m_posPanTarget = CMyPos{0, 0};
    m_posFollowOffset = CMyPos{0, 0};
    m_nZoomSpeed = 0;
    m_fZoomAmount = 0.0f;
    m_nZoomDir = 2;
    // The map scale is touched only if a zoom was started, which spares the terrain layer a
    // needless update.
    if (m_bZoomed) {
        GetGameMap()->SetScale(kNormalScale, 0);
        GetGameMap()->ProcessTerrainLayer();
        m_bZoomed = FALSE;
    }
    m_dwShakeDuration = 0;
    m_nShakePeriod = 0;
    m_nShakeAmplitude = 0;
    m_nShakeFrame = 0;
    m_dwShakeStart = 0;
    m_nShakeAxis = 3;
}

void CCameraController::SetMode(int nMode) {
    // Modes 6 and 7 are refused here because they need the values that Shake and Zoom store.
    if (nMode >= 0 && nMode <= 4) m_nMode = nMode;
}

void CCameraController::FollowRole(OBJID idRole) {
    // Id 0 stands for the hero, so following the hero's own id is stored that way.
    m_idRole = idRole == g_objHero.GetID() ? 0 : idRole;
    m_nMode = 2;
}

void CCameraController::MoveTo(CMyPos posCell, int nStep) {
    CMyPos target{0, 0};
    GetGameMap()->Cell2World(posCell.x, posCell.y, &target.x, &target.y);
    // The view position is the screen's top left corner, so half a screen is taken off to centre
    // the cell.
    target.x -= kHalfScreenX;
    target.y -= kHalfScreenY;
    if (nStep == 0) {
        // The clamped landing is the target: a pan that cannot move would
        // never settle and would hold its script for good.
        SetView(target, TRUE);
        target = ViewPos();
    }
    m_nPanStep = nStep;
    m_posPanTarget = target;
    m_nMode = 3;
}

void CCameraController::Shake(int nAmplitude, DWORD dwDuration, int nPeriod, int nAxis) {
    m_nShakeAmplitude = nAmplitude;
    m_dwShakeDuration = dwDuration;
    m_nShakePeriod = nPeriod;
    m_nShakeAxis = nAxis;
    m_dwShakeStart = timeGetTime();
    m_nShakeFrame = 0;
    m_nMode = 6;
    // Every shake frame is offset from this saved position, so the offsets do not add up and the
    // end can restore it.
    m_posShakeBase = ViewPos();
}

void CCameraController::Zoom(int nSpeed, float fAmount, int nDirection) {
    m_nZoomSpeed = nSpeed;
    m_fZoomAmount = fAmount;
    m_nZoomDir = nDirection;
    m_bZoomed = TRUE;
    m_nMode = 7;
}

BOOL CCameraController::IsSettled() const {
    // A pan to (0, 0) counts as settled at once.
    if (m_nMode == 3 && (m_posPanTarget.x != 0 || m_posPanTarget.y != 0)) {
        const CMyPos view = ViewPos();
        return view.x - m_posFollowOffset.x == m_posPanTarget.x && view.y - m_posFollowOffset.y == m_posPanTarget.y;
    }
    return m_nMode != 6 && m_nMode != 7;
}

// Null means that the mode follows nobody or that the role cannot be found. Ids from 4200000000 to
// 4200009999 are looked up among the script's roles, others in the map's player set.
CPlayer* CCameraController::GetFollowedRole() const {
    if (m_nMode != 1 && m_nMode != 2) return nullptr;
    if (m_idRole == 0) return &g_objHero;
    if (m_idRole >= kFirstScriptRole && m_idRole <= kLastScriptRole)
        return GetScriptStreamMgr()->FindScriptRole(m_idRole);
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    return pSet ? pSet->GetPlayer(m_idRole, FALSE) : nullptr;
}

void CCameraController::Process(CMyPos posObserved) {
    switch (m_nMode) {
    case 0: break;
    case 2: FollowStep(posObserved); break;
    case 3: PanStep(); break;
    case 6: ShakeStep(); break;
    case 7: ZoomStep(); break;
    default: SetView(posObserved, TRUE); break;
    }
}

void CCameraController::FollowStep(CMyPos posObserved) {
    CPlayer* pRole = GetFollowedRole();
    if (!pRole) {
        // When the followed role is gone the mode becomes 0, so the view stays where it is.
        m_nMode = 0;
        return;
    }
    // The base step is 4, or 8 for a running role, and 16 during one of the listed motions, which
    // takes precedence over running.
    int a = 4;
    for (int nMotion : {38, 49, 154, 232, 254, 273, 274})
        if (pRole->IsStatusEqual(nMotion)) a = 16;
    if (a == 4 && pRole->IsRunning()) a = 8;
    // The observed position already suits the hero; another role's own position must first be
    // shifted by half a screen.
    CMyPos target = posObserved;
    if (pRole != &g_objHero) {
        pRole->GetCurPos(&target);
        target.x -= kHalfScreenX;
        target.y -= kHalfScreenY;
    }
    target.x += m_posFollowOffset.x;
    target.y += m_posFollowOffset.y;
    static const int kLimitsX[6] = {400, 300, 250, 160, 80, 1 << 30};
    static const int kFactorsX[6] = {8, 6, 4, 3, 2, 0};
    static const int kLimitsY[6] = {300, 250, 220, 180, 60, 1 << 30};
    static const int kFactorsY[6] = {8, 6, 5, 3, 2, 0};
    int nScale = GetGameMap()->GetScale();
    // The scale is a divisor below, so it must be positive.
    if (nScale <= 0) nScale = kNormalScale;
    for (int i = 0; i < kMaxFollowRepeats; ++i) {
        CMyPos view = ViewPos();
        const int dx = target.x - view.x, dy = target.y - view.y;
        if (dx == 0 && dy == 0) break;
        view.x += FollowMove(dx, a, kLimitsX, kFactorsX);
        view.y += FollowMove(dy, a, kLimitsY, kFactorsY);
        SetView(view, TRUE);
        // The step repeats while the distance before the move was still large: 256 across and 192
        // down at scale 256. With a = 4, a target 300 away across is approached by 16 four times,
        // from 300 to 236, within a single frame.
        if (std::abs(dx) < 65536 / nScale && std::abs(dy) < 49152 / nScale) break;
    }
}

void CCameraController::PanStep() {
    CMyPos view = ViewPos();
    // Each axis moves by the pan step and stops exactly on its target, which the equality test in
    // IsSettled relies on.
    auto step = [this](int& v, int t) {
        if (v < t) v = v + m_nPanStep > t ? t : v + m_nPanStep;
        else if (v > t) v = v - m_nPanStep < t ? t : v - m_nPanStep;
    };
    step(view.x, m_posPanTarget.x);
    step(view.y, m_posPanTarget.y);
    // The view is not clamped here, so a stepped pan can reach a target beyond the map's edge and
    // settle.
    SetView(view, FALSE);
}

void CCameraController::ShakeStep() {
    // Tested first because the period divides the frame number below.
    if (m_nShakeAxis == 3 || m_nShakePeriod == 0) {
        m_nMode = 1;
        m_nShakeFrame = 0;
        return;
    }
    const DWORD dwNow = timeGetTime();
    if (dwNow > m_dwShakeStart + m_dwShakeDuration) {
        SetView(m_posShakeBase, FALSE);
        m_dwShakeDuration = 0;
        m_nShakePeriod = 0;
        m_nShakeAmplitude = 0;
        m_nShakeFrame = 0;
        m_dwShakeStart = 0;
        m_nMode = 1;
        m_nShakeAxis = 3;
        return;
    }
    // The period is counted in frames, while the duration is in milliseconds. With period 8 and
    // amplitude 10, frame 1 gives sin(45 degrees) * 10 = 7.07, cut to 7.
    int e = static_cast<int>(std::sin(m_nShakeFrame * 6.2831855 / m_nShakePeriod) * m_nShakeAmplitude);
    if (std::abs(e) > std::abs(m_nShakeAmplitude)) e = 0;
    ++m_nShakeFrame;
    CMyPos pos = m_posShakeBase;
    // Axis 1 shakes sideways and 2 up and down; 0 picks one of them each frame by whether the
    // clock reads even or odd.
    const bool bHorizontal = m_nShakeAxis == 1 || (m_nShakeAxis == 0 && (dwNow & 1) == 0);
    const bool bVertical = m_nShakeAxis == 2 || (m_nShakeAxis == 0 && (dwNow & 1) != 0);
    if (!bHorizontal && !bVertical) return;
    if (bHorizontal) pos.x += e;
    if (bVertical) pos.y += e;
    SetView(pos, FALSE);
}

void CCameraController::ZoomStep() {
    CGameMap* pMap = GetGameMap();
    if (m_nZoomDir == 2) {
        pMap->SetScale(kNormalScale, 0);
        pMap->ProcessTerrainLayer();
        m_bZoomed = FALSE;
        m_nMode = 1;
        return;
    }
    // The map's own scale, without the view zoom the player chose.
    int nCurrent = pMap->GetBaseScale();
    int nTarget = kNormalScale;
    // The speed is a percentage of the normal scale per frame: 5 gives 12.8, cut to 12.
    const int nStep = static_cast<int>(m_nZoomSpeed * 0.01 * kNormalScale);
    if (m_nZoomDir == 0) {
        nTarget = static_cast<int>((1.0 + m_fZoomAmount) * kNormalScale);
        // A step may pass the target for one frame, and the next frame snaps back to it. Speed 5
        // and amount 0.25 aim at 320: from 256 the scale goes 268, 280, 292, 304, 316, 328 and
        // then 320.
        if (nCurrent > nTarget) nCurrent = EvenDown(nTarget);
        else if (nCurrent < nTarget) nCurrent += nStep;
    } else if (m_nZoomDir == 1) {
        nTarget = static_cast<int>((1.0 - m_fZoomAmount) * kNormalScale);
        if (nCurrent < nTarget) nCurrent = EvenDown(nTarget);
        else if (nCurrent > nTarget) nCurrent -= nStep;
    } else {
        nCurrent = kNormalScale;
    }
    const int nLowest = LowestScale();
    // Target and current scale pass through the same rounding and limits, so they can become equal
    // and end the zoom. An amount of 2.0 asks for 768, but both stop at 384.
    auto bound = [nLowest](int n) {
        n = EvenDown(n);
        if (n > kMaxScale) n = kMaxScale;
        if (n < nLowest) n = nLowest;
        return n;
    };
    nTarget = bound(nTarget);
    nCurrent = bound(nCurrent);
    // A speed of 0 jumps straight to the target, since the step would be 0.
    const int nApplied = m_nZoomSpeed == 0 ? nTarget : nCurrent;
    pMap->SetScale(nApplied, 0);
    pMap->ProcessTerrainLayer();
    if (nApplied == nTarget) {
        // The zoomed flag stays set, so that Reset still knows to restore the normal scale.
        m_nMode = 1;
        m_nZoomSpeed = 0;
        m_fZoomAmount = 0.0f;
        m_nZoomDir = 2;
    }
}

CCameraController* GetCameraController() {
    static CCameraController s_objCamera;
    return &s_objCamera;
}

// The battle map's free camera: nine values that move from a start to a
// target over a time, rebuilt every frame into the game camera, turned by
// dragging and zoomed by the wheel.
#include <cmath>
#include <cstdlib>

#include "map/3DBattleMap.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/MyBitmap.h"

namespace {

// Limits in radians for the pitch, which run from about a quarter turn below zero to just above
// it.
constexpr float kCameraPitchMax = 0.001f;
constexpr float kCameraPitchMin = -1.570795f;
// An orbit step is accepted only if the eye's new Y ends strictly below this value.
constexpr float kCameraOrbitFloor = -340.0f;

// Views the camera as an array of nine floats from fEyeX on. The struct has to stay nine floats in
// a row, and the loops that count to 9 must change with it.
float* CameraValues(BattleCamera& c) { return &c.fEyeX; }
const float* CameraValues(const BattleCamera& c) { return &c.fEyeX; }

}  // namespace

// The comparison is exact, with no tolerance. UpdateCamera can rely on it because it finishes a
// move by copying the target instead of computing it.
bool BattleCamera::operator==(const BattleCamera& o) const {
    const float* a = CameraValues(*this);
    const float* b = CameraValues(o);
    for (int i = 0; i < 9; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

void C3DBattleMap::ResetCamera() {
    m_camCurrent = BattleCamera{0.0f, -10.0f, -1600.0f, 0.0f, -10.0f, 0.0f, -0.33f, -5.18f, 0.0f};
    m_camTarget = m_camCurrent;
}

// The start is not set here; it is whatever UpdateCamera or SyncCamera stored last. With dwMs 0
// the UpdateCamera call below lands on the target at once.
void C3DBattleMap::SetCameraTarget(const BattleCamera& camera, DWORD dwMs) {
    m_camTarget = camera;
    m_dwCameraDuration = dwMs;
    m_dwCameraBegin = timeGetTime();
    UpdateCamera();
}

void C3DBattleMap::UpdateCamera() {
    // Unsigned subtraction stays right when the millisecond clock wraps: begin 0xFFFFFFF0 and now
    // 0x10 give 32 ms.
    const DWORD dwElapsed = timeGetTime() - m_dwCameraBegin;
    if (m_camCurrent == m_camTarget) {
        // While the camera rests, the start follows it, so the next move begins where the camera
        // stands.
        m_camStart = m_camCurrent;
        return;
    }
    // This also catches a duration of 0, which would otherwise divide by zero below.
    if (dwElapsed >= m_dwCameraDuration) {
        m_camCurrent = m_camStart = m_camTarget;
        return;
    }
    const float t = static_cast<float>(dwElapsed) / static_cast<float>(m_dwCameraDuration);
    float* pCur = CameraValues(m_camCurrent);
    const float* pStart = CameraValues(m_camStart);
    const float* pTarget = CameraValues(m_camTarget);
    // Plain linear steps: from 100 to 300 over 1000 ms, 250 ms gives 150. Angles are treated the
    // same way, so a yaw does not look for the shorter way round.
    for (int i = 0; i < 9; ++i) pCur[i] = pStart[i] + (pTarget[i] - pStart[i]) * t;
}

// Only the eye is turned, about the world origin by X, then Y, then Z; the look point is passed on
// unturned. The stored camera keeps the unturned eye.
void C3DBattleMap::BuildCamera() {
    D3DXMATRIX mX, mY, mZ, m;
    D3DXMatrixRotationX(&mX, m_camCurrent.fPitch);
    D3DXMatrixRotationY(&mY, m_camCurrent.fYaw);
    D3DXMatrixRotationZ(&mZ, m_camCurrent.fRoll);
    D3DXMatrixMultiply(&m, &mX, &mY);
    D3DXMatrixMultiply(&m, &m, &mZ);
    const D3DXVECTOR3 eye{m_camCurrent.fEyeX, m_camCurrent.fEyeY, m_camCurrent.fEyeZ};
    D3DXVECTOR3 eyeTurned;
    D3DXVec3TransformCoord(&eyeTurned, &eye, &m);
    CMyBitmap::GameCameraSet(eyeTurned.x, eyeTurned.y, eyeTurned.z, 1);
    CMyBitmap::GameCameraSet(m_camCurrent.fLookX, m_camCurrent.fLookY, m_camCurrent.fLookZ, 2);
    CMyBitmap::GameCameraBuild();
    IRoleDataEx* pData = RoleDataQueryEx();
    if (pData && pData->QueryInfo92() != 0 && pData->QueryInfo94() != 0)
        CMyBitmap::GameCameraBuild(CMySize{m_nViewWidth, m_nViewHeight});
}

// UpdateCamera moves the current camera towards the target, so code that writes only the current
// camera needs this call or its change is overwritten.
void C3DBattleMap::SyncCamera() { m_camStart = m_camTarget = m_camCurrent; }

// Only the sign of nDelta counts: above zero widens the view by 5%, zero or less narrows it by
// 10%. Either the viewport or the eye changes, not both.
void C3DBattleMap::ZoomCamera(int nDelta) {
    IRoleDataEx* pData = RoleDataQueryEx();
    const platform::data::CBattleCameraInput* pInput = pData ? pData->QueryInfo81() : nullptr;
    if (!pInput) return;
    BattleCamera& c = m_camCurrent;
    const D3DXVECTOR3 d{c.fEyeX - c.fLookX, c.fEyeY - c.fLookY, c.fEyeZ - c.fLookZ};
    const D3DXVECTOR3 eye{c.fEyeX, c.fEyeY, c.fEyeZ};
    const float fDist = D3DXVec3Length(&eye);
    const bool bViewport = pData->QueryInfo92() != 0;
    const int nScreenW = CMyBitmap::GetScreenWidth(), nScreenH = CMyBitmap::GetScreenHeight();
    auto moveEye = [&c](const D3DXVECTOR3& dv, float f) {
        c.fEyeX = c.fLookX + dv.x * f;
        c.fEyeY = c.fLookY + dv.y * f;
        c.fEyeZ = c.fLookZ + dv.z * f;
    };
    if (nDelta > 0) {
        if (bViewport) {
            m_nViewWidth = static_cast<int>(m_nViewWidth * 1.05f);
            m_nViewHeight = static_cast<int>(m_nViewHeight * 1.05f);
            // If one side passes the limit both are set, which restores the screen's proportions.
            // On a 1024x768 screen, the width goes 2048, 2150, 2257, 2369, 2487, and the fifth
            // step is held at 2560x1920.
            if (m_nViewWidth > 2.5 * nScreenW || m_nViewHeight > 2.5 * nScreenH) {
                m_nViewWidth = static_cast<int>(2.5 * nScreenW);
                m_nViewHeight = static_cast<int>(2.5 * nScreenH);
            }
            SyncCamera();
        } else if (fDist < pInput->fMaxDist) {
            moveEye(d, 1.05f);
            SyncCamera();
        }
        return;
    }
    if (bViewport) {
        m_nViewWidth = static_cast<int>(m_nViewWidth * 0.9f);
        m_nViewHeight = static_cast<int>(m_nViewHeight * 0.9f);
        if (m_nViewWidth < nScreenW || m_nViewHeight < nScreenH) {
            m_nViewWidth = nScreenW;
            m_nViewHeight = nScreenH;
        }
        SyncCamera();
    } else if (fDist >= pInput->fMinDist) {
        moveEye(d, 0.9f);
        SyncCamera();
    }
}

void C3DBattleMap::RotateCamera(float fPitchStep, float fYawStep, float fRollStep) {
    BattleCamera& c = m_camCurrent;
    // Steps are compared in whole hundredths, so a pitch step of 0.009 counts as 0 and starts no
    // orbit. On a tie only yaw and roll are applied.
    const bool bOrbit = std::abs(static_cast<int>(fPitchStep * 100)) > std::abs(static_cast<int>(fYawStep * 100));
    float fNewEyeY = c.fEyeY, h = 0.0f, g = 0.0f;
    if (bOrbit) {
        h = std::sqrt((c.fEyeX - c.fLookX) * (c.fEyeX - c.fLookX) + (c.fEyeZ - c.fLookZ) * (c.fEyeZ - c.fLookZ));
        const float dy = c.fEyeY - c.fLookY;
        const float r = std::sqrt(dy * dy + h * h);
        // An eye on the look point has no radius to divide by; the negated test refuses NaN as
        // well.
        if (!(r > 0.0f)) return;
        const float theta = std::asin(dy / r) + fPitchStep;
        fNewEyeY = c.fLookY + r * std::sin(theta);
        // Nothing has been written yet, so a refused step leaves the camera untouched, yaw
        // included. From the ResetCamera position the radius is 1600: a step of -0.3 gives Y about
        // -483 and passes, -0.1 gives about -170 and is refused.
        if (!(fNewEyeY < kCameraOrbitFloor)) return;
        g = r * std::cos(theta);
    }
    c.fYaw += fYawStep;
    c.fRoll += fRollStep;
    if (c.fPitch > kCameraPitchMax) c.fPitch = kCameraPitchMax;
    if (c.fPitch < kCameraPitchMin) c.fPitch = kCameraPitchMin;
    if (bOrbit) {
        c.fEyeY = fNewEyeY;
        // With the eye straight above or below the look point there is no horizontal direction to
        // scale, so X and Z stay.
        if (h > 0.0f) {
            c.fEyeX = c.fLookX + g * (c.fEyeX - c.fLookX) / h;
            c.fEyeZ = c.fLookZ + g * (c.fEyeZ - c.fLookZ) / h;
        }
    }
    SyncCamera();
}

void C3DBattleMap::LoadCameraRecord() {
    IRoleDataEx* pData = RoleDataQueryEx();
    const platform::data::CBattleCameraInfo* pInfo = pData ? pData->QueryInfo77() : nullptr;
    if (!pInfo) return;
    m_camCurrent = BattleCamera{pInfo->fEyeX,  pInfo->fEyeY,  pInfo->fEyeZ, pInfo->fLookX, pInfo->fLookY,
                                pInfo->fLookZ, pInfo->fPitch, pInfo->fYaw,  pInfo->fRoll};
}

void C3DBattleMap::ResetCameraPath() {
    m_nViewWidth = CMyBitmap::GetScreenWidth() * 2;
    m_nViewHeight = CMyBitmap::GetScreenHeight() * 2;
}

void ZoomBattleCamera(int nDelta) {
    IRoleDataEx* pData = RoleDataQueryEx();
    const platform::data::CBattleCameraInput* pInput = pData ? pData->QueryInfo81() : nullptr;
    // ZoomCamera does not test nZoom itself. The record is checked first, so a disabled wheel does
    // not create the battle map.
    if (pInput && pInput->nZoom != 0)
        if (C3DBattleMap* pMap = GetBattleMap()) pMap->ZoomCamera(nDelta);
}

void TurnBattleCamera(float fPitchStep, float fYawStep) {
    IRoleDataEx* pData = RoleDataQueryEx();
    const platform::data::CBattleCameraInput* pInput = pData ? pData->QueryInfo81() : nullptr;
    if (pInput && pInput->nRotate != 0)
        if (C3DBattleMap* pMap = GetBattleMap()) pMap->RotateCamera(fPitchStep, fYawStep, 0.0f);
}

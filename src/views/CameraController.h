// Where the view of the current map stands each frame: on the observed
// position, following a role, panning to a cell, shaking or zooming.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "platform/gfx/MyPos.h"

class CPlayer;

class CCameraController {
public:
    // The offset between a view position and the world point it centres.
    static constexpr int kHalfScreenX = 512;
    static constexpr int kHalfScreenY = 384;

    CCameraController() = default;
    virtual ~CCameraController() = default;
    virtual void Reset();

    // Modes 0 to 4 only.
    void SetMode(int nMode);
    void FollowRole(OBJID idRole);
    void SetFollowOffset(CMyPos posOffset) { m_posFollowOffset = posOffset; }
    void MoveTo(CMyPos posCell, int nStep);
    void Shake(int nAmplitude, DWORD dwDuration, int nPeriod, int nAxis);
    void Zoom(int nSpeed, float fAmount, int nDirection);
    BOOL IsSettled() const;
    CPlayer* GetFollowedRole() const;
    void Process(CMyPos posObserved);

    int GetMode() const { return m_nMode; }
    CMyPos GetPanTarget() const { return m_posPanTarget; }
    BOOL IsZoomed() const { return m_bZoomed; }

private:
    void FollowStep(CMyPos posObserved);
    void PanStep();
    void ShakeStep();
    void ZoomStep();

    int m_nMode = 1;
    OBJID m_idRole = 0;
    CMyPos m_posPanTarget{0, 0};
    int m_nPanStep = 4;
    CMyPos m_posFollowOffset{0, 0};
    int m_nShakeAxis = 3;
    int m_nShakePeriod = 0;
    DWORD m_dwShakeDuration = 0;
    int m_nShakeAmplitude = 0;
    CMyPos m_posShakeBase{0, 0};
    int m_nShakeFrame = 0;
    DWORD m_dwShakeStart = 0;
    int m_nZoomDir = 2;
    float m_fZoomAmount = 0.0f;
    int m_nZoomSpeed = 0;
    BOOL m_bZoomed = FALSE;
};

CCameraController* GetCameraController();

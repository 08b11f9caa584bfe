// The visible side of a player's flight on a flying mount or a cloud: the
// target height, the rise and land commands, the flight effects, and for the
// hero a view that zooms out while it climbs (the hero resized to keep its
// size on screen) and back in while it lands.
#pragma once

#include "platform/core/Types.h"

class CPlayer;

class CRideFlySword {
public:
    CRideFlySword() = default;
    virtual ~CRideFlySword() = default;
    CRideFlySword(const CRideFlySword&) = delete;
    CRideFlySword& operator=(const CRideFlySword&) = delete;

    void SetRole(CPlayer* pRole) { m_pRole = pRole; }
    CPlayer* GetRole() const { return m_pRole; }
    // Idle, without restoring the view.
    void Reset();
    void StartFly(BYTE ucMode);
    // A flying role switches between climbing (mode not 0) and coming down.
    void ChangeFly(BYTE ucMode);
    void StopFly();
    void StartCloudFly();
    void StopCloudFly();
    // The hero's zoom step of every frame.
    void Process();
    void SetRising(bool b) { m_bRising = b; }
    void SetFalling(bool b) { m_bFalling = b; }

    bool IsFlying() const { return m_bFlying; }
    bool IsRising() const { return m_bRising; }
    bool IsFalling() const { return m_bFalling; }
    BYTE GetMode() const { return m_ucMode; }
    int GetSavedZoom() const { return m_nSavedZoom; }
    int GetSavedSize() const { return m_nSavedSize; }

    // The flight height of text 220187 (50 when 0 or missing), or of text
    // 220188 (5) for mode 0.
    static int GetFlyHeight(BYTE ucMode);

private:
    bool IsHero() const;
    void SaveView();
    void ApplyZoom(double r);
    const char* FlyEffect(int nIndex) const;

    bool m_bFlying = false;
    bool m_bRising = false;
    bool m_bFalling = false;
    BYTE m_ucMode = 0;
    int m_nSavedZoom = 0;
    int m_nSavedSize = 0;
    CPlayer* m_pRole = nullptr;
};

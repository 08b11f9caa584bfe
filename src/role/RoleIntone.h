// A role's intone: the chant before a magic, started with the magic's type
// and level, whether the role has an attack-motion override and whether it
// rides; stopped with 0 or 1.
#pragma once

#include "platform/core/Types.h"

class CRoleIntone {
public:
    void Start(DWORD idMagicType, DWORD dwLevel, BOOL bOverride, BOOL bRide) {
        m_bRunning = TRUE;
        m_idMagicType = idMagicType;
        m_dwLevel = dwLevel;
        m_bOverride = bOverride;
        m_bRide = bRide;
    }
    void Stop(int nMode) {
        m_bRunning = FALSE;
        m_nStopMode = nMode;
    }
    BOOL IsRunning() const { return m_bRunning; }
    DWORD GetMagicType() const { return m_idMagicType; }
    DWORD GetLevel() const { return m_dwLevel; }
    BOOL HasOverride() const { return m_bOverride; }
    BOOL IsRiding() const { return m_bRide; }
    int GetStopMode() const { return m_nStopMode; }

private:
    BOOL m_bRunning = FALSE;
    DWORD m_idMagicType = 0;
    DWORD m_dwLevel = 0;
    BOOL m_bOverride = FALSE;
    BOOL m_bRide = FALSE;
    int m_nStopMode = -1;
};

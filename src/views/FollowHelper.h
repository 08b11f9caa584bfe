// The timer-driven follow object: keeps the view on a followed role until reset.
#pragma once

#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

class CFollowHelper {
public:
    void Start(OBJID idRole) { m_idRole = idRole; }
    OBJID GetRole() const { return m_idRole; }
    BOOL IsRunning() const { return m_idRole != 0; }
    // Stops what it runs.
    void Reset() { m_idRole = 0; }
    // Modes 0 to 4 (4: held by an open 3D view, 1: default); others are ignored.
    void SetMode(int nMode) {
        if (nMode >= 0 && nMode <= 4) m_nMode = nMode;
    }
    int GetMode() const { return m_nMode; }
    // The hero's cell after a map switch.
    void SetHeroCell(CMyPos pos) { m_posHero = pos; }
    CMyPos GetHeroCell() const { return m_posHero; }

private:
    OBJID m_idRole = 0;
    CMyPos m_posHero{0, 0};
    int m_nMode = 1;
};

inline CFollowHelper* GetFollowHelper() {
    static CFollowHelper s_objHelper;
    return &s_objHelper;
}

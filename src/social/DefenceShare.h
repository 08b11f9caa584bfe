// The defence share of the hero's team: while active the team shares its
// defence; stopping it shows the two drop effects on the hero.
#pragma once

#include "platform/core/Types.h"

class CDefenceShare {
public:
    void Start() { m_bActive = TRUE; }
    // When active: "defencedown" and "mdefencedown" on the hero, then the
    // share ends; nothing when inactive.
    void Stop();
    BOOL IsActive() const { return m_bActive; }

private:
    BOOL m_bActive = FALSE;
};

CDefenceShare* GetDefenceShare();

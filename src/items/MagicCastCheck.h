// The checks a magic goes through before the hero casts it: the target
// place, the target role, the hero itself, magic 7015, the map type and the
// battle level, in that order; each reads one mask of the magic's record.
#pragma once

#include "hero/MagicData.h"
#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CPlayer;

class CMagicCastCheck {
public:
    CMagicCastCheck();
    virtual ~CMagicCastCheck() = default;

    // 0 when the tables hold no such magic. Fixes the target cell: the
    // mouse cell for a ground-targeted magic, else the target's or the hero's.
    int SetMagic(DWORD idMagicType, DWORD dwLevel);
    // 1 when the magic may be cast; bQuiet 0 makes a refusal by the target
    // checks post command 4303 with the magic type.
    int CheckCastable(BOOL bShowMsg, BOOL bQuiet);

    int CheckMapPlace(BOOL bShowMsg);
    int CheckTarget(BOOL bShowMsg);
    int CheckSelf(BOOL bShowMsg);
    int CheckMagic7015(BOOL bShowMsg);
    int CheckMapType(BOOL bShowMsg);
    int CheckBattleLevel(BOOL bShowMsg);

    const MagicTypeRecord& GetMagic() const { return m_infoMagic; }
    CMyPos GetTargetPos() const { return m_posTarget; }

private:
    // The hero's current target in the scene, or null.
    static CPlayer* FindTarget();

    MagicTypeRecord m_infoMagic;
    CMyPos m_posMouse{0, 0};
    CMyPos m_posTarget{0, 0};
};

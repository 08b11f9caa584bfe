// The visible side of one use of a skill: an effect from a source role to
// its targets, with the damage each target takes when it lands. The map's
// skill-effect list owns every effect and steps it each frame until it
// reports it has finished.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CMagicEffect {
public:
    struct Target {
        OBJID idTarget;
        int nDamage;
        int nPosX;
        int nPosY;
        int nDir;
    };

    CMagicEffect() = default;
    virtual ~CMagicEffect() = default;
    CMagicEffect(const CMagicEffect&) = delete;
    CMagicEffect& operator=(const CMagicEffect&) = delete;

    // An effect from the source to the target of a magic type (or a kind
    // value) and level, in a kind and an index of a series; null when the
    // source id is 0.
    static CMagicEffect* CreateNew(OBJID idSource, OBJID idTarget, DWORD idType, DWORD dwLevel, int nKind,
                                   int nIndex);
    // An arrow from the source to the target carrying the value, leaving
    // after the delay; null when the source id is 0.
    static CMagicEffect* CreateArrow(OBJID idSource, OBJID idTarget, DWORD dwValue, DWORD dwDelay);

    // A target and what it takes (at most MAX_TARGETS are kept).
    enum { MAX_TARGETS = 32 };
    void AddTarget(OBJID idTarget, int nDamage, int nPosX, int nPosY, int nDir);

    // One frame; nonzero once the effect has finished. Until the skill
    // effects are built an effect has nothing to play and finishes at once.
    int Process() { return 1; }

    OBJID GetSource() const { return m_idSource; }
    OBJID GetTargetId() const { return m_idTarget; }
    DWORD GetType() const { return m_idType; }
    DWORD GetLevel() const { return m_dwLevel; }
    int GetKind() const { return m_nKind; }
    int GetIndex() const { return m_nIndex; }
    DWORD GetDelay() const { return m_dwDelay; }
    const std::vector<Target>& GetTargets() const { return m_vecTarget; }

private:
    OBJID m_idSource = 0;
    OBJID m_idTarget = 0;
    DWORD m_idType = 0;
    DWORD m_dwLevel = 0;
    int m_nKind = 0;
    int m_nIndex = 0;
    DWORD m_dwDelay = 0;
    std::vector<Target> m_vecTarget;
};

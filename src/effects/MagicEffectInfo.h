// A short-lived holder of what one skill result shows: the magic-type record
// of (type, level, table) and the magic's row of the skill-effect table. The
// presentation values the skill results read are named here, each after the
// record column that carries it.
#pragma once

#include "hero/MagicData.h"
#include "platform/core/Types.h"

namespace platform::data {
struct CSkillEffectInfo;
}

class CMagicEffectInfo {
public:
    CMagicEffectInfo();
    virtual ~CMagicEffectInfo() = default;

    // Looks (type, key) up in the skill-effect table, then fills the record
    // from the person table (the creature table for a non-zero table set);
    // nonzero when the record exists.
    int Query(int idType, int nLevel, int nKey, int nTableSet);

    BOOL IsHarmTypeOne() const { return m_record.dwKind == 1; }
    BOOL IsType7048() const { return m_record.idMagicType == 7048; }
    BOOL IsEffectKind11() const { return GetEffectKind() == 11; }
    // Use kind 1 with an effect kind other than 11: the caster leaves an
    // after-image that casts in its place.
    BOOL IsShadowSummon() const { return GetUseKind() == 1 && !IsEffectKind11(); }
    // The row's copy value, or the default without a row.
    int GetEntryValue(int nDefault) const;
    // The row's rate (copies a second, at least 1), or 0 without a row.
    int GetRate() const;
    const platform::data::CSkillEffectInfo* GetEntry() const { return m_pEffectEntry; }

    const MagicTypeRecord& GetRecord() const { return m_record; }
    DWORD GetSort() const { return m_record.dwSort; }
    DWORD GetDelay() const { return m_record.dwDelay; }
    DWORD GetSenderAction() const { return m_record.dwSenderAction; }
    // The harm flag marks a fight.
    DWORD GetAttackMark() const { return m_record.dwOffensive; }
    // Column 34: the kind of the effect the result creates.
    DWORD GetEffectKind() const { return m_record.dwClickSort; }
    // Column 17, the second behaviour code: 1 shadow summon, 3 a timed use.
    DWORD GetUseKind() const { return m_record.dwSubSort; }
    // A split shot fires level + 2 arrows.
    DWORD GetExtraShots() const { return m_record.dwLevel; }
    // Column 36: non-zero for the status magics.
    DWORD GetStatusMagic() const { return m_record.dwColumn36; }
    // Column 53: the map effect a sort 147 or 245 shows at its role.
    const char* GetScreenEffect() const { return m_record.szColumn53; }

private:
    MagicTypeRecord m_record;
    const platform::data::CSkillEffectInfo* m_pEffectEntry = nullptr;
};

// A magic (skill) that a role knows at one level: a copy of its type record
// and the values that change while playing.
#pragma once

#include "hero/MagicData.h"
#include "hero/Skill.h"
#include "role/RoleId.h"
#include "platform/core/Types.h"

class CMagic : public ISkill {
public:
    CMagic() = default;
    explicit CMagic(const MagicTypeRecord& info) : m_infoMagicType(info) {}

    DWORD GetType() const override { return m_infoMagicType.idMagicType; }
    DWORD TestTargetFlags(DWORD dwMask) const override { return dwMask & m_infoMagicType.dwTargetFlags; }
    DWORD GetOffensive() const override { return m_infoMagicType.dwOffensive; }
    DWORD GetSort() const override { return m_infoMagicType.dwSort; }
    BOOL IsLifeSkill() const override { return FALSE; }
    BOOL IsSort(DWORD dwSort) const override { return m_infoMagicType.dwSort == dwSort; }
    DWORD GetLevel() const override { return m_infoMagicType.dwLevel; }
    // The experience from this level to the next (0 at the top level).
    DWORD GetLevelExp() const { return m_infoMagicType.dwNeedExp; }
    // The experience gained toward the next level and the scale it is
    // counted on, the level's own experience.
    DWORD GetGuideValue() const { return m_dwExp; }
    DWORD GetExpScale() const { return GetLevelExp(); }

    // The person record of (type, level) and the experience; 0 when unknown.
    int Init(DWORD idType, DWORD dwLevel, DWORD dwExp);
    const char* GetName() const { return m_infoMagicType.szName; }
    const char* GetDescription() const { return m_infoMagicType.szDescription; }
    DWORD GetColumn59() const { return m_infoMagicType.dwColumn59; }
    DWORD TestUseFlags(DWORD dwMask) const { return dwMask & m_infoMagicType.dwUseFlags; }
    // Use flag 8 marks a passive skill; XP kind 1 an XP skill, 3 one of the second XP list.
    BOOL IsPassive() const { return TestUseFlags(8) != 0; }
    DWORD GetXpKind() const { return m_infoMagicType.dwKind; }
    // A skill the player puts on a key: neither passive nor an XP skill.
    BOOL IsKeyable() const { return !IsPassive() && GetXpKind() != 1; }
    // The timed lock's length, read as 16 bits.
    void SetLockTime(DWORD dwTime) { m_dwLockTime = dwTime; }
    WORD GetLockTime() const { return static_cast<WORD>(m_dwLockTime); }
    BOOL IsSort19() const { return m_infoMagicType.dwSort == 19; }
    BOOL IsMountSort(BOOL bSort76) const { return m_infoMagicType.dwSort == (bSort76 ? 76u : 75u); }
    // Greyed out for the use interval; a hero magic then by the hero's state.
    // 1 when the enabled state changed.
    int ProcessEnable();
    int UpdateEnabled();

    BOOL m_bEnabled = TRUE;
    DWORD m_dwLockBegin = 0;
    DWORD m_dwLockTime = 0;
    DWORD m_dwExp = 0;
    OBJID m_idOwner = 0;
    MagicTypeRecord m_infoMagicType{};
    DWORD m_dwLastUseTime = 0;
};

// A magic of a known (type, level) with its experience, or null.
CMagic* CreateMagic(DWORD idType, DWORD dwLevel, DWORD dwExp);

// Magic type classifiers of the interaction and cast code.
int IsOrdinaryEffectType(DWORD idType);
int IsType7000Or7010(DWORD idType);
int IsBlockedInStatus57(DWORD idType);


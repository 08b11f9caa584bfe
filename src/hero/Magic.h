// A magic (skill) that a role knows at one level: a copy of its type record
// and the values that change while playing.
#pragma once

#include "hero/MagicData.h"
#include "platform/core/Types.h"

class CMagic {
public:
    CMagic() = default;
    explicit CMagic(const MagicTypeRecord& info) : m_infoMagicType(info) {}
    virtual ~CMagic() = default;

    virtual DWORD GetType() const { return m_infoMagicType.idMagicType; }
    virtual DWORD TestTargetFlags(DWORD dwMask) const { return dwMask & m_infoMagicType.dwTargetFlags; }
    virtual DWORD GetSort() const { return m_infoMagicType.dwSort; }
    virtual BOOL IsSort(DWORD dwSort) const { return m_infoMagicType.dwSort == dwSort; }
    virtual DWORD GetLevel() const { return m_infoMagicType.dwLevel; }
    const char* GetName() const { return m_infoMagicType.szName; }

    BOOL m_bEnabled = TRUE;
    DWORD m_dwExp = 0;
    OBJID m_idOwner = 0;
    MagicTypeRecord m_infoMagicType{};
};

// The per-use check of a magic: prepared with its type and level, then
// checked at a stage with the hot-key flag; it shows its own refusals.
class CMagicUseCheck {
public:
    BOOL Prepare(DWORD idMagicType, DWORD dwLevel);
    BOOL Check(int nStage, BOOL bHotKey);

    // The types it refuses (least form: every other type passes).
    static void Refuse(DWORD idMagicType, BOOL bRefuse);

private:
    DWORD m_idMagicType = 0;
    DWORD m_dwLevel = 0;
    BOOL m_bPrepared = FALSE;
};

// The skill cast check of the throw check: TRUE when castable.
class CMagicCastCheck {
public:
    CMagicCastCheck() = default;
    ~CMagicCastCheck() = default;
    BOOL Check(DWORD idMagicType, DWORD dwLevel);
    int GetRange() const { return m_nRange; }

private:
    int m_nRange = 0;
};

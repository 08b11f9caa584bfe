// A short-lived holder of one skill's magic type record and its entry in the
// client data's skill-effect table, answering a few questions about them.
#pragma once

#include "hero/MagicData.h"
#include "platform/data/ClientDataRecords.h"

class CMagicTypeInfo {
public:
    CMagicTypeInfo();
    virtual ~CMagicTypeInfo() = default;

    // Keeps the skill-effect entry of (type, key) (null without one), then
    // fills the record; nonzero when the record exists.
    int Query(int nMagicType, int nLevel, int nKey, int nTableSet);
    bool IsHarmTypeOne() const;
    bool IsType7048() const;
    bool IsEffectKind11() const;
    // The entry's fifth value, or the default without an entry.
    int GetEntryValue(int nDefault) const;

    const MagicTypeRecord& GetRecord() const { return m_record; }
    const platform::data::CSkillEffectInfo* GetEntry() const { return m_pEffectEntry; }

private:
    MagicTypeRecord m_record;
    const platform::data::CSkillEffectInfo* m_pEffectEntry = nullptr;
};

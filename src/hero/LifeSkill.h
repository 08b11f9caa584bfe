// Life skills: the table of "ini/LifeSkill.ini" (read once) and the
// life-skill objects the hero knows, which skill bars hold beside magics.
#pragma once

#include "hero/Skill.h"

// One record of the table (36 columns, column 33 dropped).
struct LifeSkillRecord {
    DWORD idType;          // 1
    DWORD dwSort;          // 2
    char szName[16];       // 3: shown in the level-up text
    DWORD dwColumn4;
    DWORD dwTargetFlags;   // 5: bit 8 puts the skill in the second group
    DWORD dwLevel;         // 6
    DWORD dwColumn7, dwColumn8, dwColumn9, dwColumn10;
    DWORD dwColumn12, dwColumn13, dwColumn14, dwColumn15, dwColumn16, dwColumn17;
    DWORD dwColumn18, dwColumn19, dwColumn20, dwColumn21, dwColumn22;
    DWORD dwReserved;
    char szColumn23[64];
    char szColumn24[64];
    char szColumn25[260];
    char szColumn26[64];
    char szColumn27[260];
    DWORD dwColumn28;
    char szColumn29[64];
    char szColumn30[260];
    char szColumn31[64];
    char szColumn32[64];
    DWORD dwColumn34, dwColumn35, dwColumn36;
    DWORD dwIntervalMin;   // 11: 0 in the file is 300
};

// Reads "ini/LifeSkill.ini" into the table (after emptying it; the first
// look-up reads it when nobody did); a missing
// file leaves it empty. Records may span lines; a record that does not give
// all 36 values is logged with the record counter and one word is skipped.
void LoadLifeSkillTable();
void ClearLifeSkillTable();
int GetLifeSkillTableSize();
// Copies the first record of the type and level; 0 when none.
int QueryLifeSkill(DWORD idType, DWORD dwLevel, LifeSkillRecord& record);

class CLifeSkill : public ISkill {
public:
    DWORD GetType() const override { return m_idType; }
    DWORD TestTargetFlags(DWORD dwMask) const override { return dwMask & m_infoLifeSkill.dwTargetFlags; }
    DWORD GetOffensive() const override { return 0; }
    DWORD GetSort() const override { return m_infoLifeSkill.dwSort; }
    BOOL IsLifeSkill() const override { return TRUE; }
    BOOL IsSort(DWORD dwSort) const override { return m_infoLifeSkill.dwSort == dwSort; }
    DWORD GetLevel() const override { return m_infoLifeSkill.dwLevel; }
    const char* GetName() const { return m_infoLifeSkill.szName; }

    DWORD m_idType = 0;
    DWORD m_dwExp = 0;
    LifeSkillRecord m_infoLifeSkill{};
};

// A life skill of a known (type, level) with its value, or null.
CLifeSkill* CreateLifeSkill(DWORD idType, DWORD dwLevel, DWORD dwData);

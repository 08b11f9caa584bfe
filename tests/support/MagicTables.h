// Puts magic types into the client folder's person table ("ini/MagicType.ini",
// one 61-column line each, names "Skill") and reads the tables again, so that
// the cast check finds the magics a test gives the hero.
#pragma once

#include <string>

#include "hero/MagicData.h"
#include "tests/support/ClientFolder.h"

namespace testkit {

// An offensive type (column 4) harms its target; the target flags are column 7.
inline void AddMagicTableType(const ClientFolder& folder, DWORD idType, DWORD dwLevel = 0, DWORD dwOffensive = 0,
                              DWORD dwTargetFlags = 0) {
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = std::to_string(idType);
        if (col == 3) tok = "Skill";
        if (col == 4) tok = std::to_string(dwOffensive);
        if (col == 7) tok = std::to_string(dwTargetFlags);
        if (col == 8) tok = std::to_string(dwLevel);
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = "NULL";
        line += (col > 1 ? " " : "") + tok;
    }
    folder.Write("ini/MagicType.ini", folder.Read("ini/MagicType.ini") + line + "\n");
    g_objMagicData.Load();
}

// A creature skill line: its level (column 8), the creature kind it suits
// (18: item type / 10 * 10, 9999 or 0 for any), the learnable flag (26), the
// experience to the next level (19), its kind (21), its upgrade value (36)
// and a description without blanks (38).
struct CreatureSkillLine {
    DWORD idType;
    DWORD dwLevel;
    DWORD dwForKind;
    DWORD dwLearnable;
    DWORD dwNeedExp = 0;
    DWORD dwKind = 0;
    DWORD dwUpgrade = 0;
    const char* pszDescription = "NULL";
    DWORD dwTargetFlags = 0;
};
inline void AddCreatureSkillType(const ClientFolder& folder, const CreatureSkillLine& skill) {
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = std::to_string(skill.idType);
        if (col == 3) tok = "Skill" + std::to_string(skill.idType);
        if (col == 7) tok = std::to_string(skill.dwTargetFlags);
        if (col == 8) tok = std::to_string(skill.dwLevel);
        if (col == 18) tok = std::to_string(skill.dwForKind);
        if (col == 19) tok = std::to_string(skill.dwNeedExp);
        if (col == 21) tok = std::to_string(skill.dwKind);
        if (col == 26) tok = std::to_string(skill.dwLearnable);
        if (col == 36) tok = std::to_string(skill.dwUpgrade);
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = "NULL";
        if (col == 38) tok = skill.pszDescription;
        line += (col > 1 ? " " : "") + tok;
    }
    folder.Write("ini/MagicType.ini", folder.Read("ini/MagicType.ini") + line + "\n");
    g_objMagicData.Load();
}

}  // namespace testkit

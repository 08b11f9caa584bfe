// Puts magic types into the client folder's person table ("ini/MagicType.ini",
// one 61-column line each, names "Skill") and reads the tables again, so that
// the cast check finds the magics a test gives the hero.
#pragma once

#include <map>
#include <string>

#include "hero/MagicData.h"
#include "tests/support/ClientFolder.h"

namespace testkit {

// Appends a 61-column line to the person table (or another table file; texts
// "NULL" unless given) and reads the tables again.
inline void AppendMagicTableLine(const ClientFolder& folder, const std::map<int, std::string>& columns,
                                 const char* pszFile = "ini/MagicType.ini") {
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = "NULL";
        const auto it = columns.find(col);
        if (it != columns.end()) tok = it->second;
        line += (col > 1 ? " " : "") + tok;
    }
    folder.Write(pszFile, folder.Read(pszFile) + line + "\n");
    g_objMagicData.Load();
}

// An offensive type (column 4) harms its target; the target flags are column 7.
inline void AddMagicTableType(const ClientFolder& folder, DWORD idType, DWORD dwLevel = 0, DWORD dwOffensive = 0,
                              DWORD dwTargetFlags = 0) {
    AppendMagicTableLine(folder, {{1, std::to_string(idType)},
                                  {3, "Skill"},
                                  {4, std::to_string(dwOffensive)},
                                  {7, std::to_string(dwTargetFlags)},
                                  {8, std::to_string(dwLevel)}});
}

// A person skill line for practice: its level (column 8), the experience to
// the next level (19, 0 at the top level) and the hero level it needs (20).
inline void AddPracticeSkillType(const ClientFolder& folder, DWORD idType, DWORD dwLevel, DWORD dwNeedExp,
                                 DWORD dwNeedLevel) {
    AppendMagicTableLine(folder, {{1, std::to_string(idType)},
                                  {3, "Drill"},
                                  {8, std::to_string(dwLevel)},
                                  {19, std::to_string(dwNeedExp)},
                                  {20, std::to_string(dwNeedLevel)}});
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
    AppendMagicTableLine(folder, {{1, std::to_string(skill.idType)},
                                  {3, "Skill" + std::to_string(skill.idType)},
                                  {7, std::to_string(skill.dwTargetFlags)},
                                  {8, std::to_string(skill.dwLevel)},
                                  {18, std::to_string(skill.dwForKind)},
                                  {19, std::to_string(skill.dwNeedExp)},
                                  {21, std::to_string(skill.dwKind)},
                                  {26, std::to_string(skill.dwLearnable)},
                                  {36, std::to_string(skill.dwUpgrade)},
                                  {38, skill.pszDescription}});
}

}  // namespace testkit

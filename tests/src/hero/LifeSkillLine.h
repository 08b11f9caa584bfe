// A record line of "ini/LifeSkill.ini" for the life-skill tests.
#pragma once

#include <string>

namespace herokit {

// A life-skill record of 36 tokens; column 3 is the name, 6 the level, 11
// the interval.
inline std::string LifeSkillLine(int nType, int nLevel, const char* pszName, const char* pszInterval, bool bSplit = false) {
    std::string line;
    for (int n = 1; n <= 36; ++n) {
        std::string token = "1";
        if (n == 1) token = std::to_string(nType);
        if (n == 3) token = pszName;
        if (n == 6) token = std::to_string(nLevel);
        if (n == 11) token = pszInterval;
        if (n >= 23 && n <= 32 && n != 28) token = "txt";
        line += token + (bSplit && n == 18 ? "\n" : " ");
    }
    return line + "\n";
}

}  // namespace herokit

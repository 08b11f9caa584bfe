// What the magic and life-skill table targets share: a table line, and the
// check that a loaded record's texts end inside their fields.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "hero/MagicData.h"

namespace fuzzkit {

// A magic-type table line of 61 columns: the type, a name, its level,
// learnable at level 0, NULL texts.
inline std::string MagicLine(int idType, int nLevel) {
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = std::to_string(idType);
        if (col == 3) tok = "Skill";
        if (col == 8) tok = std::to_string(nLevel);
        if (col == 26) tok = "1";
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = "NULL";
        line += (col > 1 ? " " : "") + tok;
    }
    return line + "\n";
}

template <size_t N>
void CheckText(const char (&sz)[N]) {
    if (!std::memchr(sz, '\0', N)) __builtin_trap();
}

inline void CheckRecord(const MagicTypeRecord& r) {
    CheckText(r.szName);
    CheckText(r.szDescription);
    CheckText(r.szSenderEffect);
    CheckText(r.szColumn45);
    CheckText(r.szColumn53);
    CheckText(r.szAppendDisc);
    CheckText(r.szSecondSenderEffect);
    CheckText(r.szIntoneEffect);
    CheckText(r.szIntoneSound);
    if (r.dwIntervalMin == 0) __builtin_trap();
}

// Every (type, level) of 0 to 3 in the person and creature tables.
inline void CheckMagicTypes(CMagicData& magics) {
    for (DWORD idType = 0; idType < 4; ++idType)
        for (DWORD dwLevel = 0; dwLevel < 4; ++dwLevel) {
            MagicTypeRecord record;
            if (magics.QueryMagicType(idType, dwLevel, record)) CheckRecord(record);
            for (int bCreature : {0, 1})
                if (const MagicTypeRecord* p = magics.FindMagicType(idType, dwLevel, bCreature)) CheckRecord(*p);
        }
    magics.IsIntoneAction(1, FALSE, TRUE);
    magics.IsIntoneAction(1, TRUE, FALSE);
    magics.SelectByLearnLevel(0, 0);
    for (int i = 0; i < magics.GetResult1Amount(); ++i) CheckRecord(*magics.GetResult1(i));
}

}  // namespace fuzzkit

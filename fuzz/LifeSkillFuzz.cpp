// Arbitrary bytes as the life-skill table (36 blank-separated values a
// record); every record of a few types is then looked up and its texts
// checked for their terminators.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "MagicFuzzKit.h"
#include "hero/LifeSkill.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("lifeskill");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzkit::PutFile("ini/LifeSkill.ini", data, size);
    LoadLifeSkillTable();
    LifeSkillRecord skill;
    for (DWORD idType = 0; idType < 4; ++idType)
        for (DWORD dwLevel = 0; dwLevel < 2; ++dwLevel)
            if (QueryLifeSkill(idType, dwLevel, skill)) {
                fuzzkit::CheckText(skill.szName);
                fuzzkit::CheckText(skill.szColumn25);
                fuzzkit::CheckText(skill.szColumn32);
                if (skill.dwIntervalMin == 0) __builtin_trap();
            }
    ClearLifeSkillTable();
    return 0;
}

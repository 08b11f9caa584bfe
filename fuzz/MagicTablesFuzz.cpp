// Arbitrary bytes as the magic-type tables and the life-skill table: the
// first byte splits the input between the person table and its Ex sections
// (the creature table takes the same bytes as the person table), and the
// whole input is the life-skill file. Every loaded record is then looked up
// and its texts checked for their terminators.
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzClientFolder.h"
#include "hero/LifeSkill.h"
#include "hero/MagicData.h"

namespace {

template <size_t N>
void CheckText(const char (&sz)[N]) {
    if (!std::memchr(sz, '\0', N)) __builtin_trap();
}

void CheckRecord(const MagicTypeRecord& r) {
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("magictables");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t nSplit = size > 0 ? data[0] * size / 256 : 0;
    fuzzkit::PutFile("ini/MagicType.ini", data, nSplit);
    fuzzkit::PutFile("ini/MagicTypeBst.ini", data, nSplit);
    fuzzkit::PutFile("ini/MagicTypeEx.ini", data + nSplit, size - nSplit);
    fuzzkit::PutFile("ini/LifeSkill.ini", data, size);

    static CMagicData* s_pData = new CMagicData;
    s_pData->Load();
    for (DWORD idType = 0; idType < 4; ++idType)
        for (DWORD dwLevel = 0; dwLevel < 4; ++dwLevel) {
            MagicTypeRecord record;
            if (s_pData->QueryMagicType(idType, dwLevel, record)) CheckRecord(record);
            if (const MagicTypeRecord* p = s_pData->FindMagicType(idType, dwLevel, 1)) CheckRecord(*p);
        }
    s_pData->IsIntoneAction(1, FALSE, TRUE);
    s_pData->SelectByLearnLevel(0, 0);
    for (int i = 0; i < s_pData->GetResult1Amount(); ++i) CheckRecord(*s_pData->GetResult1(i));

    LoadLifeSkillTable();
    LifeSkillRecord skill;
    for (DWORD idType = 0; idType < 4; ++idType)
        if (QueryLifeSkill(idType, 0, skill)) {
            CheckText(skill.szName);
            CheckText(skill.szColumn25);
            CheckText(skill.szColumn32);
            if (skill.dwIntervalMin == 0) __builtin_trap();
        }
    ClearLifeSkillTable();
    return 0;
}

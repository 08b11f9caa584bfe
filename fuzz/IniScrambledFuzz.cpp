// Arbitrary bytes as a scrambled data file (the level table's form),
// descrambled and read by the readers with an entry of their own for that
// form: the level table (over the section reader's scrambled mode), the
// whole-file reader and the block reader. What follows the descrambling is
// the plain readers' code, which their own targets fuzz from plain files.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "base/IniFileData.h"
#include "base/LevelData.h"
#include "base/ZrIni.h"

namespace {

const char kFile[] = "ini/Fuzz.dat";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("iniscrambled");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    // The level table reads its own file name.
    fuzzkit::PutFile("ini/LevelData.dat", data, size);
    CLevelData level;
    int value = 0;
    for (const char* section : {"ROLE", "role", ""}) level.GetLevel(section, "a", &value);

    fuzzkit::PutFile(kFile, data, size);
    CIniFileData file;
    file.OpenScrambled(kFile);
    int pos = 0;
    CIniFileSection* section = nullptr;
    for (bool ok = file.GetFirstSection(pos, section); ok && section; ok = file.GetNextSection(pos, section))
        (void)section->GetData("a", 0);
    CZrIni zr;
    if (zr.ReadScrambled(kFile))
        for (int block = 0; block < 64 && zr.ReadBlock(); ++block) {
            char line[CZrIni::LINE_BUFFER];
            for (int i = 0; i < zr.GetLineCount() && i < 16; ++i) zr.GetLine(i, line, sizeof line);
        }
    return 0;
}

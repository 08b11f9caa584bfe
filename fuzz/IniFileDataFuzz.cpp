// Arbitrary bytes as a plain ini file read by the whole-file reader, whose
// sections are walked and asked for the keys the bytes name.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "IniFuzzKit.h"
#include "base/IniFileData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("inifile");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    fuzzkit::PutFile("ini/Fuzz.ini", data, size);
    CIniFileData file;
    file.Open("ini/Fuzz.ini");
    const std::vector<fuzzkit::IniNames> names = fuzzkit::ScanIniNames(reinterpret_cast<const char*>(data), size, 8, 4);
    int pos = 0;
    int count = 0;
    CIniFileSection* section = nullptr;
    for (bool ok = file.GetFirstSection(pos, section); ok && section; ok = file.GetNextSection(pos, section)) {
        if (++count > file.GetSectionCount()) __builtin_trap();
        (void)section->GetTitle();
        for (const fuzzkit::IniNames& one : names)
            for (const std::string& key : one.keys) {
                (void)section->GetString(key.c_str(), "");
                (void)section->GetData(key.c_str(), 0);
            }
    }
    return 0;
}

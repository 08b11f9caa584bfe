// Arbitrary bytes as an ini file read whole into sorted sections and keys:
// every section is walked and the titles and keys the bytes name are asked
// (as text and as a number by turns).
#include <cstdint>

#include "FuzzClientFolder.h"
#include "IniFuzzKit.h"
#include "base/MyIni.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("myini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    fuzzkit::PutFile("ini/Fuzz.ini", data, size);
    // Misses are logged for every other input (by its length): the log lines
    // are reached, and the rest do not pay a write a miss.
    CMyIni ini(size % 2 == 0);
    ini.Open("ini/Fuzz.ini");
    for (ini.FirstSection(); ini.GetCurSection(); ini.NextSection())
        if (!ini.IsSectionExist(ini.GetCurSection())) __builtin_trap();
    for (const fuzzkit::IniNames& names : fuzzkit::ScanIniNames(reinterpret_cast<const char*>(data), size, 8, 4)) {
        (void)ini.IsSectionExist(names.title.c_str());
        for (size_t i = 0; i < names.keys.size(); ++i) {
            if (i % 2 == 0) {
                (void)ini.GetString(names.title.c_str(), names.keys[i].c_str());
            } else {
                (void)ini.GetData(names.title.c_str(), names.keys[i].c_str());
            }
        }
    }
    return 0;
}

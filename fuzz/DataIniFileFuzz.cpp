// Arbitrary bytes as an ini-style data file of the data library, read into
// its entries.
#include <cstdint>
#include <vector>

#include "FuzzClientFolder.h"
#include "platform/data/DataFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("dataini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    fuzzkit::PutFile("data/fuzz.ini", data, size);
    std::vector<platform::data::IniEntry> entries;
    platform::data::ReadIniFile("data/fuzz.ini", entries);
    return 0;
}

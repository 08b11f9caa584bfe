// Arbitrary bytes as the Ex sections of the magic-type table ("[<type><level
// in two digits>]" with the record's further keys) over a person table of a
// few types and levels from 0 to 3; every record is then looked up and its texts
// checked for their terminators.
#include <cstdint>
#include <string>

#include "FuzzClientFolder.h"
#include "MagicFuzzKit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("magictypeex");
    std::string person;
    for (int n : {0, 100, 101, 203, 300, 303}) person += fuzzkit::MagicLine(n / 100, n % 100);
    platform::PutMemoryFile("ini/MagicType.ini", person);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzkit::PutFile("ini/MagicTypeEx.ini", data, size);
    static CMagicData* s_pData = new CMagicData;
    s_pData->Load();
    fuzzkit::CheckMagicTypes(*s_pData);
    // What the input left (parsed files, tables) goes before its end: memory
    // kept from one input to the next has libFuzzer check for a leak again.
    s_pData->Clear();
    return 0;
}

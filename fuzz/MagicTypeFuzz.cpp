// Arbitrary bytes as the magic-type table, one record a line, read as the
// person table (the creature table, read by the same code, is one line of
// type 1); every record of a few types and levels is then looked up and its
// texts checked for their terminators.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "MagicFuzzKit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("magictype");
    platform::PutMemoryFile("ini/MagicTypeBst.ini", fuzzkit::MagicLine(1, 0));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzkit::PutFile("ini/MagicType.ini", data, size);
    static CMagicData* s_pData = new CMagicData;
    s_pData->Load();
    fuzzkit::CheckMagicTypes(*s_pData);
    // What the input left (parsed files, tables) goes before its end: memory
    // kept from one input to the next has libFuzzer check for a leak again.
    s_pData->Clear();
    return 0;
}

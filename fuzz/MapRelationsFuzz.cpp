// Arbitrary bytes as the map relation file of the automatic walk: its map
// sections and links are read, and routes between a few maps searched.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "platform/core/Profile.h"
#include "ui/tasks/AutoRunSerial.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("maprelations");
    platform::PutMemoryFile("ini/Empty.ini", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    fuzzkit::PutFile("ini/Fuzz.ini", data, size);
    static CAutoRunSerial s_serial;
    s_serial.LoadRelationFile("ini/Fuzz.ini");
    for (int idFrom : {0, 1, 2, 1001})
        for (int idTo : {1, 2, 3, 1002}) (void)s_serial.SearchRoute(idFrom, idTo, 1, 1);
    // What the input left (parsed files, tables) goes before its end: memory
    // kept from one input to the next has libFuzzer check for a leak again.
    s_serial.Reset();
    s_serial.LoadRelationFile("ini/Empty.ini");
    platform::ForgetProfileCache();
    return 0;
}

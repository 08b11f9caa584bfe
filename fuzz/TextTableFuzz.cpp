// Arbitrary bytes as a numbered-text file of the data library, read through
// its folder (as the client reads every text file there); a few ids are then
// looked up and their texts checked for their terminators.
#include <cstdint>
#include <cstring>

#include "FuzzClientFolder.h"
#include "platform/data/TextTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("texts");
    platform::MakeFolders("data/text");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    fuzzkit::PutFile("data/text/fuzz.txt", data, size);
    platform::data::CTextTable texts;
    texts.LoadFolder("data/text");
    for (DWORD id : {0u, 1u, 2u, 100u, 0xFFFFFFFFu}) {
        const char* text = texts.Find(id);
        if (text) (void)std::strlen(text);
    }
    return 0;
}

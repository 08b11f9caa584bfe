// Arbitrary bytes as an ini file read by the single-value readers (one
// token parse of the file shared by every look-up): the titles and keys the
// bytes name are asked into full-size and small buffers and as numbers.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "IniFuzzKit.h"
#include "base/IniGet.h"

namespace {

const char kFile[] = "ini/Fuzz.ini";

// A key by the key's turn: into a full-size buffer, into a small one (of 1,
// 2 or 5 bytes) or as a number. Only the first look-ups of an input log
// what is missing: the log lines are reached, and the other look-ups do not
// pay a write each.
void LookUp(const char* title, const char* key, int turn) {
    const BOOL bCritical = turn < 3;
    static const size_t s_anSmall[] = {1, 2, 5};
    switch (turn % 5) {
    case 0: {
        fuzzkit::ExactBuffer value(1024);
        if (IniStringGet(kFile, title, key, value.get(), bCritical)) fuzzkit::CheckTerminated(value);
        break;
    }
    case 4: {
        int number = 0;
        IniDataGet(kFile, title, key, &number, bCritical);
        break;
    }
    default: {
        const size_t n = s_anSmall[turn % 5 - 1];
        fuzzkit::ExactBuffer value(n);
        if (IniStringGetEx(kFile, title, key, value.get(), static_cast<int>(n), bCritical))
            fuzzkit::CheckTerminated(value);
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("iniget");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    fuzzkit::PutFile(kFile, data, size);
    int turn = 0;
    LookUp("a", "a", turn++);
    for (const fuzzkit::IniNames& names : fuzzkit::ScanIniNames(reinterpret_cast<const char*>(data), size, 8, 4)) {
        for (const std::string& key : names.keys) LookUp(names.title.c_str(), key.c_str(), turn++);
        LookUp(names.title.c_str(), "", turn++);
    }
    // What the input left (parsed files, tables) goes before its end: memory
    // kept from one input to the next has libFuzzer check for a leak again.
    ForgetIniTexts();
    return 0;
}

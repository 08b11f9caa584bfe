// Arbitrary bytes as an ini file read by the private-profile functions (one
// parse of the file shared by every look-up): the titles and keys the bytes
// name are asked into small and full-size buffers and as numbers.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "IniFuzzKit.h"
#include "platform/core/Profile.h"

namespace {

const char kFile[] = "ini/Fuzz.ini";

void LookUp(const char* title, const char* key) {
    for (DWORD n : {1u, 3u, 64u}) {
        fuzzkit::ExactBuffer value(n);
        GetPrivateProfileStringA(title, key, "-", value.get(), n, kFile);
        fuzzkit::CheckTerminated(value);
    }
    (void)GetPrivateProfileIntA(title, key, 7, kFile);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("profile");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    fuzzkit::PutFile(kFile, data, size);
    for (const fuzzkit::IniNames& names : fuzzkit::ScanIniNames(reinterpret_cast<const char*>(data), size, 8, 4))
        for (const std::string& key : names.keys) LookUp(names.title.c_str(), key.c_str());
    LookUp("a", "a");
    // What the input left (parsed files, tables) goes before its end: memory
    // kept from one input to the next has libFuzzer check for a leak again.
    platform::ForgetProfileCache();
    return 0;
}

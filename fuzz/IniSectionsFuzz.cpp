// Arbitrary bytes as a plain ini file read by the section readers: the keyed
// sections (each key once) and the listed sections (every entry in file
// order), then looked up by the titles and keys the bytes hold.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "IniFuzzKit.h"
#include "base/IniData.h"
#include "base/IniListData.h"

namespace {

const char kFile[] = "ini/Fuzz.ini";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("inisections");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    fuzzkit::PutFile(kFile, data, size);
    CIniData ini;
    ini.Open(kFile, CIniLineReader::MODE_PLAIN);
    for (int i = 0; i < ini.GetSectionCount() && i < 8; ++i) {
        CIniSection* section = ini.GetSectionAt(i);
        if (!section || ini.GetSection(section->GetTitle()) == nullptr) __builtin_trap();
        int keys = 0;
        for (const auto& pair : section->GetValues()) {
            if (keys++ >= 8) break;
            if (section->GetString(pair.first.c_str(), nullptr) == nullptr) __builtin_trap();
            (void)section->GetData(pair.first.c_str(), 0);
        }
    }
    for (const fuzzkit::IniNames& names : fuzzkit::ScanIniNames(reinterpret_cast<const char*>(data), size)) {
        const CIniSection* section = ini.GetSection(names.title.c_str());
        for (const std::string& key : names.keys)
            if (section) (void)section->GetData(key.c_str(), -1);
    }
    (void)ini.GetSectionAt(-1);
    (void)ini.GetSectionAt(ini.GetSectionCount());

    CIniListData list;
    list.Open(kFile, CIniLineReader::MODE_PLAIN);
    for (int i = 0; i < list.GetSectionCount(); ++i) {
        CIniListSection* section = list.GetSectionAt(i);
        for (int j = 0; section && j < section->GetEntryCount(); ++j)
            if (section->GetEntry(j) == nullptr) __builtin_trap();
    }
    return 0;
}

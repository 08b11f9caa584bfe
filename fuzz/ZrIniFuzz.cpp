// Arbitrary bytes as a plain ini file read block by block by the block
// reader: every block's title and lines into full and short buffers, and each
// line's own key looked up as text and number.
#include <cstdint>
#include <cstring>

#include "FuzzClientFolder.h"
#include "IniFuzzKit.h"
#include "base/ZrIni.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("zrini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    fuzzkit::PutFile("ini/Fuzz.ini", data, size);
    CZrIni zr;
    if (!zr.ReadPlain("ini/Fuzz.ini")) return 0;
    for (int block = 0; block < 64 && zr.ReadBlock(); ++block) {
        char title[CZrIni::MAX_TITLE + 1];
        zr.GetTitle(title, sizeof title);
        fuzzkit::ExactBuffer small(3);
        zr.GetTitle(small.get(), 3);
        for (int i = 0; i < zr.GetLineCount() && i < 16; ++i) {
            char line[CZrIni::LINE_BUFFER];
            zr.GetLine(i, line, sizeof line);
            fuzzkit::ExactBuffer shortLine(4);
            zr.GetLine(i, shortLine.get(), 4);
            fuzzkit::CheckTerminated(shortLine);
            char* equal = std::strchr(line, '=');
            if (!equal || equal == line) continue;
            *equal = '\0';
            fuzzkit::ExactBuffer value(6);
            if (zr.GetString(line, value.get(), 6)) fuzzkit::CheckTerminated(value);
            int number = 0;
            zr.GetInt(line, &number);
        }
    }
    return 0;
}

// Arbitrary bytes as a received packed bitmap and as a BMP file: loaded,
// drawn onto a small surface and written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/Dib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDib dib;
    platform::gfx::Surface target(16, 16);
    if (dib.LoadFromMemory(data, size)) dib.Draw(target, -3, 2);
    CDib file;
    if (file.ReadFile(data, size)) {
        file.Draw(target, 5, -1);
        std::string out;
        file.WriteFile(out);
    }
    return 0;
}

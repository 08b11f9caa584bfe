// Glyphs of the one CJK-capable font on the machine (found through
// fontconfig, rendered with FreeType), cached by GBK code and size. Call with
// the device lock held.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::gfx {

struct Glyph {
    int left = 0;     // from the pen position to the first column
    int top = 0;      // from the baseline up to the first row
    int width = 0;
    int height = 0;
    int advance = 0;  // pixels
    std::vector<uint8_t> coverage;  // width x height, 0..255
};

// `code` is a single byte below 0x81 or lead << 8 | trail. Null without a
// font, or for a code that has no character.
const Glyph* GlyphFor(unsigned code, int size);
// Pixels from the top of a cell of `size` down to the baseline.
int Baseline(int size);
// The font's family name, or "" when none was found.
const char* FontFamilyName();
bool HasFont();

}  // namespace platform::gfx

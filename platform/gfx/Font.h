// Glyphs of the machine's CJK font (found through fontconfig, rendered with
// FreeType), cached by GBK code and size. Double-byte characters come from
// the font's bitmap strikes where it has one of the size (every stroke a
// whole pixel), else from its outlines with grey smoothing; single-byte
// characters come from a face whose letters fill half a cell. Call with the
// device lock held.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::gfx {

struct Glyph {
    int left = 0;     // from the pen position to the first column
    int top = 0;      // from the top of the cell down to the first row
    int width = 0;
    int height = 0;
    int advance = 0;  // pixels
    std::vector<uint8_t> coverage;  // width x height, 0..255
};

// `code` is a single byte below 0x81 or lead << 8 | trail. Null without a
// font, or for a code that has no character.
const Glyph* GlyphFor(unsigned code, int size);
// The font's family name, or "" when none was found.
const char* FontFamilyName();
bool HasFont();

}  // namespace platform::gfx

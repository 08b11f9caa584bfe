// Text laid out into character cells, and the glyph coverage of a whole line
// kept for the next frames: name and title lines are drawn every frame with
// the same words. Call with the device lock held.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/Surface.h"

namespace platform::gfx {

// One character cell of a text.
struct TextUnit {
    unsigned code;  // byte, or lead << 8 | trail; 0 for a face
    int bytes;
    int width;
};

// Size s: a byte below 0x81 (or a lead byte with nothing after it) is s/2
// wide, a GBK pair or a face code ("#" and two digits, with `faces`) s wide.
TextUnit NextTextUnit(const unsigned char* p, int size, bool faces);

// The coverage of a laid-out line (or column), glyphs clipped to their cells,
// with the spans of each row that have any.
struct TextRun {
    struct Span {
        int row;
        int left;   // first column with coverage
        int right;  // one past the last
    };
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // width x height
    std::vector<Span> spans;
};

// The run of a text, from the cache or laid out now; null when the run is
// too large to keep (draw it glyph by glyph) or there is nothing to draw.
const TextRun* CachedTextRun(const char* text, int size, bool vertical, bool faces);

// Blends the run's coverage in `colour` with its top-left corner at (x, y).
void DrawRun(Surface& target, int x, int y, uint32_t colour, const TextRun& run);
// Runs are blended up to that many pixels a step (16, 8 or 1) where the
// processor can: the widest by default, narrower ones for tests. Gives the
// width in force.
int UseCoverageRunWidth(int nPixels);

}  // namespace platform::gfx

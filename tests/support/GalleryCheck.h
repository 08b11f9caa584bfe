// What the gallery can find wrong in a window's picture without eyes: the
// texts the window drew (where, how large, in which colour) and the pixels
// under them. Each finding names the row, its kind and the text.
//
// Kinds:
//   "not GBK"       a byte sequence no GBK text has (a text cut inside a
//                   character, or read past its end)
//   "outside"       the text's box reaches past the window's edge
//   "past its box"  the text's box reaches past the control it is written in
//                   (the smallest shown control that holds its start or middle)
//   "overlap"       two texts of the window drawn over each other
//   "raw id"        a bare identifier of the data ("HealingTea", "Daily_pick")
//                   where a name belongs
//   "low contrast"  the text's colour against the pixels around it below
//                   kLeastContrast (the luminance ratio of the two, 1 to 21)
//   "same picture"  the window's pixels equal another row's
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/Surface.h"

namespace testkit {

struct GalleryText {
    RECT box;  // where the text's glyphs go, screen pixels
    DWORD dwColor;
    std::string text;  // GBK
};

struct GalleryFinding {
    std::string row;
    std::string kind;
    std::string text;  // GBK, as drawn
    std::string detail;
};

// Below this the text does not stand out from what lies under it: blue on
// navy is about 1.9, white on beige about 1.2, black on white 21.
constexpr double kLeastContrast = 2.0;

bool IsWholeGbk(const std::string& text);
// A single word of letters, digits and underscores that joins words the way
// data keys do: an underscore between letters, or a capital after a small letter.
bool LooksLikeDataKey(const std::string& text);
// The luminance contrast of two colours (1: the same, 21: black and white).
double ContrastRatio(uint32_t argbA, uint32_t argbB);

// The findings of one window's texts on the frame drawn with it; `boxes` are
// the screen rectangles of the window's shown controls.
std::vector<GalleryFinding> CheckGalleryTexts(const std::string& row, const RECT& window,
                                              const std::vector<GalleryText>& texts,
                                              const platform::gfx::Surface& frame,
                                              const std::vector<RECT>& boxes = {});

// Findings of rows a check misreads, by row, kind and text: each with its reason.
struct GalleryException {
    const char* row;
    const char* kind;
    const char* text;  // GBK; empty: every text of that kind in the row
    const char* reason;
};
bool IsExcepted(const GalleryFinding& finding, const std::vector<GalleryException>& exceptions);

// One line of a finding for a report (the text in UTF-8).
std::string DescribeFinding(const GalleryFinding& finding);

}  // namespace testkit

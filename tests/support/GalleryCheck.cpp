#include "tests/support/GalleryCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <unordered_map>

#include "platform/core/Gbk.h"

namespace testkit {

namespace {

// How far a box may reach past the window, and how far two boxes may touch,
// before it shows: glyph boxes carry a pixel or two of blank edge.
constexpr int kEdgeSlack = 2;
constexpr int kOverlapSlack = 3;
// Pixels this close to the text's colour (sum of the channels' distances)
// belong to its glyphs, not to what lies under them.
constexpr int kGlyphDistance = 96;

bool IsTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

double Luminance(uint32_t argb) {
    auto channel = [](uint32_t c) {
        const double v = static_cast<double>(c) / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(platform::gfx::Red(argb)) + 0.7152 * channel(platform::gfx::Green(argb)) +
           0.0722 * channel(platform::gfx::Blue(argb));
}

int Distance(uint32_t a, uint32_t b) {
    using platform::gfx::Blue;
    using platform::gfx::Green;
    using platform::gfx::Red;
    return std::abs(static_cast<int>(Red(a)) - static_cast<int>(Red(b))) +
           std::abs(static_cast<int>(Green(a)) - static_cast<int>(Green(b))) +
           std::abs(static_cast<int>(Blue(a)) - static_cast<int>(Blue(b)));
}

// The colours a text may stand out against: the commonest colour of its box
// that is not the glyphs' own (the ground), and the commonest such colour next
// to a glyph pixel (an outline or a shadow drawn round the strokes, or the
// ground again). Empty when every pixel of the box is near the text's colour.
std::vector<uint32_t> BackgroundsUnder(const GalleryText& t, const platform::gfx::Surface& frame) {
    auto isGlyph = [&](int x, int y) { return Distance(frame.At(x, y) & 0xFFFFFF, t.dwColor) <= kGlyphDistance; };
    std::unordered_map<uint32_t, int> counts;
    std::unordered_map<uint32_t, int> beside;
    for (int y = t.box.top; y < t.box.bottom; ++y)
        for (int x = t.box.left; x < t.box.right; ++x) {
            if (!frame.Contains(x, y)) continue;
            if (!isGlyph(x, y)) {
                ++counts[frame.At(x, y) & 0xFFFFFF];
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if ((dx || dy) && frame.Contains(nx, ny) && !isGlyph(nx, ny)) ++beside[frame.At(nx, ny) & 0xFFFFFF];
                }
        }
    std::vector<uint32_t> backgrounds;
    for (const auto* pool : {&counts, &beside}) {
        if (pool->empty()) continue;
        backgrounds.push_back(std::max_element(pool->begin(), pool->end(), [](const auto& a, const auto& b) {
                                  return a.second < b.second;
                              })->first);
    }
    return backgrounds;
}

int Overlap(LONG a0, LONG a1, LONG b0, LONG b1) { return static_cast<int>(std::min(a1, b1) - std::max(a0, b0)); }

// The smallest control box that holds the text's first glyph or its middle:
// the box the text was written into. Null when no box holds either.
const RECT* HomeBox(const RECT& text, const std::vector<RECT>& boxes) {
    const POINT first{text.left + std::min<LONG>(3, (text.right - text.left) / 2), (text.top + text.bottom) / 2};
    const POINT middle{(text.left + text.right) / 2, (text.top + text.bottom) / 2};
    auto holds = [](const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; };
    const RECT* home = nullptr;
    for (const RECT& box : boxes) {
        if (!holds(box, first) && !holds(box, middle)) continue;
        if (!home || (box.right - box.left) * (box.bottom - box.top) < (home->right - home->left) * (home->bottom - home->top))
            home = &box;
    }
    return home;
}

// Whether a text's box reaches past the edges of a rectangle by more than the slack.
bool Escapes(const RECT& text, const RECT& outer) {
    return text.left < outer.left - kEdgeSlack || text.top < outer.top - kEdgeSlack ||
           text.right > outer.right + kEdgeSlack || text.bottom > outer.bottom + kEdgeSlack;
}

std::string BoxText(const RECT& r) {
    char text[48];
    std::snprintf(text, sizeof text, "%d,%d-%d,%d", static_cast<int>(r.left), static_cast<int>(r.top),
                  static_cast<int>(r.right), static_cast<int>(r.bottom));
    return text;
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

bool IsWholeGbk(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') return false;
            continue;
        }
        if (c == 0x80 || c == 0xFF) return false;
        if (i + 1 >= text.size() || !IsTrail(static_cast<unsigned char>(text[i + 1]))) return false;
        ++i;
    }
    return true;
}

bool LooksLikeDataKey(const std::string& text) {
    if (text.size() < 4) return false;
    bool bJoint = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '_') return false;
        if (i == 0) continue;
        const unsigned char before = static_cast<unsigned char>(text[i - 1]);
        if (c == '_' && std::isalpha(before) && i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 1])))
            bJoint = true;
        if (std::isupper(c) && std::islower(before)) bJoint = true;
    }
    return bJoint && std::isalpha(static_cast<unsigned char>(text[0]));
}

double ContrastRatio(uint32_t argbA, uint32_t argbB) {
    double a = Luminance(argbA), b = Luminance(argbB);
    if (a < b) std::swap(a, b);
    return (a + 0.05) / (b + 0.05);
}

std::vector<GalleryFinding> CheckGalleryTexts(const std::string& row, const RECT& window,
                                              const std::vector<GalleryText>& texts,
                                              const platform::gfx::Surface& frame, const std::vector<RECT>& boxes) {
    std::vector<GalleryFinding> findings;
    auto add = [&](const char* kind, const std::string& text, const std::string& detail) {
        findings.push_back(GalleryFinding{row, kind, text, detail});
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const GalleryText& t = texts[i];
        if (t.text.empty() || IsBlank(t.text)) continue;
        if (!IsWholeGbk(t.text)) {
            add("not GBK", t.text, "");
            continue;
        }
        if (Escapes(t.box, window)) {
            add("outside", t.text, "box " + BoxText(t.box) + ", window " + BoxText(window));
        } else if (const RECT* home = HomeBox(t.box, boxes); home && Escapes(t.box, *home)) {
            add("past its box", t.text, "box " + BoxText(t.box) + ", control " + BoxText(*home));
        }
        if (LooksLikeDataKey(t.text)) add("raw id", t.text, "");
        // A text reads when it stands out from the ground or from what is drawn round it.
        double best = 0;
        uint32_t background = 0;
        for (uint32_t candidate : BackgroundsUnder(t, frame)) {
            const double ratio = ContrastRatio(t.dwColor, candidate);
            if (ratio > best) {
                best = ratio;
                background = candidate;
            }
        }
        if (best > 0 && best < kLeastContrast) {
            char detail[64];
            std::snprintf(detail, sizeof detail, "%.2f against #%06X", best, static_cast<unsigned>(background));
            add("low contrast", t.text, detail);
        }
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const GalleryText& u = texts[j];
            // The same text twice is a shadow or an outline, and a piece of a
            // line drawn again over it is the line's coloured word: on purpose.
            if (u.text.empty() || IsBlank(u.text) || t.text.find(u.text) != std::string::npos ||
                u.text.find(t.text) != std::string::npos)
                continue;
            if (Overlap(t.box.left, t.box.right, u.box.left, u.box.right) >= kOverlapSlack &&
                Overlap(t.box.top, t.box.bottom, u.box.top, u.box.bottom) >= kOverlapSlack)
                add("overlap", t.text, "with \"" + platform::GbkToUtf8(u.text) + "\"");
        }
    }
    return findings;
}

bool IsExcepted(const GalleryFinding& finding, const std::vector<GalleryException>& exceptions) {
    for (const GalleryException& e : exceptions)
        if (finding.row == e.row && finding.kind == e.kind && (!*e.text || finding.text == e.text)) return true;
    return false;
}

std::string DescribeFinding(const GalleryFinding& finding) {
    std::string line = finding.row + ": " + finding.kind + ": \"" + platform::GbkToUtf8(finding.text) + "\"";
    if (!finding.detail.empty()) line += " (" + finding.detail + ")";
    return line;
}

}  // namespace testkit

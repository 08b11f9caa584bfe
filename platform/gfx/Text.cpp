// Text drawing and measuring of CMyBitmap. Measuring is a fixed-cell rule and
// needs no font: size s (0 takes 12, and no text is smaller than 12, below
// which Chinese characters lose their strokes), a byte below 0x81 (or a lead
// byte with nothing after it) is s/2 wide, a GBK pair s wide, a line s high.
// Glyphs are drawn clipped to those cells, so what is drawn never leaves what
// is measured.
#include <algorithm>
#include <cctype>

#include "platform/core/Gbk.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/TextRun.h"

namespace platform::gfx {

namespace {

constexpr int kDefaultFontSize = 12;
constexpr int kLeastFontSize = 12;
// Larger sizes are measured as asked but drawn no larger than this.
constexpr int kMaxDrawnSize = 256;

// Negative sizes take the default like 0, and 1 to 11 are raised: -3 and 8 both give 12, 20 stays
// 20.
int EffectiveSize(int size) { return size > 0 ? std::max(size, kLeastFontSize) : kDefaultFontSize; }

// Text colours without an alpha byte are opaque, as the callers' plain RGB
// values expect.
uint32_t TextColour(DWORD colour) { return (colour >> 24) == 0 ? (colour | 0xff000000u) : colour; }

using Unit = TextUnit;

Unit NextUnit(const unsigned char* p, int size, bool faces) { return NextTextUnit(p, size, faces); }

// Blends one glyph into a cell cellW wide and size high. The clip is the overlap of the cell and
// the surface, which keeps the glyph inside its measured place and the row and column indexes
// inside the target.
void DrawGlyph(Surface& target, const Glyph& glyph, int cellX, int cellY, int cellW, int size, uint32_t colour) {
    // The advance is centred: 10 in a cell of 12 starts the pen 1 pixel in. A glyph without an
    // advance, or with one wider than the cell, starts at the cell's left edge.
    const int penX = cellX + (glyph.advance > 0 && glyph.advance <= cellW ? (cellW - glyph.advance) / 2 : 0);
    const int originX = penX + glyph.left;
    const int originY = cellY + glyph.top;
    const int clipLeft = std::max(cellX, 0), clipRight = std::min(cellX + cellW, target.width);
    const int clipTop = std::max(cellY, 0), clipBottom = std::min(cellY + size, target.height);
    const uint32_t alpha = Alpha(colour), rgb = colour & 0x00ffffffu;
    for (int gy = 0; gy < glyph.height; ++gy) {
        const int y = originY + gy;
        if (y < clipTop || y >= clipBottom) continue;
        const uint8_t* cov = glyph.coverage.data() + static_cast<size_t>(gy) * glyph.width;
        uint32_t* row = target.Row(y);
        for (int gx = 0; gx < glyph.width; ++gx) {
            const int x = originX + gx;
            if (cov[gx] == 0 || x < clipLeft || x >= clipRight) continue;
            // Coverage scales the colour's own alpha: alpha 128 at coverage 128 blends at about
            // 64.
            BlendOver(row[x], (Mul255(alpha, cov[gx]) << 24) | rgb);
        }
    }
}

// Draws one line (or column) of text with its top-left corner at (x, y),
// glyph by glyph: the way of texts too large to keep laid out.
void DrawTextRun(Surface& target, int x, int y, uint32_t colour, const char* text, int size, bool vertical,
                 bool faces) {
    const int drawn = std::min(size, kMaxDrawnSize);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    int cx = x, cy = y;
    while (*p) {
        const Unit unit = NextUnit(p, size, faces);
        // Spaces, control bytes and the code 0 of a face mark draw nothing, but the pen still
        // moves past their cells. A line feed is such a blank cell too; it starts no new line.
        if (unit.code >= 0x21 && size <= kMaxDrawnSize) {
            if (const Glyph* glyph = GlyphFor(unit.code, drawn)) DrawGlyph(target, *glyph, cx, cy, unit.width, size, colour);
        }
        p += unit.bytes;
        // The pen moves by the cell and not by the glyph's advance, which keeps a row as wide as
        // Measure says. In a column a half-width letter also takes the full size downwards.
        if (vertical)
            cy += size;
        else
            cx += unit.width;
    }
}

// Effect copies are drawn first and the text last, so the text lies on top of its shadow or
// outline. One lock spans the look-up and every copy, because the run belongs to a cache that a
// later look-up may empty.
void DrawStyled(int x, int y, DWORD colour, const char* text, int size, RENDER_TEXT_STYLE style, DWORD effectColour,
                CMyPos offset, bool vertical, bool faces) {
    if (!text || !*text) return;
    DeviceLock lock(DeviceMutex());
    Surface& target = CurrentTarget();
    // Null when there is no font, the size is over 256 or the laid-out text would pass the cache's
    // limit for one run; the lambda then draws glyph by glyph.
    const TextRun* run = CachedTextRun(text, size, vertical, faces);
    const auto draw = [&](int at, int top, uint32_t argb) {
        if (run)
            DrawRun(target, at, top, argb, *run);
        else
            DrawTextRun(target, at, top, argb, text, size, vertical, faces);
    };
    // The effect colour follows the same alpha rule as the text: 0x00000000 gives a solid black
    // effect, not an invisible one.
    const uint32_t effect = TextColour(effectColour);
    if (style == _TEXT_STYLE_SHADOW) {
        // A shadow at (0, 0) would be hidden by the text, so that offset becomes (1, 1); one such
        // as (2, 0) is used as given.
        const int dx = offset.x == 0 && offset.y == 0 ? 1 : offset.x;
        const int dy = offset.x == 0 && offset.y == 0 ? 1 : offset.y;
        draw(x + dx, y + dy, effect);
    } else if (style == _TEXT_STYLE_OUTLINE) {
        // The larger offset, sign dropped, sets the outline's reach within 1 to 4. An offset of
        // (0, -3) gives reach 3 and 7 * 7 - 1 = 48 copies, so wide outlines cost many draws.
        const int reach = std::clamp(std::max(std::abs(offset.x), std::abs(offset.y)), 1, 4);
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (dx != 0 || dy != 0) draw(x + dx, y + dy, effect);
    }
    draw(x, y, TextColour(colour));
}

// Adds up the same cells the drawing steps over: at size 12, two letters and a GBK pair give 6 + 6
// + 12 = 24 by 12. Null measures 0 by 0, while an empty text is 0 wide but still one line high.
CMySize Measure(const char* text, int size, bool faces) {
    if (!text) return CMySize{0, 0};
    int width = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        // With faces on, a mark such as #12 is one cell of 12 at size 12; with faces off its three
        // bytes take 18.
        const Unit unit = NextUnit(p, size, faces);
        width += unit.width;
        p += unit.bytes;
    }
    return CMySize{width, size};
}

// TRUE when the glyph puts at least one pixel inside its cell.
bool GlyphSetsPixels(const Unit& unit, int size) {
    // Without a font the code alone decides: two-byte codes and visible ASCII count as drawn,
    // while the space, control bytes and single bytes from 0x80 up do not.
    if (!HasFont()) return unit.code > 0xff || (unit.code < 0x80 && std::isgraph(static_cast<int>(unit.code)));
    const Glyph* glyph = GlyphFor(unit.code, std::min(size, kMaxDrawnSize));
    if (!glyph) return false;
    const int drawn = std::min(size, kMaxDrawnSize);
    // The same placement as DrawGlyph with the cell at (0, 0); a change to one has to be made to
    // the other, or the check no longer matches what is drawn.
    const int penX = glyph->advance > 0 && glyph->advance <= unit.width ? (unit.width - glyph->advance) / 2 : 0;
    const int originX = penX + glyph->left, originY = glyph->top;
    for (int gy = 0; gy < glyph->height; ++gy) {
        const int y = originY + gy;
        if (y < 0 || y >= drawn) continue;
        for (int gx = 0; gx < glyph->width; ++gx) {
            const int x = originX + gx;
            if (x >= 0 && x < unit.width && glyph->coverage[static_cast<size_t>(gy) * glyph->width + gx] != 0)
                return true;
        }
    }
    return false;
}

TextListener g_textListener = nullptr;

}  // namespace

void SetTextListener(TextListener listener) { g_textListener = listener; }

}  // namespace platform::gfx

using namespace platform::gfx;

BOOL CMyBitmap::GameFontCreate() {
    DeviceLock lock(DeviceMutex());
    return HasFont() ? TRUE : FALSE;
}

void CMyBitmap::ShowString(int nX, int nY, DWORD dwColor, const char* pszText, const char*, int nFontSize, int,
                           RENDER_TEXT_STYLE nStyle, DWORD dwEffectColor, CMyPos posEffectOffset) {
    // The listener hears of a text once, whatever its style, with the size before EffectiveSize
    // changes it. It runs before the device lock is taken here, and empty texts are reported
    // although nothing is drawn for them.
    if (g_textListener && pszText) g_textListener(nX, nY, dwColor, pszText, nFontSize);
    DrawStyled(nX, nY, dwColor, pszText, EffectiveSize(nFontSize), nStyle, dwEffectColor, posEffectOffset, false,
               false);
}

CMySize CMyBitmap::ShowStringEx(int nX, int nY, DWORD dwColor, const char* pszText, const char* pszFont,
                                int nFontSize, int nEffectValue, RENDER_TEXT_STYLE nStyle, DWORD dwEffectColor,
                                CMyPos posEffectOffset) {
    ShowString(nX, nY, dwColor, pszText, pszFont, nFontSize, nEffectValue, nStyle, dwEffectColor, posEffectOffset);
    // The size is that of the text's cells alone; a shadow or outline reaching beyond them is not
    // counted.
    return Measure(pszText, EffectiveSize(nFontSize), false);
}

void CMyBitmap::ShowTString(int nX, int nY, DWORD dwColor, const char* pszText, const char*, int nFontSize, int,
                            RENDER_TEXT_STYLE nStyle, DWORD dwEffectColor, CMyPos posEffectOffset) {
    // The only caller that asks for a column; it does not report to the text listener.
    DrawStyled(nX, nY, dwColor, pszText, EffectiveSize(nFontSize), nStyle, dwEffectColor, posEffectOffset, true,
               false);
}

void CMyBitmap::ShowEmotionString(int nX, int nY, DWORD dwColor, const char* pszText, const char*, int nFontSize,
                                  int, RENDER_TEXT_STYLE nStyle, DWORD dwEffectColor, CMyPos posEffectOffset,
                                  IDataIcon* pIcons) {
    if (g_textListener && pszText) g_textListener(nX, nY, dwColor, pszText, nFontSize);
    // Only whether pIcons is null matters here: with icons, face marks become blank cells, and no
    // icon is drawn into them.
    DrawStyled(nX, nY, dwColor, pszText, EffectiveSize(nFontSize), nStyle, dwEffectColor, posEffectOffset, false,
               pIcons != nullptr);
}

CMySize CMyBitmap::ShowEmotionStringEx(int nX, int nY, DWORD dwColor, const char* pszText, const char* pszFont,
                                       int nFontSize, int nEffectValue, RENDER_TEXT_STYLE nStyle,
                                       DWORD dwEffectColor, CMyPos posEffectOffset, IDataIcon* pIcons) {
    ShowEmotionString(nX, nY, dwColor, pszText, pszFont, nFontSize, nEffectValue, nStyle, dwEffectColor,
                      posEffectOffset, pIcons);
    // Must pass the same faces choice as the drawing above, or the returned width would count a
    // mark's bytes one by one.
    return Measure(pszText, EffectiveSize(nFontSize), pIcons != nullptr);
}

CMySize CMyBitmap::CalcuTextExtent(const char* pszText, const char*, int nFontSize, IDataIcon* pIcons,
                                   int nIconSize) {
    // The icon size counts only without a font size: 16 and 20 measure at 16, 0 and 20 at 20, 0
    // and 0 at 12.
    const int size = EffectiveSize(nFontSize > 0 ? nFontSize : nIconSize);
    return Measure(pszText, size, pIcons != nullptr);
}

int CMyBitmap::GetFontSize() { return kDefaultFontSize; }

void CMyBitmap::GetFontSize(CMySize& size) { size = CMySize{kDefaultFontSize / 2, kDefaultFontSize}; }

const char* CMyBitmap::GetDefaultFontName() {
    DeviceLock lock(DeviceMutex());
    return FontFamilyName();
}

// The index must not lie past the text's terminator, as only negative ones are refused. The byte
// is judged without those before it, so the index of a trail byte can also answer TRUE; walk from
// the start to know which it is.
BOOL CMyBitmap::IsDBCSLeadByte(const char* pszText, int nIndex) {
    if (!pszText || nIndex < 0) return FALSE;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pszText);
    // A lead byte at the end has no trail byte to take along.
    return ::IsDBCSLeadByte(p[nIndex]) && p[nIndex + 1] != 0 ? TRUE : FALSE;
}

// TRUE only when each unit of the text sets a pixel, so one blank or unknown character fails the
// whole text. Null and empty texts fail as well.
BOOL CMyBitmap::CheckStringPixels(const char* pszText, int, const char*, int nFontSize) {
    if (!pszText || !*pszText) return FALSE;
    const int size = EffectiveSize(nFontSize);
    // Held over the whole walk, so that the glyph pointers GlyphSetsPixels reads are used under
    // the lock, as in DrawStyled.
    DeviceLock lock(DeviceMutex());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pszText);
    while (*p) {
        const Unit unit = NextUnit(p, size, false);
        if (!GlyphSetsPixels(unit, size)) return FALSE;
        p += unit.bytes;
    }
    return TRUE;
}

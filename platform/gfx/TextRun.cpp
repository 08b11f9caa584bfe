#include "platform/gfx/TextRun.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Gbk.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Raster.h"

namespace platform::gfx {

namespace {

// Larger texts are drawn glyph by glyph; a full cache is emptied.
constexpr size_t kMaxRunBytes = 64 * 1024;
constexpr size_t kMaxCachedBytes = 8 * 1024 * 1024;
constexpr int kMaxRunSize = 256;

struct RunCache {
    std::unordered_map<std::string, std::unique_ptr<TextRun>> runs;
    size_t bytes = 0;
    std::string key;  // reused, so a look-up allocates nothing
};

RunCache& RunCacheOf() {
    static RunCache* cache = new RunCache;  // lives until the process ends
    return *cache;
}

// Four 8-bit channels in 16-bit lanes, each multiplied by k/255 with the
// rounding of Mul255: lanes never carry into each other (255 * 255 + 128 + 254
// stays below 65536).
constexpr uint64_t kLaneLow = 0x00FF00FF00FF00FFull;
constexpr uint64_t kLaneHalf = 0x0080008000800080ull;

uint64_t Lanes(uint32_t argb) {
    return (static_cast<uint64_t>(Alpha(argb)) << 48) | (static_cast<uint64_t>(Red(argb)) << 32) |
           (static_cast<uint64_t>(Green(argb)) << 16) | Blue(argb);
}

uint64_t MulLanes(uint64_t lanes, uint32_t k) {
    const uint64_t t = lanes * k + kLaneHalf;
    return ((t + ((t >> 8) & kLaneLow)) >> 8) & kLaneLow;
}

// BlendOver of (a << 24 | rgb) with the source lanes (255, r, g, b): the same
// rounding, the same packing of each channel sum.
void BlendOverLanes(uint32_t& dst, uint32_t a, uint32_t rgb, uint64_t source) {
    if (a == 255) {
        dst = 0xff000000u | rgb;
        return;
    }
    if (a == 0) return;
    const uint64_t sum = MulLanes(source, a) + MulLanes(Lanes(dst), 255 - a);
    dst = Argb(static_cast<uint32_t>(sum >> 48), static_cast<uint32_t>(sum >> 32) & 0xffff,
               static_cast<uint32_t>(sum >> 16) & 0xffff, static_cast<uint32_t>(sum) & 0xffff);
}

bool IsFaceCode(const unsigned char* p) {
    return p[0] == '#' && std::isdigit(p[1]) && std::isdigit(p[2]);
}

// Copies a glyph's coverage into its cell of the run, clipped to the cell.
void PlaceGlyph(TextRun& run, const Glyph& glyph, int cellX, int cellY, int cellW, int size) {
    const int penX = cellX + (glyph.advance > 0 && glyph.advance <= cellW ? (cellW - glyph.advance) / 2 : 0);
    const int originX = penX + glyph.left;
    const int originY = cellY + Baseline(size) - glyph.top;
    for (int gy = 0; gy < glyph.height; ++gy) {
        const int y = originY + gy;
        if (y < cellY || y >= cellY + size) continue;
        const uint8_t* cov = glyph.coverage.data() + static_cast<size_t>(gy) * glyph.width;
        uint8_t* row = run.coverage.data() + static_cast<size_t>(y) * run.width;
        for (int gx = 0; gx < glyph.width; ++gx) {
            const int x = originX + gx;
            if (x >= cellX && x < cellX + cellW && cov[gx] != 0) row[x] = cov[gx];
        }
    }
}

std::unique_ptr<TextRun> LayOutRun(const char* text, int size, bool vertical, bool faces) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    size_t width = 0, height = 0;
    for (const unsigned char* q = p; *q;) {
        const TextUnit unit = NextTextUnit(q, size, faces);
        if (vertical) {
            width = std::max(width, static_cast<size_t>(unit.width));
            height += static_cast<size_t>(size);
        } else {
            width += static_cast<size_t>(unit.width);
            height = static_cast<size_t>(size);
        }
        q += unit.bytes;
        if (width * height > kMaxRunBytes) return nullptr;
    }
    auto run = std::make_unique<TextRun>();
    run->width = static_cast<int>(width);
    run->height = static_cast<int>(height);
    run->coverage.assign(width * height, 0);
    int cx = 0, cy = 0;
    while (*p) {
        const TextUnit unit = NextTextUnit(p, size, faces);
        if (unit.code >= 0x21)
            if (const Glyph* glyph = GlyphFor(unit.code, size)) PlaceGlyph(*run, *glyph, cx, cy, unit.width, size);
        p += unit.bytes;
        if (vertical)
            cy += size;
        else
            cx += unit.width;
    }
    for (int y = 0; y < run->height; ++y) {
        const uint8_t* row = run->coverage.data() + static_cast<size_t>(y) * run->width;
        int left = 0, right = run->width;
        while (left < right && row[left] == 0) ++left;
        while (right > left && row[right - 1] == 0) --right;
        if (left < right) run->spans.push_back(TextRun::Span{y, left, right});
    }
    return run;
}

}  // namespace

TextUnit NextTextUnit(const unsigned char* p, int size, bool faces) {
    if (faces && IsFaceCode(p)) return TextUnit{0, 3, size};
    if (::IsDBCSLeadByte(p[0]) && p[1] != 0) return TextUnit{static_cast<unsigned>(p[0]) << 8 | p[1], 2, size};
    return TextUnit{p[0], 1, size / 2};
}

const TextRun* CachedTextRun(const char* text, int size, bool vertical, bool faces) {
    if (!text || !*text || size <= 0 || size > kMaxRunSize || !HasFont()) return nullptr;
    RunCache& cache = RunCacheOf();
    cache.key.assign(text);
    cache.key.push_back('\0');
    cache.key.push_back(static_cast<char>(size >> 8));
    cache.key.push_back(static_cast<char>(size & 0xff));
    cache.key.push_back(static_cast<char>((vertical ? 1 : 0) | (faces ? 2 : 0)));
    auto found = cache.runs.find(cache.key);
    if (found != cache.runs.end()) return found->second.get();
    std::unique_ptr<TextRun> run = LayOutRun(text, size, vertical, faces);
    if (!run) return nullptr;
    const size_t bytes = run->coverage.size() + run->spans.size() * sizeof(TextRun::Span) + cache.key.size();
    if (cache.bytes + bytes > kMaxCachedBytes) {
        cache.runs.clear();
        cache.bytes = 0;
    }
    cache.bytes += bytes;
    return cache.runs.emplace(cache.key, std::move(run)).first->second.get();
}

void DrawRun(Surface& target, int x, int y, uint32_t colour, const TextRun& run) {
    const uint32_t alpha = Alpha(colour), rgb = colour & 0x00ffffffu;
    const uint64_t source = Lanes(0xff000000u | rgb);
    for (const TextRun::Span& span : run.spans) {
        const int ty = y + span.row;
        if (ty < 0 || ty >= target.height) continue;
        const int left = std::max(span.left, -x), right = std::min(span.right, target.width - x);
        if (left >= right) continue;
        const uint8_t* cov = run.coverage.data() + static_cast<size_t>(span.row) * run.width;
        uint32_t* row = target.Row(ty);
        for (int i = left; i < right; ++i)
            if (cov[i] != 0) BlendOverLanes(row[x + i], Mul255(alpha, cov[i]), rgb, source);
    }
}

}  // namespace platform::gfx

#include "platform/gfx/TextRun.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Gbk.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Raster.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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

// Pixels of one colour whose alpha is alpha * coverage / 255, rounded as
// Mul255 rounds: eight at a time where the processor has 16-bit lanes.
void CoverageSource(uint32_t* out, const uint8_t* cov, int n, uint32_t alpha, uint32_t rgb) {
    int k = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i a16 = _mm_set1_epi16(static_cast<short>(alpha));
    const __m128i k128 = _mm_set1_epi16(128), k257 = _mm_set1_epi16(257);
    const __m128i colour = _mm_set1_epi32(static_cast<int>(rgb));
    for (; k + 8 <= n; k += 8) {
        const __m128i c = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cov + k)), zero);
        const __m128i a = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(c, a16), k128), k257);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k),
                         _mm_or_si128(_mm_slli_epi32(_mm_unpacklo_epi16(a, zero), 24), colour));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k + 4),
                         _mm_or_si128(_mm_slli_epi32(_mm_unpackhi_epi16(a, zero), 24), colour));
    }
#endif
    for (; k < n; ++k) out[k] = (Mul255(alpha, cov[k]) << 24) | rgb;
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
    // Each span becomes source pixels of the colour at the coverage's alpha,
    // a chunk at a time, drawn over the row as a picture row is.
    constexpr int kChunk = 256;
    uint32_t source[kChunk];
    const uint32_t alpha = Alpha(colour), rgb = colour & 0x00ffffffu;
    for (const TextRun::Span& span : run.spans) {
        const int ty = y + span.row;
        if (ty < 0 || ty >= target.height) continue;
        const int left = std::max(span.left, -x), right = std::min(span.right, target.width - x);
        if (left >= right) continue;
        const uint8_t* cov = run.coverage.data() + static_cast<size_t>(span.row) * run.width;
        for (int i = left; i < right; i += kChunk) {
            const int n = std::min(kChunk, right - i);
            CoverageSource(source, cov + i, n, alpha, rgb);
            BlendOverRun(target.Row(ty) + (x + i), source, n);
        }
    }
}

}  // namespace platform::gfx

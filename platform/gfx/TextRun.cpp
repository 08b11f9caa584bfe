#include "platform/gfx/TextRun.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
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

// Texts of a few bytes (single characters drawn cell by cell, short names)
// are found by a packed key in a small direct-mapped table before the map of
// every run.
constexpr size_t kShortTextBytes = 8;
constexpr size_t kShortSlots = 1024;

struct ShortRunKey {
    uint64_t text = 0;  // the bytes, zero after the end
    uint32_t rest = 0;  // length, size and flags; 0: no short key
    bool operator==(const ShortRunKey& o) const { return text == o.text && rest == o.rest; }
};

struct ShortRunSlot {
    ShortRunKey key;  // an empty slot's rest is 0, which no key has
    const TextRun* run = nullptr;
};

// Longer texts (bubbles, chat lines, titles) are found by a hash of their
// key in a second direct-mapped table, whose slot points at the key kept in
// the map: a hit compares the bytes once and builds no key.
constexpr size_t kLongSlots = 1024;

struct LongRunSlot {
    uint64_t hash = 0;
    const std::string* key = nullptr;  // the map's own key; null: empty slot
    const TextRun* run = nullptr;
};

struct RunCache {
    std::unordered_map<std::string, std::unique_ptr<TextRun>> runs;
    size_t bytes = 0;
    std::string key;  // reused, so a look-up allocates nothing
    ShortRunSlot shortRuns[kShortSlots];
    LongRunSlot longRuns[kLongSlots];

    void Clear() {
        runs.clear();
        bytes = 0;
        for (ShortRunSlot& slot : shortRuns) slot = ShortRunSlot{};
        for (LongRunSlot& slot : longRuns) slot = LongRunSlot{};
    }
};

// The last bytes of a run's key after its text: size and flags.
constexpr size_t kKeyTailBytes = 4;

void KeyTailOf(char* tail, int size, bool vertical, bool faces) {
    tail[0] = '\0';
    tail[1] = static_cast<char>(size >> 8);
    tail[2] = static_cast<char>(size & 0xff);
    tail[3] = static_cast<char>((vertical ? 1 : 0) | (faces ? 2 : 0));
}

// The packed key of a text of at most kShortTextBytes bytes; rest 0 for a
// longer text.
ShortRunKey ShortKeyOf(const char* text, int size, bool vertical, bool faces) {
    ShortRunKey key;
    size_t n = 0;
    for (; n < kShortTextBytes && text[n]; ++n)
        key.text |= static_cast<uint64_t>(static_cast<unsigned char>(text[n])) << (8 * n);
    if (text[n]) return ShortRunKey{};
    key.rest = static_cast<uint32_t>(n) | static_cast<uint32_t>(size & 0x1ff) << 4 |
               static_cast<uint32_t>((vertical ? 1 : 0) | (faces ? 2 : 0)) << 13 | 1u << 15;
    return key;
}

RunCache& RunCacheOf() {
    static RunCache* cache = new RunCache;  // lives until the process ends
    return *cache;
}

bool IsFaceCode(const unsigned char* p) {
    return p[0] == '#' && std::isdigit(p[1]) && std::isdigit(p[2]);
}

// Copies a glyph's coverage into its cell of the run, clipped to the cell.
void PlaceGlyph(TextRun& run, const Glyph& glyph, int cellX, int cellY, int cellW, int size) {
    const int penX = cellX + (glyph.advance > 0 && glyph.advance <= cellW ? (cellW - glyph.advance) / 2 : 0);
    const int originX = penX + glyph.left;
    const int originY = cellY + glyph.top;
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
    const ShortRunKey shortKey = ShortKeyOf(text, size, vertical, faces);
    ShortRunSlot* pSlot =
        shortKey.rest ? &cache.shortRuns[((shortKey.text ^ shortKey.rest) * 0x9E3779B97F4A7C15ULL) >> 54] : nullptr;
    if (pSlot && pSlot->key == shortKey) return pSlot->run;
    char tail[kKeyTailBytes];
    KeyTailOf(tail, size, vertical, faces);
    LongRunSlot* pLong = nullptr;
    uint64_t uHash = 0;
    const size_t nLength = std::strlen(text);
    if (!pSlot) {
        uHash = std::hash<std::string_view>{}(std::string_view(text, nLength)) ^
                (static_cast<uint64_t>(static_cast<uint32_t>(size)) << 2 | (vertical ? 1 : 0) | (faces ? 2 : 0));
        pLong = &cache.longRuns[(uHash * 0x9E3779B97F4A7C15ULL) >> 54];
        if (pLong->key && pLong->hash == uHash && pLong->key->size() == nLength + kKeyTailBytes &&
            std::memcmp(pLong->key->data(), text, nLength) == 0 &&
            std::memcmp(pLong->key->data() + nLength, tail, kKeyTailBytes) == 0)
            return pLong->run;
    }
    cache.key.assign(text, nLength);
    cache.key.append(tail, kKeyTailBytes);
    auto found = cache.runs.find(cache.key);
    const TextRun* pRun = nullptr;
    if (found != cache.runs.end()) {
        pRun = found->second.get();
    } else {
        std::unique_ptr<TextRun> run = LayOutRun(text, size, vertical, faces);
        if (!run) return nullptr;
        const size_t bytes = run->coverage.size() + run->spans.size() * sizeof(TextRun::Span) + cache.key.size();
        if (cache.bytes + bytes > kMaxCachedBytes) cache.Clear();
        cache.bytes += bytes;
        found = cache.runs.emplace(cache.key, std::move(run)).first;
        pRun = found->second.get();
    }
    if (pSlot) *pSlot = ShortRunSlot{shortKey, pRun};
    if (pLong) *pLong = LongRunSlot{uHash, &found->first, pRun};
    return pRun;
}

namespace {

// One colour at alpha * coverage / 255 drawn over each pixel as BlendOver
// draws it: a pixel of no coverage keeps its colour.
void DrawRunPortable(Surface& target, int x, int y, uint32_t alpha, uint32_t rgb, const TextRun& run) {
    for (const TextRun::Span& span : run.spans) {
        const int ty = y + span.row;
        if (ty < 0 || ty >= target.height) continue;
        const int left = std::max(span.left, -x), right = std::min(span.right, target.width - x);
        const uint8_t* cov = run.coverage.data() + static_cast<size_t>(span.row) * run.width;
        uint32_t* row = target.Row(ty);
        for (int i = left; i < right; ++i) {
            const uint32_t a = Mul255(alpha, cov[i]);
            uint32_t& dst = row[x + i];
            if (a == 255)
                dst = 0xff000000u | rgb;
            else if (a != 0)
                dst = BlendOverPacked(dst, (a << 24) | rgb);
        }
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same eight pixels a step: each channel's round(source * a / 255) +
// round(target * (255 - a) / 255) in 16-bit lanes, the alpha channel's source
// 255; with no coverage that is the target itself, so a step needs no
// per-pixel choice. A short step reads and writes only its pixels.
struct CoverageBlend256 {
    __m256i k128, k255, k257, sourceLo, sourceHi, lanes, spreadLo, spreadHi;
    __m128i alpha16, k128x, k257x;
    bool bFullAlpha;  // the colour is opaque: a pixel's alpha is its coverage
};

__attribute__((target("avx2"))) inline __m256i BlendCoverageHalf(const CoverageBlend256& b, __m256i s16, __m256i d16,
                                                                 __m256i a) {
    const __m256i ts = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(s16, a), b.k128), b.k257);
    const __m256i td =
        _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(b.k255, a)), b.k128), b.k257);
    return _mm256_add_epi16(ts, td);
}

// m pixels at p; with bWhole the step reads and writes eight (the pixels past
// m have no coverage and get their own colour back).
__attribute__((target("avx2"))) inline void BlendCoverageStep(const CoverageBlend256& b, uint32_t* p, uint64_t uCov,
                                                              int m, bool bWhole) {
    // The pixels' alphas as bytes, then each alpha in the four 16-bit lanes
    // of its pixel, in the order the target's unpacked halves take.
    uint64_t uAlpha = uCov;
    if (!b.bFullAlpha) {
        const __m128i c16 = _mm_cvtepu8_epi16(_mm_cvtsi64_si128(static_cast<long long>(uCov)));
        const __m128i a16 = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(c16, b.alpha16), b.k128x), b.k257x);
        uAlpha = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(a16, a16)));
    }
    const __m256i a8 = _mm256_set1_epi64x(static_cast<long long>(uAlpha));
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(m), b.lanes);
    const __m256i d = bWhole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))
                             : _mm256_maskload_epi32(reinterpret_cast<const int*>(p), mask);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = BlendCoverageHalf(b, b.sourceLo, _mm256_unpacklo_epi8(d, zero), _mm256_shuffle_epi8(a8, b.spreadLo));
    const __m256i hi = BlendCoverageHalf(b, b.sourceHi, _mm256_unpackhi_epi8(d, zero), _mm256_shuffle_epi8(a8, b.spreadHi));
    const __m256i out = _mm256_packus_epi16(lo, hi);
    if (bWhole)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), out);
    else
        _mm256_maskstore_epi32(reinterpret_cast<int*>(p), mask, out);
}

__attribute__((target("avx2"))) void DrawRun256(Surface& target, int x, int y, uint32_t alpha, uint32_t rgb,
                                                const TextRun& run) {
    CoverageBlend256 b;
    const __m256i zero = _mm256_setzero_si256();
    b.k128 = _mm256_set1_epi16(128);
    b.k255 = _mm256_set1_epi16(255);
    b.k257 = _mm256_set1_epi16(257);
    const __m256i source = _mm256_set1_epi32(static_cast<int>(0xff000000u | rgb));
    b.sourceLo = _mm256_unpacklo_epi8(source, zero);
    b.sourceHi = _mm256_unpackhi_epi8(source, zero);
    b.lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // The unpacked low half holds pixels 0, 1 (first lane) and 4, 5 (second
    // lane), the high half 2, 3 and 6, 7; -1 gives a zero byte.
    b.spreadLo = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1,  //
                                  4, -1, 4, -1, 4, -1, 4, -1, 5, -1, 5, -1, 5, -1, 5, -1);
    b.spreadHi = _mm256_setr_epi8(2, -1, 2, -1, 2, -1, 2, -1, 3, -1, 3, -1, 3, -1, 3, -1,  //
                                  6, -1, 6, -1, 6, -1, 6, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    b.alpha16 = _mm_set1_epi16(static_cast<short>(alpha));
    b.k128x = _mm_set1_epi16(128);
    b.k257x = _mm_set1_epi16(257);
    b.bFullAlpha = alpha == 255;
    const uint32_t* pEnd = target.pixels.data() + target.pixels.size();
    // The spans' walk is written out here: a lambda would not take the
    // processor's wide steps inline.
    for (const TextRun::Span& span : run.spans) {
        const int ty = y + span.row;
        if (ty < 0 || ty >= target.height) continue;
        const int left = std::max(span.left, -x), right = std::min(span.right, target.width - x);
        if (left >= right) continue;
        const uint8_t* cov = run.coverage.data() + static_cast<size_t>(span.row) * run.width + left;
        uint32_t* dst = target.Row(ty) + (x + left);
        const int n = right - left;
        for (int i = 0; i < n; i += 8) {
            const int m = n - i < 8 ? n - i : 8;
            uint64_t uCov = 0;
            if (m == 8)
                std::memcpy(&uCov, cov + i, 8);
            else
                for (int k = 0; k < m; ++k) uCov |= static_cast<uint64_t>(cov[i + k]) << (8 * k);
            // A short step inside the surface is taken whole: cheaper than
            // a masked one.
            if (uCov != 0) BlendCoverageStep(b, dst + i, uCov, m, m == 8 || dst + i + 8 <= pEnd);
        }
    }
}

// The same blend sixteen pixels a step where the processor has AVX-512 (byte
// and word lanes): the lanes hold the same values as the eight-pixel step's,
// and a step's masks read and write only the pixels of its span.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void DrawRun512(Surface& target, int x, int y, uint32_t alpha,
                                                                      uint32_t rgb, const TextRun& run) {
    const __m512i zero = _mm512_setzero_si512();
    const __m512i k128 = _mm512_set1_epi16(128), k255 = _mm512_set1_epi16(255), k257 = _mm512_set1_epi16(257);
    const __m512i source = _mm512_set1_epi32(static_cast<int>(0xff000000u | rgb));
    const __m512i sourceLo = _mm512_unpacklo_epi8(source, zero), sourceHi = _mm512_unpackhi_epi8(source, zero);
    const __m256i alpha16 = _mm256_set1_epi16(static_cast<short>(alpha));
    const __m256i k128x = _mm256_set1_epi16(128), k257x = _mm256_set1_epi16(257);
    const __m512i spread = _mm512_set1_epi32(0x01010101);
    for (const TextRun::Span& span : run.spans) {
        const int ty = y + span.row;
        if (ty < 0 || ty >= target.height) continue;
        const int left = std::max(span.left, -x), right = std::min(span.right, target.width - x);
        if (left >= right) continue;
        const uint8_t* cov = run.coverage.data() + static_cast<size_t>(span.row) * run.width + left;
        uint32_t* dst = target.Row(ty) + (x + left);
        const int n = right - left;
        for (int i = 0; i < n; i += 16) {
            const int m = n - i < 16 ? n - i : 16;
            const __mmask16 mask = static_cast<__mmask16>(m == 16 ? 0xFFFFu : (1u << m) - 1);
            const __m128i c8 = _mm_maskz_loadu_epi8(mask, cov + i);
            if (_mm_test_epi8_mask(c8, c8) == 0) continue;  // no coverage: the pixels keep their colours
            // The pixels' alphas, then each alpha in the four bytes of its pixel.
            const __m256i c16 = _mm256_cvtepu8_epi16(c8);
            const __m256i a16 = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(c16, alpha16), k128x), k257x);
            const __m512i a8 = _mm512_mullo_epi32(_mm512_maskz_cvtepu16_epi32(0xFFFF, a16), spread);
            const __m512i d = _mm512_maskz_loadu_epi32(mask, dst + i);
            const __m512i aLo = _mm512_unpacklo_epi8(a8, zero), aHi = _mm512_unpackhi_epi8(a8, zero);
            // round(source * a / 255) + round(target * (255 - a) / 255), as the eight-pixel step.
            const __m512i lo = _mm512_add_epi16(
                _mm512_mulhi_epu16(_mm512_add_epi16(_mm512_mullo_epi16(sourceLo, aLo), k128), k257),
                _mm512_mulhi_epu16(
                    _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(d, zero), _mm512_sub_epi16(k255, aLo)), k128),
                    k257));
            const __m512i hi = _mm512_add_epi16(
                _mm512_mulhi_epu16(_mm512_add_epi16(_mm512_mullo_epi16(sourceHi, aHi), k128), k257),
                _mm512_mulhi_epu16(
                    _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(d, zero), _mm512_sub_epi16(k255, aHi)), k128),
                    k257));
            _mm512_mask_storeu_epi32(dst + i, mask, _mm512_packus_epi16(lo, hi));
        }
    }
}

using DrawRunFn = void (*)(Surface&, int, int, uint32_t, uint32_t, const TextRun&);
DrawRunFn DrawRunOfWidth(int nPixels) {
    __builtin_cpu_init();
    if (nPixels >= 16 && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")) return &DrawRun512;
    if (nPixels >= 8 && __builtin_cpu_supports("avx2")) return &DrawRun256;
    return &DrawRunPortable;
}
DrawRunFn g_drawRun = DrawRunOfWidth(16);
#else
using DrawRunFn = void (*)(Surface&, int, int, uint32_t, uint32_t, const TextRun&);
DrawRunFn DrawRunOfWidth(int) { return &DrawRunPortable; }
DrawRunFn g_drawRun = &DrawRunPortable;
#endif

}  // namespace

int UseCoverageRunWidth(int nPixels) {
    g_drawRun = DrawRunOfWidth(nPixels);
#if defined(__x86_64__) && defined(__GNUC__)
    if (g_drawRun == &DrawRun512) return 16;
    if (g_drawRun == &DrawRun256) return 8;
#endif
    return 1;
}

void DrawRun(Surface& target, int x, int y, uint32_t colour, const TextRun& run) {
    const uint32_t alpha = Alpha(colour);
    if (alpha == 0) return;  // nothing shows
    // Texts are mostly drawn over pixels the frame touched long before (the
    // clear, the pictures): all of the run's rows are asked for at once, so
    // that their reads from memory overlap instead of waiting row by row.
    if (y + run.height > 0 && y < target.height && x + run.width > 0 && x < target.width) {
        const int left = std::max(x, 0), right = std::min(x + run.width, target.width) - 1;
        for (const TextRun::Span& span : run.spans) {
            const int ty = y + span.row;
            if (ty < 0 || ty >= target.height) continue;
            const uint32_t* row = target.Row(ty);
            __builtin_prefetch(row + left, 1);
            __builtin_prefetch(row + right, 1);
        }
    }
    g_drawRun(target, x, y, alpha, colour & 0x00ffffffu, run);
}

}  // namespace platform::gfx

/*
 * A software rasteriser that draws shapes and stretched pictures into ARGB surfaces. Shapes are
 * cut to the target and broken into rows; rows in normal blending go to run functions, other
 * blends to BlendPixel one pixel at a time. The run functions exist in several widths: the widest
 * one the processor supports takes whole groups, and narrower code finishes the rest. Two rounding
 * rules are in use, one for spans and one for pictures, and each width has to keep to the rule of
 * its family. Nothing is locked here: the callers hold the device lock.
 */
#include "platform/gfx/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace platform::gfx {

namespace {

// Factors are on a scale where 255 stands for one. Any other number, 0 included, gives source
// alpha on the source side and one on the target side.
uint32_t Factor(int f, uint32_t sc, uint32_t sa, uint32_t dc, uint32_t da, bool isSource) {
    switch (f) {
        case 1: return 0;
        case 2: return 255;
        case 3: return sc;
        case 4: return 255 - sc;
        case 5: return sa;
        case 6: return 255 - sa;
        case 7: return da;
        case 8: return 255 - da;
        case 9: return dc;
        case 10: return 255 - dc;
        default: return isSource ? sa : 255;
    }
}

// Source alpha with inverse source alpha, the usual transparent drawing. It decides whether the
// fast run functions may be used.
bool IsNormal(const BlendMode& m) { return m.src == 5 && m.dst == 6; }

#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// Blending one translucent colour over a run of pixels, many at a time with
// one 16-bit lane per channel (bytes B, G, R, A): t = d * (255 - a) + s * a +
// 128, then (t + (t >> 8)) >> 8, which is the high half of t * 257 for every
// 16-bit t. Each returns where it stopped; the caller finishes the last pixels.
struct ConstantBlend {
    uint16_t w;           // 255 - a
    uint64_t sourceBGRA;  // the four source terms, one 16-bit lane each
};

// A lane never overflows: the colour and target weights add up to 255, so the largest sum is 255 *
// 255 + 128 = 65153. Half-transparent red has a = 128, so its red lane is 255 * 128 + 128 = 32768,
// which over black comes out as 128.
ConstantBlend MakeConstantBlend(uint32_t argb) {
    const uint32_t a = Alpha(argb);
    const uint64_t sb = Blue(argb) * a + 128, sg = Green(argb) * a + 128;
    // The alpha lane takes 255 instead of the colour's alpha, so a drawn pixel gets more opaque,
    // never less.
    const uint64_t sr = Red(argb) * a + 128, sa = 255 * a + 128;
    return ConstantBlend{static_cast<uint16_t>(255 - a), sb | sg << 16 | sr << 32 | sa << 48};
}

#if defined(__x86_64__)
// Unpacking and packing both work within 128-bit parts, so the two cancel out and the pixels keep
// their order.
__attribute__((target("avx512f,avx512bw"))) inline __m512i Blend16(__m512i d, __m512i w, __m512i src) {
    const __m512i zero = _mm512_setzero_si512();
    const __m512i k257 = _mm512_set1_epi16(257);
    __m512i lo = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(d, zero), w), src);
    __m512i hi = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(d, zero), w), src);
    lo = _mm512_mulhi_epu16(lo, k257);
    hi = _mm512_mulhi_epu16(hi, k257);
    return _mm512_packus_epi16(lo, hi);
}

__attribute__((target("avx512f,avx512bw"))) int BlendConstantRun512(uint32_t* row, int x0, int x1, ConstantBlend b) {
    const __m512i w = _mm512_set1_epi16(static_cast<short>(b.w));
    const __m512i src = _mm512_set1_epi64(static_cast<long long>(b.sourceBGRA));
    int x = x0;
    // Pixels up to a 64-byte boundary under a mask, so that the wide loads
    // below never straddle two cache lines; nothing outside the run is
    // read or written.
    const int head = static_cast<int>((64 - (reinterpret_cast<uintptr_t>(row + x) & 63)) & 63) / 4;
    // With the row 16 bytes past a boundary, 48 bytes or 12 pixels come first. If the run is
    // shorter than that, fewer than 16 pixels are left, the wide loop does not start and the
    // masked tail takes them.
    if (head > 0 && x + head <= x1) {
        const __mmask16 m = static_cast<__mmask16>((1u << head) - 1);
        _mm512_mask_storeu_epi32(row + x, m, Blend16(_mm512_maskz_loadu_epi32(m, row + x), w, src));
        x += head;
    }
    for (; x + 16 <= x1; x += 16) _mm512_storeu_si512(row + x, Blend16(_mm512_loadu_si512(row + x), w, src));
    if (x < x1) {
        // Between 1 and 15 pixels are left here, so the mask fits its 16 bits.
        const __mmask16 m = static_cast<__mmask16>((1u << (x1 - x)) - 1);
        _mm512_mask_storeu_epi32(row + x, m, Blend16(_mm512_maskz_loadu_epi32(m, row + x), w, src));
        x = x1;
    }
    return x;
}

// Takes whole groups of eight and returns the first column not drawn: of 21 pixels, 16 are done
// and 5 remain for the caller.
__attribute__((target("avx2"))) int BlendConstantRun256(uint32_t* row, int x0, int x1, ConstantBlend b) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i w = _mm256_set1_epi16(static_cast<short>(b.w));
    const __m256i src = _mm256_set1_epi64x(static_cast<long long>(b.sourceBGRA));
    const __m256i k257 = _mm256_set1_epi16(257);
    int x = x0;
    for (; x + 8 <= x1; x += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), w), src);
        __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), w), src);
        lo = _mm256_mulhi_epu16(lo, k257);
        hi = _mm256_mulhi_epu16(hi, k257);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), _mm256_packus_epi16(lo, hi));
    }
    return x;
}
#endif

int BlendConstantRunPortable(uint32_t* row, int x0, int x1, ConstantBlend b) {
    typedef uint8_t Bytes16 __attribute__((vector_size(16)));
    typedef uint16_t Lanes16 __attribute__((vector_size(32)));
    const uint16_t w = b.w;
    Lanes16 src;
    // The four source terms repeat for each pixel in the order blue, green, red, alpha, matching
    // the bytes of a little-endian ARGB word.
    for (int i = 0; i < 16; ++i) src[i] = static_cast<uint16_t>(b.sourceBGRA >> (16 * (i % 4)));
    int x = x0;
    for (; x + 4 <= x1; x += 4) {
        Bytes16 bytes;
        // memcpy because the row is only known to be aligned for 32-bit pixels, not for the vector
        // type.
        std::memcpy(&bytes, row + x, sizeof bytes);
        Lanes16 t = __builtin_convertvector(bytes, Lanes16) * w + src;
        // The sum stays within 16 bits, since 65153 + 254 is below 65536, and the result is at
        // most 255, so narrowing to bytes loses nothing.
        t = (t + (t >> 8)) >> 8;
        bytes = __builtin_convertvector(t, Bytes16);
        std::memcpy(row + x, &bytes, sizeof bytes);
    }
    return x;
}

// Width 4 is the portable form, which needs no special instructions and is therefore offered
// everywhere this code compiles.
bool ConstantRunSupported(int nPixels) {
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (nPixels == 16) return __builtin_cpu_supports("avx512bw") != 0;
    if (nPixels == 8) return __builtin_cpu_supports("avx2") != 0;
#endif
    return nPixels == 4;
}

using ConstantRunFn = int (*)(uint32_t*, int, int, ConstantBlend);
// Support is not checked here. Ask ConstantRunSupported first, or the processor may meet an
// instruction it does not have.
ConstantRunFn ConstantRunOfWidth(int nPixels) {
#if defined(__x86_64__)
    if (nPixels == 16) return BlendConstantRun512;
    if (nPixels == 8) return BlendConstantRun256;
#endif
    (void)nPixels;
    return BlendConstantRunPortable;
}

// The widest form the processor runs, chosen once.
int WidestConstantRun() {
    for (int nPixels : {16, 8})
        if (ConstantRunSupported(nPixels)) return nPixels;
    return 4;
}

int BlendConstantRun(uint32_t* row, int x0, int x1, uint32_t argb) {
    // A local static is set up on the first call only, even when several threads draw.
    static const ConstantRunFn run = ConstantRunOfWidth(WidestConstantRun());
    const ConstantBlend b = MakeConstantBlend(argb);
    const int x = run(row, x0, x1, b);
    // The portable form goes on in groups of four, so up to three pixels can still be left; Span
    // finishes those.
    return x < x1 ? BlendConstantRunPortable(row, x, x1, b) : x;
}
#endif

// The nearest source index of successive target positions: floor(offset *
// s / d) for offset, offset + 1, ... without a division at every step.
struct NearestSteps {
    // Divides only where it must: most pictures start unclipped, many unscaled.
    NearestSteps(long long offset, int s, int d)
        : index(offset == 0 ? 0 : static_cast<int>(offset * s / d)),
          rem(offset == 0 ? 0 : offset * s % d),
          quot(s == d ? 1 : s < d ? 0 : s / d),
          step(s == d ? 0 : s < d ? s : s % d),
          size(d) {}
    // Before each step rem equals offset * s mod d and lies below d. As step is also below d, one
    // subtraction is enough. For 3 source pixels over 5 target pixels, rem runs 0, 3, 1, 4, 2 and
    // the index 0, 0, 1, 1, 2.
    void Next() {
        index += quot;
        rem += step;
        if (rem >= size) {
            rem -= size;
            ++index;
        }
    }
    int index;
    // Wider than the size, so that rem + step cannot overflow for very large sizes.
    long long rem;
    int quot;
    int step;
    int size;
};

// One source pixel over one target pixel as BlendOver does it, two channels
// a word: each channel's round(source * a / 255) + round(target * (255 - a) /
// 255), the alpha channel taking 255 as its source.
inline uint32_t BlendOverPacked(uint32_t d, uint32_t s) {
    const uint32_t a = Alpha(s), ia = 255 - a;
    const auto mul = [](uint32_t pair, uint32_t f) {
        // Each product is at most 255 * 255 + 128, so the lower channel never carries into the
        // upper one.
        const uint32_t t = pair * f + 0x00800080u;
        return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    };
    const uint32_t rb = mul(s & 0x00ff00ffu, a) + mul(d & 0x00ff00ffu, ia);
    // Green goes in the low half and a fixed 255 in the alpha half. The rounded source and target
    // parts are at most a and 255 - a, so their sum needs no capping.
    const uint32_t ag = mul(((s >> 8) & 0x000000ffu) | 0x00ff0000u, a) + mul((d >> 8) & 0x00ff00ffu, ia);
    return (ag << 8) | rb;
}

inline int BlendOverRunPortable(uint32_t* dst, const uint32_t* src, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t s = src[i], a = Alpha(s);
        // Opaque and fully transparent pixels would come out the same through the formula; the
        // tests save the work, and in the second case the write.
        if (a == 255)
            dst[i] = s;
        else if (a != 0)
            dst[i] = BlendOverPacked(dst[i], s);
    }
    // The count is returned only to share the signature of the wide forms, which can stop early.
    return n;
}

// One colour over a run of target pixels exactly as BlendOver draws it pixel
// by pixel (each term rounded on its own): the source terms are worked out
// once, only the target's are per pixel.
struct ColourOver {
    uint32_t ia;      // 255 - a
    uint32_t termRB;  // round(red * a / 255) and round(blue * a / 255), 16 bits each
    uint32_t termAG;  // a and round(green * a / 255)
};

// Multiplies two channels at once by f / 255, rounded. With f = 128, the pair 0x00ff0040 becomes
// 0x00800020: 255 gives 128 and 64 gives 32.
inline uint32_t Mul255Pairs(uint32_t pair, uint32_t f) {
    const uint32_t t = pair * f + 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// Rounding the source terms here is what separates this from MakeConstantBlend, which rounds the
// whole sum once. For source 1 over target 2 at alpha 128 this way gives 1 + 1 = 2, the other
// gives 1, so the two cannot be swapped without changing pixels.
ColourOver MakeColourOver(uint32_t argb) {
    const uint32_t a = Alpha(argb);
    return ColourOver{255 - a, Mul255Pairs(argb & 0x00ff00ffu, a), Mul255Pairs(((argb >> 8) & 0xffu) | 0x00ff0000u, a)};
}

int ColourOverRunPortable(uint32_t* dst, int n, const ColourOver& c) {
    for (int i = 0; i < n; ++i) {
        const uint32_t d = dst[i];
        const uint32_t rb = c.termRB + Mul255Pairs(d & 0x00ff00ffu, c.ia);
        const uint32_t ag = c.termAG + Mul255Pairs((d >> 8) & 0x00ff00ffu, c.ia);
        // No channel exceeds 255 after the additions, so the two words can be joined without
        // masks.
        dst[i] = (ag << 8) | rb;
    }
    return n;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels at a time, one 16-bit lane per channel (bytes B, G, R, A).
__attribute__((target("avx2"))) int ColourOverRun256(uint32_t* dst, int n, const ColourOver& c) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i k128 = _mm256_set1_epi16(128), k257 = _mm256_set1_epi16(257);
    const __m256i w = _mm256_set1_epi16(static_cast<short>(c.ia));
    // The halves are woven into the lane order blue, green, red, alpha: low red-blue, low
    // alpha-green, then the two high halves.
    const uint64_t terms = static_cast<uint64_t>(c.termRB & 0xffffu) | static_cast<uint64_t>(c.termAG & 0xffffu) << 16 |
                           static_cast<uint64_t>(c.termRB >> 16) << 32 | static_cast<uint64_t>(c.termAG >> 16) << 48;
    const __m256i src = _mm256_set1_epi64x(static_cast<long long>(terms));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), w);
        __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), w);
        // The source term is added after the target has been rounded. Adding it before the
        // multiplication by 257 would give the single rounding of ConstantBlend and differ from
        // the portable form.
        lo = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_add_epi16(lo, k128), k257), src);
        hi = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_add_epi16(hi, k128), k257), src);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}
#endif

bool ColourOverSupported(int nPixels) {
#if defined(__x86_64__) && defined(__GNUC__)
    // This runs while the globals below are being initialised, when the compiler's processor
    // checks need an explicit set-up call first.
    __builtin_cpu_init();
    if (nPixels == 8) return __builtin_cpu_supports("avx2") != 0;
#endif
    return nPixels == 1;
}

using ColourOverFn = int (*)(uint32_t*, int, const ColourOver&);
ColourOverFn ColourOverOfWidth(int nPixels) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (nPixels == 8) return ColourOverRun256;
#endif
    (void)nPixels;
    return ColourOverRunPortable;
}

// Chosen once at program start. The width passed on has been checked for support, as
// ColourOverOfWidth requires.
const ColourOverFn g_widestColourOver = ColourOverOfWidth(ColourOverSupported(8) ? 8 : 1);

#if defined(__x86_64__) && defined(__GNUC__)
// The same sums four and eight pixels at a time with one 16-bit lane per
// channel: round(x * f / 255) is the high half of (x * f + 128) * 257.
// Blocks wholly transparent are skipped and wholly opaque ones copied.
inline __m128i BlendOverHalf(__m128i s, __m128i d, __m128i alphaSource) {
    const __m128i k128 = _mm_set1_epi16(128), k255 = _mm_set1_epi16(255), k257 = _mm_set1_epi16(257);
    // The two shuffles copy lane 3 of each pixel, its alpha, into all four of its lanes, so each
    // channel is multiplied by its own pixel's alpha.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(alphaSource, 0xff), 0xff);
    const __m128i ts = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(s, a), k128), k257);
    const __m128i td = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(k255, a)), k128), k257);
    return _mm_add_epi16(ts, td);
}

// Needs no target attribute, because SSE2 belongs to every x86-64 processor. Returns how many
// pixels were handled, a multiple of four.
int BlendOverRun128(uint32_t* dst, const uint32_t* src, int n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_and_si128(s, alphaBytes);
        // The group is skipped only when all four alphas are 0; a mixed group goes through the
        // full sum, which leaves transparent pixels unchanged.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBytes)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        // The colour operand gets alpha 255, while the untouched s still supplies the weights.
        // Using so for both would draw every pixel opaque.
        const __m128i so = _mm_or_si128(s, alphaBytes);
        const __m128i lo = BlendOverHalf(_mm_unpacklo_epi8(so, zero), _mm_unpacklo_epi8(d, zero),
                                         _mm_unpacklo_epi8(s, zero));
        const __m128i hi = BlendOverHalf(_mm_unpackhi_epi8(so, zero), _mm_unpackhi_epi8(d, zero),
                                         _mm_unpackhi_epi8(s, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}

// The shuffles work within each 128-bit half, which suits the unpacked data: each half holds two
// whole pixels.
__attribute__((target("avx2"))) inline __m256i BlendOverHalf256(__m256i s, __m256i d, __m256i alphaSource) {
    const __m256i k128 = _mm256_set1_epi16(128), k255 = _mm256_set1_epi16(255), k257 = _mm256_set1_epi16(257);
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(alphaSource, 0xff), 0xff);
    const __m256i ts = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(s, a), k128), k257);
    const __m256i td =
        _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(k255, a)), k128), k257);
    return _mm256_add_epi16(ts, td);
}

__attribute__((target("avx2"))) int BlendOverRun256(uint32_t* dst, const uint32_t* src, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i alpha = _mm256_and_si256(s, alphaBytes);
        // All 32 mask bits set read as -1 in a signed int, where the 128-bit form compares with
        // 0xffff.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaBytes)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i so = _mm256_or_si256(s, alphaBytes);
        const __m256i lo = BlendOverHalf256(_mm256_unpacklo_epi8(so, zero), _mm256_unpacklo_epi8(d, zero),
                                            _mm256_unpacklo_epi8(s, zero));
        const __m256i hi = BlendOverHalf256(_mm256_unpackhi_epi8(so, zero), _mm256_unpackhi_epi8(d, zero),
                                            _mm256_unpackhi_epi8(s, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}
#endif

bool OverRunSupported(int nPixels) {
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    if (nPixels == 8) return __builtin_cpu_supports("avx2") != 0;
    // The four-pixel form uses only SSE2, so nothing has to be asked of the processor.
    if (nPixels == 4) return true;
#endif
    return nPixels == 1;
}

using OverRunFn = int (*)(uint32_t*, const uint32_t*, int);
OverRunFn OverRunOfWidth(int nPixels) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (nPixels == 8) return BlendOverRun256;
    if (nPixels == 4) return BlendOverRun128;
#endif
    (void)nPixels;
    return BlendOverRunPortable;
}

// The widest form the processor runs, chosen once.
OverRunFn WidestOverRun() {
    // Widths are tried from the widest down, so the first supported one wins; single pixels are
    // the fallback.
    for (int nPixels : {8, 4})
        if (OverRunSupported(nPixels)) return OverRunOfWidth(nPixels);
    return OverRunOfWidth(1);
}

const OverRunFn g_widestOverRun = WidestOverRun();

// Rows of the stretch kept per thread and grown as needed: the source column
// of every target column, and a source row gathered into target columns.
struct StretchRows {
    std::vector<int> columns;
    std::vector<uint32_t> gathered;
};

// Both buffers always grow together, so testing one is enough. They keep old contents and may move
// when a later call on the same thread asks for more, so pointers into them must not be held
// across calls.
StretchRows& StretchRowsOf(int n) {
    thread_local StretchRows rows;
    if (rows.columns.size() < static_cast<size_t>(n)) {
        rows.columns.resize(n);
        rows.gathered.resize(n);
    }
    return rows;
}

// n pixels of one colour, with the C library's wide fill (a 32-bit wchar_t
// here): a plain loop stores one pixel at a time.
inline void FillPixels(uint32_t* dst, int n, uint32_t argb) {
    static_assert(sizeof(wchar_t) == sizeof(uint32_t), "wmemset fills 32-bit pixels");
    std::wmemset(reinterpret_cast<wchar_t*>(dst), static_cast<wchar_t>(argb), static_cast<size_t>(n));
}

// Fills [x0, x1) of row y with one colour.
void Span(Surface& s, int y, int x0, int x1, uint32_t argb) {
    if (y < 0 || y >= s.height) return;
    // Clipping both ends here lets callers pass spans that lie partly or wholly outside the
    // target.
    x0 = std::max(x0, 0);
    x1 = std::min(x1, s.width);
    if (x0 >= x1) return;
    uint32_t* row = s.Row(y);
    const uint32_t a = Alpha(argb);
    // An opaque colour replaces the pixels, so the target need not be read.
    if (a == 255) {
        FillPixels(row + x0, x1 - x0, argb);
        return;
    }
    if (a == 0) return;
    // Source terms are the same for the whole span. Two channels share one
    // word (red with blue, alpha with green), each in 16 bits that never carry
    // over; the source alpha counts as 255 so the target alpha becomes
    // a + da * (255 - a) / 255, rounded like the colours.
    const uint32_t ia = 255 - a;
    // The added 0x80 in each half is the rounding term, put in once for source and target
    // together.
    const uint32_t srcRB = (argb & 0x00ff00ffu) * a + 0x00800080u;
    const uint32_t srcAG = (0x00ff0000u | Green(argb)) * a + 0x00800080u;
    int x = x0;
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // The wide code stops at a group boundary and the loop below finishes. Without it the loop
    // does the whole span with the same arithmetic.
    x = BlendConstantRun(row, x0, x1, argb);
#endif
    for (; x < x1; ++x) {
        const uint32_t d = row[x];
        uint32_t rb = (d & 0x00ff00ffu) * ia + srcRB;
        uint32_t ag = ((d >> 8) & 0x00ff00ffu) * ia + srcAG;
        rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        // Alpha and green are left in their upper byte positions rather than shifted down, so they
        // can be joined with red and blue at once.
        ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
        row[x] = ag | rb;
    }
}

void Plot(Surface& s, int x, int y, uint32_t argb) {
    // Clips each point by itself, which the sides of a frame rely on when they lie outside the
    // target.
    if (s.Contains(x, y)) BlendOver(s.Row(y)[x], argb);
}

// Rounds to the nearest value and keeps it in 0..255, since float weights may add up to slightly
// more or less than one.
uint32_t Lerp8(uint32_t a, uint32_t b, uint32_t c, float wa, float wb, float wc) {
    const float v = a * wa + b * wb + c * wc;
    return v <= 0.0f ? 0u : v >= 255.0f ? 255u : static_cast<uint32_t>(v + 0.5f);
}

}  // namespace

uint32_t Grey(uint32_t argb) {
    // The weights add up to 256, so white stays 255. Pure red gives 255 * 77 >> 8 = 76.
    const uint32_t l = (Red(argb) * 77 + Green(argb) * 150 + Blue(argb) * 29) >> 8;
    return Argb(Alpha(argb), l, l, l);
}

uint32_t Modulate(uint32_t argb, uint32_t tint) {
    // White changes nothing, so the four multiplications are skipped for the common untinted case.
    if (tint == 0xffffffff) return argb;
    return Argb(Mul255(Alpha(argb), Alpha(tint)), Mul255(Red(argb), Red(tint)), Mul255(Green(argb), Green(tint)),
                Mul255(Blue(argb), Blue(tint)));
}

// By the widest form, the last pixels (and short rows) one by one.
void BlendOverRun(uint32_t* dst, const uint32_t* src, int n) {
    // Rows under 8 pixels go straight to the portable loop. Of 21 pixels an eight-wide form does
    // 16, and the loop does the last 5.
    const int done = n >= 8 ? g_widestOverRun(dst, src, n) : 0;
    BlendOverRunPortable(dst + done, src + done, n - done);
}

namespace {

// One colour over n pixels of `rows` rows `stride` pixels apart.
void BlendColourOverRows(uint32_t* dst, size_t stride, int rows, int n, uint32_t argb) {
    if (n <= 0) return;
    const uint32_t a = Alpha(argb);
    if (a == 0) return;
    // Opaque and invisible colours are settled before the source terms are worked out.
    if (a == 255) {
        for (int y = 0; y < rows; ++y) FillPixels(dst + y * stride, n, argb);
        return;
    }
    const ColourOver c = MakeColourOver(argb);
    for (int y = 0; y < rows; ++y) {
        uint32_t* row = dst + y * stride;
        const int done = n >= 8 ? g_widestColourOver(row, n, c) : 0;
        ColourOverRunPortable(row + done, n - done, c);
    }
}

}  // namespace

// With a single row the stride is never applied, so 0 will do.
void BlendColourOverRun(uint32_t* dst, int n, uint32_t argb) { BlendColourOverRows(dst, 0, 1, n, argb); }

void BlendPixel(uint32_t& dst, uint32_t src, BlendMode mode) {
    if (IsNormal(mode)) {
        BlendOver(dst, src);
        return;
    }
    // The old pixel is kept aside because all four channels need its alpha and colours until the
    // new word is complete.
    const uint32_t d = dst;
    const uint32_t sa = Alpha(src), da = Alpha(d);
    auto channel = [&](uint32_t sc, uint32_t dc, bool isAlpha) {
        // For the alpha channel, the colour factors 3, 4, 9 and 10 work on the alphas.
        const uint32_t fs = Factor(mode.src, isAlpha ? sa : sc, sa, isAlpha ? da : dc, da, true);
        const uint32_t fd = Factor(mode.dst, isAlpha ? sa : sc, sa, isAlpha ? da : dc, da, false);
        // Additive factors can pass the top, so the sum is capped: red 200 at alpha 128 adds 100
        // to a target of 180, and 280 becomes 255.
        return std::min<uint32_t>(255, Mul255(sc, fs) + Mul255(dc, fd));
    };
    dst = Argb(channel(sa, da, true), channel(Red(src), Red(d), false), channel(Green(src), Green(d), false),
               channel(Blue(src), Blue(d), false));
}

// Right and bottom are exclusive. Rows are cut here and columns in Span; a rectangle with its
// sides reversed draws nothing.
void FillRect(Surface& s, int left, int top, int right, int bottom, uint32_t argb) {
    top = std::max(top, 0);
    bottom = std::min(bottom, s.height);
    for (int y = top; y < bottom; ++y) Span(s, y, left, right, argb);
}

// Liang-Barsky: keeps the part of the segment inside [0, w-1] x [0, h-1].
bool ClipSegment(const Surface& s, double& x1, double& y1, double& x2, double& y2) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    // One entry for each border: left, right, top, bottom. A negative p means the segment enters
    // across that border, a positive one that it leaves.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1, s.width - 1 - x1, y1, s.height - 1 - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this border: the segment is wholly on one side, and a division by zero is
        // avoided.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // The far end is worked out first, because both ends are measured from the original start.
    // From x = -50 to 50, t0 is 0.5 and the start moves to 0.
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = x1 + t0 * dx;
    y1 = y1 + t0 * dy;
    return true;
}

void DrawLine(Surface& s, int x1, int y1, int x2, int y2, uint32_t argb) {
    if (s.width <= 0 || s.height <= 0) return;
    if (y1 == y2) {
        const int l = std::min(x1, x2), r = std::max(x1, x2);
        // A line includes both end points while Span excludes its end, hence the added one, left
        // out where it would overflow.
        Span(s, y1, l, r == INT32_MAX ? r : r + 1, argb);
        return;
    }
    // Clipping first keeps the loop from walking far outside the target and keeps the error terms
    // small enough for int.
    if (!s.Contains(x1, y1) || !s.Contains(x2, y2)) {
        double a = x1, b = y1, c = x2, d = y2;
        if (!ClipSegment(s, a, b, c, d)) return;
        x1 = static_cast<int>(std::lround(a));
        y1 = static_cast<int>(std::lround(b));
        x2 = static_cast<int>(std::lround(c));
        y2 = static_cast<int>(std::lround(d));
    }
    // Integer error stepping with dy held negative. From (0,0) to (4,2), err starts at 4 - 2 = 2
    // and the points are (0,0), (1,1), (2,1), (3,2), (4,2).
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    for (;;) {
        Plot(s, x, y, argb);
        if (x == x2 && y == y2) break;
        // Both tests use the error from before this step, so x and y can advance together on a
        // diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

// All four sides are inclusive and may come in either order. Each pixel is drawn once, otherwise a
// translucent frame would have darker corners.
void DrawFrame(Surface& s, int left, int top, int right, int bottom, uint32_t argb) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int spanEnd = right == INT32_MAX ? right : right + 1;
    Span(s, top, left, spanEnd, argb);
    if (bottom != top) Span(s, bottom, left, spanEnd, argb);
    // The sides start below the top row and end above the bottom row, which are already drawn. The
    // comparison with the height comes first so that top + 1 cannot overflow.
    const int y0 = top < s.height ? std::max(top + 1, 0) : s.height, y1 = std::min(bottom, s.height);
    for (int y = y0; y < y1; ++y) {
        Plot(s, left, y, argb);
        if (right != left) Plot(s, right, y, argb);
    }
}

void FillEllipse(Surface& s, float cx, float cy, float rx, float ry, uint32_t argb) {
    // Written as a negation so that a radius that is not a number is refused too.
    if (!(rx > 0.0f) || !(ry > 0.0f)) return;
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
    const int y1 = std::min(s.height - 1, static_cast<int>(std::ceil(cy + ry)));
    for (int y = y0; y <= y1; ++y) {
        const float dy = (y + 0.5f - cy) / ry;
        if (dy * dy >= 1.0f) continue;
        // Half the ellipse's width at the row's centre. With both radii 5, the centre at x 10 and
        // y 0, row 2 has dy = 0.5 and a half width of 4.33, so pixels 6 to 13 are filled.
        const float hw = rx * std::sqrt(1.0f - dy * dy);
        Span(s, y, static_cast<int>(std::lround(cx - hw)), static_cast<int>(std::lround(cx + hw)), argb);
    }
}

void FillRing(Surface& s, float cx, float cy, float rx, float ry, float thickness, uint32_t argb) {
    if (!(rx > 0.0f) || !(ry > 0.0f)) return;
    const float irx = rx - thickness;
    // The vertical thickness is scaled with the radii, so the hole has the ring's proportions:
    // radii 20 and 10 with thickness 4 leave a hole of 16 and 8.
    const float iry = ry - thickness * ry / rx;
    // A thickness that uses up a radius leaves no hole, so the whole ellipse is filled.
    if (!(irx > 0.0f) || !(iry > 0.0f)) {
        FillEllipse(s, cx, cy, rx, ry, argb);
        return;
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
    const int y1 = std::min(s.height - 1, static_cast<int>(std::ceil(cy + ry)));
    for (int y = y0; y <= y1; ++y) {
        const float dy = (y + 0.5f - cy) / ry;
        if (dy * dy >= 1.0f) continue;
        const int ol = static_cast<int>(std::lround(cx - rx * std::sqrt(1.0f - dy * dy)));
        const int orr = static_cast<int>(std::lround(cx + rx * std::sqrt(1.0f - dy * dy)));
        const float idy = (y + 0.5f - cy) / iry;
        // This row passes above or below the hole and is one unbroken span.
        if (idy * idy >= 1.0f) {
            Span(s, y, ol, orr, argb);
            continue;
        }
        const float ihw = irx * std::sqrt(1.0f - idy * idy);
        // Left and right parts are separate spans, so a translucent ring leaves the hole
        // untouched.
        Span(s, y, ol, static_cast<int>(std::lround(cx - ihw)), argb);
        Span(s, y, static_cast<int>(std::lround(cx + ihw)), orr, argb);
    }
}

void FillTriangle(Surface& s, const Vertex& a, const Vertex& b, const Vertex& c, const PixelView* texture,
                  const Paint& paint) {
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Refuses triangles squeezed to a line, which would divide by zero below, and vertices that
    // are not numbers.
    if (!(std::fabs(area) > 1e-6f)) return;
    // Ordered so that the edge functions are positive inside (clockwise as
    // seen on the screen, y down).
    const Vertex* v0 = &a;
    // Swapping two vertices turns the triangle round, so callers may give either direction. The
    // vertices (0,0), (10,0), (0,10) have area 100 and keep their order.
    const Vertex* v1 = area > 0 ? &b : &c;
    const Vertex* v2 = area > 0 ? &c : &b;
    const float inv = 1.0f / std::fabs(area);

    const float minX = std::min({v0->x, v1->x, v2->x}), maxX = std::max({v0->x, v1->x, v2->x});
    const float minY = std::min({v0->y, v1->y, v2->y}), maxY = std::max({v0->y, v1->y, v2->y});
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(s.width - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(s.height - 1, static_cast<int>(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1) return;

    // Edge i is opposite vertex i; a pixel centre exactly on an edge belongs to
    // the triangle only for top or left edges.
    struct Edge {
        float ax, ay, bx, by;
        bool topLeft;
        // Twice the area spanned by the edge and the point, positive inside. The edge from (0,0)
        // to (10,0) gives 30 for the point (2,3).
        float At(float px, float py) const { return (bx - ax) * (py - ay) - (by - ay) * (px - ax); }
    };
    auto makeEdge = [](const Vertex* p, const Vertex* q) {
        const float dx = q->x - p->x, dy = q->y - p->y;
        // In the clockwise order a top edge runs level to the right and a left edge runs upwards,
        // which is what the two conditions test.
        return Edge{p->x, p->y, q->x, q->y, (dy == 0.0f && dx > 0.0f) || dy < 0.0f};
    };
    const Edge e0 = makeEdge(v1, v2), e1 = makeEdge(v2, v0), e2 = makeEdge(v0, v1);
    // With one colour throughout, interpolation is skipped, and with it any rounding of the
    // colour.
    const bool solid = texture == nullptr && v0->argb == v1->argb && v1->argb == v2->argb &&
                       paint.tint == 0xffffffff && !paint.grey;

    for (int y = y0; y <= y1; ++y) {
        uint32_t* row = s.Row(y);
        const float py = y + 0.5f;
        for (int x = x0; x <= x1; ++x) {
            const float px = x + 0.5f;
            const float w0 = e0.At(px, py), w1 = e1.At(px, py), w2 = e2.At(px, py);
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            // Two triangles that share an edge see it in opposite directions, so just one of them
            // takes a pixel centre lying on it.
            if ((w0 == 0 && !e0.topLeft) || (w1 == 0 && !e1.topLeft) || (w2 == 0 && !e2.topLeft)) continue;
            if (solid) {
                BlendPixel(row[x], v0->argb, paint.blend);
                continue;
            }
            // Since edge i faces vertex i, its value divided by the area is that vertex's weight;
            // the three add up to one.
            const float b0 = w0 * inv, b1 = w1 * inv, b2 = w2 * inv;
            uint32_t colour =
                Argb(Lerp8(Alpha(v0->argb), Alpha(v1->argb), Alpha(v2->argb), b0, b1, b2),
                     Lerp8(Red(v0->argb), Red(v1->argb), Red(v2->argb), b0, b1, b2),
                     Lerp8(Green(v0->argb), Green(v1->argb), Green(v2->argb), b0, b1, b2),
                     Lerp8(Blue(v0->argb), Blue(v1->argb), Blue(v2->argb), b0, b1, b2));
            if (texture && !texture->Empty()) {
                const float u = v0->u * b0 + v1->u * b1 + v2->u * b2;
                const float v = v0->v * b0 + v1->v * b1 + v2->v * b2;
                // Clamping lets u = 1 reach the last column: for width 64 the index 64 becomes 63.
                // Coordinates outside 0..1 stay on the border texels.
                const int tx = std::clamp(static_cast<int>(std::floor(u * texture->width)), 0, texture->width - 1);
                const int ty = std::clamp(static_cast<int>(std::floor(v * texture->height)), 0, texture->height - 1);
                colour = Modulate(texture->Row(ty)[tx], colour);
            }
            colour = Modulate(colour, paint.tint);
            // Grey comes after the tint, so a coloured tint changes the brightness but leaves no
            // hue.
            if (paint.grey) colour = Grey(colour);
            BlendPixel(row[x], colour, paint.blend);
        }
    }
}

void DrawPicture(Surface& dst, const PixelView& src, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                 int dh, const Paint& paint) {
    // The source rectangle is kept inside the picture.
    if (sx < 0) {
        sw += sx;
        sx = 0;
    }
    if (sy < 0) {
        sh += sy;
        sy = 0;
    }
    // The target size stays as asked, so a source rectangle cut here is stretched over the whole
    // of it.
    sw = std::min(sw, src.width - sx);
    sh = std::min(sh, src.height - sy);
    if (src.Empty() || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    // Clipped to the target first: only visible pixels are scaled.
    const int x0 = std::max(dx, 0), x1 = static_cast<int>(std::min<long long>(static_cast<long long>(dx) + dw, dst.width));
    // The far edges are added in 64 bits, so a position near the int limit cannot wrap to the
    // other side.
    const int y0 = std::max(dy, 0), y1 = static_cast<int>(std::min<long long>(static_cast<long long>(dy) + dh, dst.height));
    if (x0 >= x1 || y0 >= y1) return;
    const int n = x1 - x0;
    const bool normal = IsNormal(paint.blend);
    const bool treated = paint.tint != 0xffffffff || paint.grey;
    // A row of source pixels in target columns: straight from the picture when
    // it is not stretched across nor treated, else gathered (and treated) once
    // for every source row, however many target rows repeat it.
    if (src.uniform) {
        // One colour: the source is never read past its first pixel.
        uint32_t colour = src.pixels[0];
        if (treated) {
            colour = Modulate(colour, paint.tint);
            if (paint.grey) colour = Grey(colour);
        }
        if (normal) {
            // Surface rows follow one another without gaps, so the width serves as the stride.
            BlendColourOverRows(dst.Row(y0) + x0, static_cast<size_t>(dst.width), y1 - y0, n, colour);
            return;
        }
        for (int y = y0; y < y1; ++y) {
            uint32_t* drow = dst.Row(y) + x0;
            for (int i = 0; i < n; ++i) BlendPixel(drow[i], colour, paint.blend);
        }
        return;
    }
    // Rows can be used in place only when columns match one to one and no pixel needs tint or
    // grey.
    const bool direct = sw == dw && !treated;
    if (direct && normal && sh == dh) {
        // Unscaled: source pixels follow the target's one to one.
        for (int y = y0; y < y1; ++y)
            BlendOverRun(dst.Row(y) + x0, src.Row(sy + (y - dy)) + sx + (x0 - dx), n);
        return;
    }
    int* columns = nullptr;
    uint32_t* gathered = nullptr;
    if (!direct) {
        StretchRows& rows = StretchRowsOf(n);
        columns = rows.columns.data();
        gathered = rows.gathered.data();
        // Starts at the first visible column. A picture 50 wide drawn 100 wide at dx = -10 begins
        // at offset 10, which is source column 5.
        NearestSteps across(x0 - static_cast<long long>(dx), sw, dw);
        for (int i = 0; i < n; ++i, across.Next()) columns[i] = sx + across.index;
    }
    NearestSteps down(y0 - static_cast<long long>(dy), sh, dh);
    // No source row has this number, so the first row is always gathered.
    int gatheredRow = -1;
    for (int y = y0; y < y1; ++y, down.Next()) {
        const int ty = sy + down.index;
        const uint32_t* srow = src.Row(ty);
        const uint32_t* run = gathered;
        if (direct) {
            run = srow + sx + (x0 - dx);
        } else if (ty != gatheredRow) {
            // Remembered so that enlarging reuses the row: at double height each source row is
            // gathered and tinted once for two target rows.
            gatheredRow = ty;
            for (int i = 0; i < n; ++i) gathered[i] = srow[columns[i]];
            if (treated)
                for (int i = 0; i < n; ++i) {
                    const uint32_t colour = Modulate(gathered[i], paint.tint);
                    gathered[i] = paint.grey ? Grey(colour) : colour;
                }
        }
        uint32_t* drow = dst.Row(y) + x0;
        if (normal) {
            BlendOverRun(drow, run, n);
            continue;
        }
        for (int i = 0; i < n; ++i) BlendPixel(drow[i], run[i], paint.blend);
    }
}

void DrawGridAlpha(Surface& dst, const PixelView* src, int dx, int dy, int dw, int dh, const uint8_t* grid,
                   int cols, int rows, const Paint& paint) {
    // An empty source draws nothing, whereas a null source means a fill with the paint's tint.
    if (dw <= 0 || dh <= 0 || cols <= 0 || rows <= 0 || (src && src->Empty())) return;
    const int x0 = std::max(dx, 0), x1 = static_cast<int>(std::min<long long>(static_cast<long long>(dx) + dw, dst.width));
    const int y0 = std::max(dy, 0), y1 = static_cast<int>(std::min<long long>(static_cast<long long>(dy) + dh, dst.height));
    for (int y = y0; y < y1; ++y) {
        // Position in grid units at the pixel's centre. With 2 rows over 100 pixels, pixel 74
        // gives 1.49: cell row 1, 0.49 of the way down.
        const float v = (static_cast<float>(y - dy) + 0.5f) * rows / dh;
        // Holding the cell inside the grid keeps the vertices one row further on within the array,
        // even when rounding lifts v to the full row count.
        const int row = std::min(static_cast<int>(v), rows - 1);
        const float fv = v - row;
        const uint8_t* top = grid + row * (cols + 1);
        const uint8_t* bottom = top + (cols + 1);
        const uint32_t* srow = src ? src->Row(static_cast<int>((static_cast<long long>(y) - dy) * src->height / dh)) : nullptr;
        uint32_t* drow = dst.Row(y);
        for (int x = x0; x < x1; ++x) {
            const float u = (static_cast<float>(x - dx) + 0.5f) * cols / dw;
            const int col = std::min(static_cast<int>(u), cols - 1);
            const float fu = u - col;
            // The alphas of the cell's four corners are mixed across first, then down, so
            // neighbouring cells join without a step.
            const float a = (top[col] * (1 - fu) + top[col + 1] * fu) * (1 - fv) +
                            (bottom[col] * (1 - fu) + bottom[col + 1] * fu) * fv;
            uint32_t colour = srow ? Modulate(srow[(static_cast<long long>(x) - dx) * src->width / dw], paint.tint)
                                   : paint.tint;
            // The grid scales whatever alpha the colour already has, so a translucent tint stays
            // translucent even where the grid is 255.
            colour = (Mul255(Alpha(colour), static_cast<uint32_t>(a + 0.5f)) << 24) | (colour & 0xffffffu);
            if (paint.grey) colour = Grey(colour);
            BlendPixel(drow[x], colour, paint.blend);
        }
    }
}

#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
bool CanBlendConstantRunOf(int nPixels) { return ConstantRunSupported(nPixels); }

// Runs one chosen width without the usual finishing steps. The result is the first column not
// drawn: x0 when the width is not supported, and possibly short of x1 otherwise.
int BlendConstantRunOf(int nPixels, uint32_t* row, int x0, int x1, uint32_t argb) {
    if (!ConstantRunSupported(nPixels)) return x0;
    return ConstantRunOfWidth(nPixels)(row, x0, x1, MakeConstantBlend(argb));
}
#else
// On other compilers and byte orders no width is offered, and Span works with its plain loop.
bool CanBlendConstantRunOf(int) { return false; }
int BlendConstantRunOf(int, uint32_t*, int x0, int, uint32_t) { return x0; }
#endif

bool CanBlendColourOverRunOf(int nPixels) { return ColourOverSupported(nPixels); }

int BlendColourOverRunOf(int nPixels, uint32_t* dst, int n, uint32_t argb) {
    // Returns the number of pixels drawn, which may be less than n; 0 also stands for an
    // unsupported width, with the target untouched.
    return ColourOverSupported(nPixels) ? ColourOverOfWidth(nPixels)(dst, n, MakeColourOver(argb)) : 0;
}

bool CanBlendOverRunOf(int nPixels) { return OverRunSupported(nPixels); }

int BlendOverRunOf(int nPixels, uint32_t* dst, const uint32_t* src, int n) {
    // The support test has to come first, because OverRunOfWidth hands out the wide forms without
    // asking the processor.
    return OverRunSupported(nPixels) ? OverRunOfWidth(nPixels)(dst, src, n) : 0;
}

}  // namespace platform::gfx

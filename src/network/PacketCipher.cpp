#include "network/PacketCipher.h"

#include <atomic>
#include <cstring>
#include <new>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// x(0) = seed, x(i+1) = ((c1 * x + c2) * x + c3) mod 256.
void FillTable(BYTE* pTable, unsigned c1, unsigned c2, unsigned c3, unsigned seed) {
    unsigned x = seed;
    for (int i = 0; i < CPacketCipher::TABLE_SIZE; ++i) {
        pTable[i] = static_cast<BYTE>(x);
        x = ((c1 * x + c2) * x + c3) % 256;
    }
}

inline BYTE SwapNibbles(BYTE b) { return static_cast<BYTE>((b << 4) | (b >> 4)); }

// One run of stream positions with the same high counter byte: the table
// bytes of the run lie side by side, so the run is done a vector at a time.
// The kernels take and give no vectors, so that their 32-byte form can live
// beside the 16-byte one in code built for the base instruction set.
// The bytes of a vector swap their nibbles, done on 16-bit lanes: byte
// shifts are not native on the vector units.
template <typename V>
inline __attribute__((always_inline)) void SwapVectorNibbles(V& v) {
    typedef unsigned short W __attribute__((vector_size(sizeof(V))));
    W w;
    std::memcpy(&w, &v, sizeof w);
    w = ((w << 4) & 0xF0F0) | ((w >> 4) & 0x0F0F);
    std::memcpy(&v, &w, sizeof v);
}

// One run of stream positions with the same high counter byte: the table
// bytes of the run lie side by side, so the run is done a vector at a time.
// The kernels take and give no vectors, so that their 32-byte form can live
// beside the 16-byte one in code built for the base instruction set.
template <typename V>
inline __attribute__((always_inline)) int EncryptRun(BYTE* p, const BYTE* t1, const BYTE* x, BYTE t2, BYTE a, int n) {
    constexpr int kBytes = sizeof(V);
    const V vT2 = V() + t2;
    const V vA = V() + a;
    int i = 0;
    for (; i + kBytes <= n; i += kBytes) {
        V v, vT1, vX;
        std::memcpy(&v, p + i, kBytes);
        std::memcpy(&vT1, t1 + i, kBytes);
        std::memcpy(&vX, x + i, kBytes);
        v = (((v ^ vT1) + vX) ^ vT2) + vA;
        SwapVectorNibbles(v);
        std::memcpy(p + i, &v, kBytes);
    }
    return i;
}

template <typename V>
inline __attribute__((always_inline)) int DecryptRun(BYTE* p, const BYTE* t1, const BYTE* x, BYTE t2, BYTE a, int n) {
    constexpr int kBytes = sizeof(V);
    const V vT2 = V() + t2;
    const V vA = V() + a;
    int i = 0;
    for (; i + kBytes <= n; i += kBytes) {
        V v, vT1, vX;
        std::memcpy(&v, p + i, kBytes);
        std::memcpy(&vT1, t1 + i, kBytes);
        std::memcpy(&vX, x + i, kBytes);
        SwapVectorNibbles(v);
        v = (((v - vA) ^ vT2) - vX) ^ vT1;
        std::memcpy(p + i, &v, kBytes);
    }
    return i;
}

typedef BYTE Vector16 __attribute__((vector_size(16)));

int EncryptRunPortable(BYTE* p, const BYTE* t1, const BYTE* x, BYTE t2, BYTE a, int n) {
    return EncryptRun<Vector16>(p, t1, x, t2, a, n);
}
int DecryptRunPortable(BYTE* p, const BYTE* t1, const BYTE* x, BYTE t2, BYTE a, int n) {
    return DecryptRun<Vector16>(p, t1, x, t2, a, n);
}

typedef int (*RunFunction)(BYTE*, const BYTE*, const BYTE*, BYTE, BYTE, int);

// The tables a whole span of the stream needs.
struct CipherTables {
    const BYTE* t1;
    const BYTE* t2;
    const BYTE* x;
    const BYTE* a;
};
// Runs a span from counter k; answers the counter after it.
typedef WORD (*SpanFunction)(BYTE* p, int nLen, WORD k, const CipherTables& t);

inline BYTE EncryptByte(BYTE b, const CipherTables& t, int lo, int hi) {
    b ^= t.t1[lo];
    b = static_cast<BYTE>(b + t.x[lo]);
    b ^= t.t2[hi];
    b = static_cast<BYTE>(b + t.a[hi]);
    return SwapNibbles(b);
}

inline BYTE DecryptByte(BYTE b, const CipherTables& t, int lo, int hi) {
    b = SwapNibbles(b);
    b = static_cast<BYTE>(b - t.a[hi]);
    b ^= t.t2[hi];
    b = static_cast<BYTE>(b - t.x[lo]);
    b ^= t.t1[lo];
    return b;
}

// Within a run of 256 stream positions the high counter byte stays the same
// and the low byte counts up; each run goes through the vector kernel, its
// tail byte by byte.
template <bool bEncrypt>
WORD RunSpan(RunFunction run, BYTE* p, int nLen, WORD k, const CipherTables& t) {
    while (nLen > 0) {
        const int lo = k & 0xFF, hi = k >> 8;
        const int nRun = nLen < CPacketCipher::TABLE_SIZE - lo ? nLen : CPacketCipher::TABLE_SIZE - lo;
        int i = run(p, t.t1 + lo, t.x + lo, t.t2[hi], t.a[hi], nRun);
        for (; i < nRun; ++i) p[i] = bEncrypt ? EncryptByte(p[i], t, lo + i, hi) : DecryptByte(p[i], t, lo + i, hi);
        p += nRun;
        nLen -= nRun;
        k = static_cast<WORD>(k + nRun);
    }
    return k;
}

WORD EncryptSpanPortable(BYTE* p, int nLen, WORD k, const CipherTables& t) {
    return RunSpan<true>(EncryptRunPortable, p, nLen, k, t);
}
WORD DecryptSpanPortable(BYTE* p, int nLen, WORD k, const CipherTables& t) {
    return RunSpan<false>(DecryptRunPortable, p, nLen, k, t);
}

#if defined(__x86_64__)
typedef BYTE Vector32 __attribute__((vector_size(32)));

__attribute__((target("avx2"))) int EncryptRunAvx2(BYTE* p, const BYTE* t1, const BYTE* x, BYTE t2, BYTE a, int n) {
    return EncryptRun<Vector32>(p, t1, x, t2, a, n);
}
__attribute__((target("avx2"))) int DecryptRunAvx2(BYTE* p, const BYTE* t1, const BYTE* x, BYTE t2, BYTE a, int n) {
    return DecryptRun<Vector32>(p, t1, x, t2, a, n);
}
WORD EncryptSpanAvx2(BYTE* p, int nLen, WORD k, const CipherTables& t) {
    return RunSpan<true>(EncryptRunAvx2, p, nLen, k, t);
}
WORD DecryptSpanAvx2(BYTE* p, int nLen, WORD k, const CipherTables& t) {
    return RunSpan<false>(DecryptRunAvx2, p, nLen, k, t);
}

// 64 bytes at a time with byte masks for the ends of a run, and the nibble
// swap as one affine bit transform: a whole span in one loop.
constexpr long long kNibbleSwapMatrix = 0x1020408001020408LL;

// A whole run of 256 positions uses every byte of the two low tables in
// order, so those stay in registers and each 64 bytes costs one load and one
// store, like a copy.
struct LowTables512 {
    __m512i t1[4];
    __m512i x[4];
};

__attribute__((target("avx512bw,gfni"))) inline LowTables512 LoadLowTables(const CipherTables& t) {
    LowTables512 r;
    for (int j = 0; j < 4; ++j) {
        r.t1[j] = _mm512_loadu_si512(t.t1 + 64 * j);
        r.x[j] = _mm512_loadu_si512(t.x + 64 * j);
    }
    return r;
}

__attribute__((target("avx512bw,gfni"))) WORD EncryptSpanAvx512(BYTE* p, int nLen, WORD k,
                                                                 const CipherTables& t) {
    const __m512i vSwap = _mm512_set1_epi64(kNibbleSwapMatrix);
    const LowTables512 low = LoadLowTables(t);
    while (nLen > 0) {
        const int lo = k & 0xFF, hi = k >> 8;
        const int nRun = nLen < CPacketCipher::TABLE_SIZE - lo ? nLen : CPacketCipher::TABLE_SIZE - lo;
        const __m512i vT2 = _mm512_set1_epi8(static_cast<char>(t.t2[hi]));
        const __m512i vA = _mm512_set1_epi8(static_cast<char>(t.a[hi]));
        if (nRun == CPacketCipher::TABLE_SIZE) {
            for (int j = 0; j < 4; ++j) {
                __m512i v = _mm512_loadu_si512(p + 64 * j);
                v = _mm512_add_epi8(_mm512_xor_si512(v, low.t1[j]), low.x[j]);
                v = _mm512_add_epi8(_mm512_xor_si512(v, vT2), vA);
                _mm512_storeu_si512(p + 64 * j, _mm512_gf2p8affine_epi64_epi8(v, vSwap, 0));
            }
        } else {
            for (int i = 0; i < nRun; i += 64) {
                const int nLeft = nRun - i;
                const __mmask64 m = nLeft >= 64 ? ~0ULL : (1ULL << nLeft) - 1;
                __m512i v = _mm512_maskz_loadu_epi8(m, p + i);
                v = _mm512_xor_si512(v, _mm512_maskz_loadu_epi8(m, t.t1 + lo + i));
                v = _mm512_add_epi8(v, _mm512_maskz_loadu_epi8(m, t.x + lo + i));
                v = _mm512_add_epi8(_mm512_xor_si512(v, vT2), vA);
                _mm512_mask_storeu_epi8(p + i, m, _mm512_gf2p8affine_epi64_epi8(v, vSwap, 0));
            }
        }
        p += nRun;
        nLen -= nRun;
        k = static_cast<WORD>(k + nRun);
    }
    return k;
}

__attribute__((target("avx512bw,gfni"))) WORD DecryptSpanAvx512(BYTE* p, int nLen, WORD k,
                                                                 const CipherTables& t) {
    const __m512i vSwap = _mm512_set1_epi64(kNibbleSwapMatrix);
    const LowTables512 low = LoadLowTables(t);
    while (nLen > 0) {
        const int lo = k & 0xFF, hi = k >> 8;
        const int nRun = nLen < CPacketCipher::TABLE_SIZE - lo ? nLen : CPacketCipher::TABLE_SIZE - lo;
        const __m512i vT2 = _mm512_set1_epi8(static_cast<char>(t.t2[hi]));
        const __m512i vA = _mm512_set1_epi8(static_cast<char>(t.a[hi]));
        if (nRun == CPacketCipher::TABLE_SIZE) {
            for (int j = 0; j < 4; ++j) {
                __m512i v = _mm512_gf2p8affine_epi64_epi8(_mm512_loadu_si512(p + 64 * j), vSwap, 0);
                v = _mm512_xor_si512(_mm512_sub_epi8(v, vA), vT2);
                v = _mm512_xor_si512(_mm512_sub_epi8(v, low.x[j]), low.t1[j]);
                _mm512_storeu_si512(p + 64 * j, v);
            }
        } else {
            for (int i = 0; i < nRun; i += 64) {
                const int nLeft = nRun - i;
                const __mmask64 m = nLeft >= 64 ? ~0ULL : (1ULL << nLeft) - 1;
                __m512i v = _mm512_gf2p8affine_epi64_epi8(_mm512_maskz_loadu_epi8(m, p + i), vSwap, 0);
                v = _mm512_xor_si512(_mm512_sub_epi8(v, vA), vT2);
                v = _mm512_sub_epi8(v, _mm512_maskz_loadu_epi8(m, t.x + lo + i));
                v = _mm512_xor_si512(v, _mm512_maskz_loadu_epi8(m, t.t1 + lo + i));
                _mm512_mask_storeu_epi8(p + i, m, v);
            }
        }
        p += nRun;
        nLen -= nRun;
        k = static_cast<WORD>(k + nRun);
    }
    return k;
}
#endif

struct CipherKernels {
    SpanFunction encrypt;
    SpanFunction decrypt;
    const char* pszName;
};

CipherKernels PortableKernels() { return {EncryptSpanPortable, DecryptSpanPortable, "portable"}; }

CipherKernels WidestKernels() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("gfni"))
        return {EncryptSpanAvx512, DecryptSpanAvx512, "avx512"};
    if (__builtin_cpu_supports("avx2"))
        return {EncryptSpanAvx2, DecryptSpanAvx2, "avx2"};
#endif
    return PortableKernels();
}

std::atomic<const CipherKernels*> g_pCipherKernels{nullptr};

const CipherKernels& ChosenKernels() {
    static const CipherKernels s_widest = WidestKernels();
    const CipherKernels* pKernels = g_pCipherKernels.load(std::memory_order_relaxed);
    return pKernels ? *pKernels : s_widest;
}

inline DWORD LoadWord(const BYTE* p) {
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
           (static_cast<DWORD>(p[3]) << 24);
}

inline void StoreWord(BYTE* p, DWORD v) {
    p[0] = static_cast<BYTE>(v);
    p[1] = static_cast<BYTE>(v >> 8);
    p[2] = static_cast<BYTE>(v >> 16);
    p[3] = static_cast<BYTE>(v >> 24);
}

}  // namespace

CPacketCipher::CPacketCipher(const unsigned char params[8]) {
    std::memcpy(m_ucParams, params, sizeof m_ucParams);
    FillTable(m_bufTable1, params[0], params[1], params[2], params[3]);
    FillTable(m_bufTable2, params[4], params[5], params[6], params[7]);
    BuildMixTables();
}

void CPacketCipher::BuildMixTables() {
    for (int i = 0; i < TABLE_SIZE; ++i) {
        m_bufXor[i] = m_bufTable1[i] ^ m_bufTable2[i];
        m_bufAnd[i] = m_bufTable1[i] & m_bufTable2[i];
    }
}

void CPacketCipher::Reset() {
    m_usEncryptCounter = 0;
    m_usDecryptCounter = 0;
}

BOOL CPacketCipher::Release() {
    delete this;
    return TRUE;
}

void CPacketCipher::Encrypt(char* pData, int nLen) {
    if (!pData || nLen <= 0) return;
    const CipherTables t{m_bufTable1, m_bufTable2, m_bufXor, m_bufAnd};
    m_usEncryptCounter = ChosenKernels().encrypt(reinterpret_cast<BYTE*>(pData), nLen, m_usEncryptCounter, t);
}

void CPacketCipher::Decrypt(unsigned char* pData, int nLen) {
    if (!pData || nLen <= 0) return;
    const CipherTables t{m_bufTable1, m_bufTable2, m_bufXor, m_bufAnd};
    m_usDecryptCounter = ChosenKernels().decrypt(pData, nLen, m_usDecryptCounter, t);
}

void CPacketCipher::EncryptEx(char* pData, int nLen) { Encrypt(pData, nLen); }

void CPacketCipher::Reserved(int) {}

void CPacketCipher::ChangeKey(unsigned nKey) {
    const DWORD lo = nKey & 0xFFFF;
    const DWORD hi = nKey >> 16;
    const DWORD m1 = lo * lo;
    const DWORD m2 = hi * hi;
    for (int i = 0; i < TABLE_SIZE; i += 4) {
        const DWORD t1 = LoadWord(m_bufTable1 + i) ^ m1;
        const DWORD t2 = LoadWord(m_bufTable2 + i) ^ m2;
        StoreWord(m_bufTable1 + i, t1);
        StoreWord(m_bufTable2 + i, t2);
        StoreWord(m_bufXor + i, t1 ^ t2);
        StoreWord(m_bufAnd + i, t1 & t2);
    }
}

CPacketCipher* CPacketCipher::Clone() { return new (std::nothrow) CPacketCipher(*this); }

const char* UsePacketCipherKernels(BOOL bWidest) {
    static const CipherKernels s_portable = PortableKernels();
    g_pCipherKernels.store(bWidest ? nullptr : &s_portable);
    return ChosenKernels().pszName;
}

CPacketCipher* CreatePacketCipher(unsigned char p1, unsigned char p2, unsigned char p3, unsigned char p4,
                                  unsigned char p5, unsigned char p6, unsigned char p7, unsigned char p8) {
    const unsigned char params[8] = {p1, p2, p3, p4, p5, p6, p7, p8};
    return new (std::nothrow) CPacketCipher(params);
}

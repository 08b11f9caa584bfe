#include "network/PacketCipher.h"

#include <cstring>
#include <new>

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
        v = (v << 4) | (v >> 4);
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
        v = (v << 4) | (v >> 4);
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

#if defined(__x86_64__)
typedef BYTE Vector32 __attribute__((vector_size(32)));

__attribute__((target("avx2"))) int EncryptRunAvx2(BYTE* p, const BYTE* t1, const BYTE* x, BYTE t2, BYTE a, int n) {
    return EncryptRun<Vector32>(p, t1, x, t2, a, n);
}
__attribute__((target("avx2"))) int DecryptRunAvx2(BYTE* p, const BYTE* t1, const BYTE* x, BYTE t2, BYTE a, int n) {
    return DecryptRun<Vector32>(p, t1, x, t2, a, n);
}

bool HasAvx2() {
    static const bool s_bAvx2 = __builtin_cpu_supports("avx2");
    return s_bAvx2;
}
RunFunction EncryptRunner() { return HasAvx2() ? EncryptRunAvx2 : EncryptRunPortable; }
RunFunction DecryptRunner() { return HasAvx2() ? DecryptRunAvx2 : DecryptRunPortable; }
#else
RunFunction EncryptRunner() { return EncryptRunPortable; }
RunFunction DecryptRunner() { return DecryptRunPortable; }
#endif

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

// Within a run of 256 stream positions the high counter byte stays the same
// and the low byte counts up; each run goes through the vector kernel, its
// tail byte by byte.
void CPacketCipher::Encrypt(char* pData, int nLen) {
    if (!pData || nLen <= 0) return;
    BYTE* p = reinterpret_cast<BYTE*>(pData);
    static const RunFunction run = EncryptRunner();
    WORD k = m_usEncryptCounter;
    int nLeft = nLen;
    while (nLeft > 0) {
        const int lo = k & 0xFF;
        const BYTE t2 = m_bufTable2[k >> 8];
        const BYTE a = m_bufAnd[k >> 8];
        const int nRun = nLeft < TABLE_SIZE - lo ? nLeft : TABLE_SIZE - lo;
        int i = run(p, m_bufTable1 + lo, m_bufXor + lo, t2, a, nRun);
        for (; i < nRun; ++i) {
            BYTE b = p[i];
            b ^= m_bufTable1[lo + i];
            b = static_cast<BYTE>(b + m_bufXor[lo + i]);
            b ^= t2;
            b = static_cast<BYTE>(b + a);
            p[i] = SwapNibbles(b);
        }
        p += nRun;
        nLeft -= nRun;
        k = static_cast<WORD>(k + nRun);
    }
    m_usEncryptCounter = k;
}

void CPacketCipher::Decrypt(unsigned char* pData, int nLen) {
    if (!pData || nLen <= 0) return;
    BYTE* p = pData;
    static const RunFunction run = DecryptRunner();
    WORD k = m_usDecryptCounter;
    int nLeft = nLen;
    while (nLeft > 0) {
        const int lo = k & 0xFF;
        const BYTE t2 = m_bufTable2[k >> 8];
        const BYTE a = m_bufAnd[k >> 8];
        const int nRun = nLeft < TABLE_SIZE - lo ? nLeft : TABLE_SIZE - lo;
        int i = run(p, m_bufTable1 + lo, m_bufXor + lo, t2, a, nRun);
        for (; i < nRun; ++i) {
            BYTE b = SwapNibbles(p[i]);
            b = static_cast<BYTE>(b - a);
            b ^= t2;
            b = static_cast<BYTE>(b - m_bufXor[lo + i]);
            b ^= m_bufTable1[lo + i];
            p[i] = b;
        }
        p += nRun;
        nLeft -= nRun;
        k = static_cast<WORD>(k + nRun);
    }
    m_usDecryptCounter = k;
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

CPacketCipher* CreatePacketCipher(unsigned char p1, unsigned char p2, unsigned char p3, unsigned char p4,
                                  unsigned char p5, unsigned char p6, unsigned char p7, unsigned char p8) {
    const unsigned char params[8] = {p1, p2, p3, p4, p5, p6, p7, p8};
    return new (std::nothrow) CPacketCipher(params);
}

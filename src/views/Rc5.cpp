/*
 * Turns a key into round words and uses them to encrypt or decrypt 8-byte blocks. Rc5KeySchedule
 * has to fill the table before any block call. The block functions only read the table, and the
 * ECB loops carry nothing over from one block to the next.
 */
#include "views/Rc5.h"

#include <cstring>

namespace {

constexpr int kRc5Rounds = 12;
constexpr int kRc5RoundWords = 2 * (kRc5Rounds + 1);  // 26
constexpr int kRc5KeyWords = RC5_KEY_SIZE / 4;         // 4
constexpr DWORD kRc5P32 = 0xB7E15163u;
constexpr DWORD kRc5Q32 = 0x9E3779B9u;

DWORD Rc5Rotl(DWORD x, DWORD n) {
    // A count of 35 rotates by 3. Zero returns early because shifting a 32-bit word by 32 is
    // undefined.
    n &= 31u;
    return n == 0 ? x : (x << n) | (x >> (32u - n));
}

DWORD Rc5Rotr(DWORD x, DWORD n) {
    n &= 31u;
    return n == 0 ? x : (x >> n) | (x << (32u - n));
}

DWORD Rc5LoadWord(const BYTE* p) {
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
           (static_cast<DWORD>(p[3]) << 24);
}

void Rc5StoreWord(BYTE* p, DWORD w) {
    p[0] = static_cast<BYTE>(w);
    p[1] = static_cast<BYTE>(w >> 8);
    p[2] = static_cast<BYTE>(w >> 16);
    p[3] = static_cast<BYTE>(w >> 24);
}

}  // namespace

void Rc5KeySchedule(DWORD* pTable, const void* pKey) {
    BYTE keyBytes[RC5_KEY_SIZE];
    std::memcpy(keyBytes, pKey, sizeof keyBytes);
    DWORD* L = pTable;
    DWORD* S = pTable + kRc5KeyWords;
    for (int i = 0; i < kRc5KeyWords; ++i) L[i] = Rc5LoadWord(keyBytes + 4 * i);
    S[0] = kRc5P32;
    for (int k = 1; k < kRc5RoundWords; ++k) S[k] = S[k - 1] + kRc5Q32;
    DWORD A = 0, B = 0;
    int i = 0, j = 0;
    // The 78 steps pass three times over the 26 round words, while the 4 key words wrap on their
    // own index.
    for (int n = 0; n < 3 * kRc5RoundWords; ++n) {
        A = S[i] = Rc5Rotl(S[i] + A + B, 3);
        // A is already the new value here and B still the old one; their sum is also the rotate
        // count.
        B = L[j] = Rc5Rotl(L[j] + A + B, A + B);
        i = (i + 1) % kRc5RoundWords;
        j = (j + 1) % kRc5KeyWords;
    }
}

void Rc5EncryptBlock(const DWORD* pTable, BYTE* pBlock) {
    const DWORD* S = pTable + kRc5KeyWords;
    DWORD A = Rc5LoadWord(pBlock) + S[0];
    DWORD B = Rc5LoadWord(pBlock + 4) + S[1];
    for (int r = 1; r <= kRc5Rounds; ++r) {
        A = Rc5Rotl(A ^ B, B) + S[2 * r];
        // B is mixed with the A just computed, which fixes the order decryption has to undo.
        B = Rc5Rotl(B ^ A, A) + S[2 * r + 1];
    }
    Rc5StoreWord(pBlock, A);
    Rc5StoreWord(pBlock + 4, B);
}

void Rc5DecryptBlock(const DWORD* pTable, BYTE* pBlock) {
    const DWORD* S = pTable + kRc5KeyWords;
    DWORD A = Rc5LoadWord(pBlock);
    DWORD B = Rc5LoadWord(pBlock + 4);
    // Runs the rounds backwards and restores B before A, since B was made from the finished A;
    // unsigned wrap-around makes each subtraction cancel its addition.
    for (int r = kRc5Rounds; r >= 1; --r) {
        B = Rc5Rotr(B - S[2 * r + 1], A) ^ A;
        A = Rc5Rotr(A - S[2 * r], B) ^ B;
    }
    Rc5StoreWord(pBlock, A - S[0]);
    Rc5StoreWord(pBlock + 4, B - S[1]);
}

void Rc5EncryptEcb(const DWORD* pTable, BYTE* pData, size_t nLen) {
    // With nLen 20 the blocks at 0 and 8 are handled and the last 4 bytes stay.
    for (size_t n = 0; n + RC5_BLOCK_SIZE <= nLen; n += RC5_BLOCK_SIZE) Rc5EncryptBlock(pTable, pData + n);
}

void Rc5DecryptEcb(const DWORD* pTable, BYTE* pData, size_t nLen) {
    for (size_t n = 0; n + RC5_BLOCK_SIZE <= nLen; n += RC5_BLOCK_SIZE) Rc5DecryptBlock(pTable, pData + n);
}

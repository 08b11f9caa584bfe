/*
 * Computes MD5 as a stream: a context is initialised, fed bytes in pieces, then finished into a
 * digest. Between calls the context keeps the four state words, the bit count and the bytes that
 * do not yet fill a 64-byte block, while full blocks are folded into the state. A finished context
 * is wiped, so it needs a new MD5Init before it can be used again.
 */
#include "base/Md5.h"

#include <cstdio>
#include <cstring>

namespace {

inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }
inline uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Per-step shift amounts and sine-derived constants of the four rounds.
const int kShift[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

const uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Folds one 64-byte block into the state. A step mixes a message word, a constant and a round
// function into b, then the four working words move along one place.
void Transform(uint32_t state[4], const unsigned char block[64]) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        // Words are built from single bytes, low byte first, so the machine's byte order does not
        // matter: bytes 01 02 00 00 give 0x00000201.
        x[i] = static_cast<uint32_t>(block[i * 4]) | (static_cast<uint32_t>(block[i * 4 + 1]) << 8) |
               (static_cast<uint32_t>(block[i * 4 + 2]) << 16) | (static_cast<uint32_t>(block[i * 4 + 3]) << 24);
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int k;
        switch (i / 16) {
        case 0: f = F(b, c, d); k = i; break;
        // The word order changes from round to round, yet a round still uses each word once; here
        // i = 16 picks word 1 and i = 17 word 6.
        case 1: f = G(b, c, d); k = (5 * i + 1) % 16; break;
        case 2: f = H(b, c, d); k = (3 * i + 5) % 16; break;
        default: f = I(b, c, d); k = (7 * i) % 16; break;
        }
        uint32_t next = b + RotateLeft(a + f + kSine[i] + x[k], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    std::memset(x, 0, sizeof x);
}

void EncodeLittleEndian(unsigned char* out, const uint32_t* in, size_t words) {
    for (size_t i = 0; i < words; ++i) {
        out[i * 4] = static_cast<unsigned char>(in[i]);
        out[i * 4 + 1] = static_cast<unsigned char>(in[i] >> 8);
        out[i * 4 + 2] = static_cast<unsigned char>(in[i] >> 16);
        out[i * 4 + 3] = static_cast<unsigned char>(in[i] >> 24);
    }
}

}  // namespace

void MD5Init(MD5_CTX* context) {
    context->count[0] = context->count[1] = 0;
    context->state[0] = 0x67452301;
    context->state[1] = 0xefcdab89;
    context->state[2] = 0x98badcfe;
    context->state[3] = 0x10325476;
    std::memset(context->buffer, 0, sizeof context->buffer);
}

void MD5Update(MD5_CTX* context, const unsigned char* input, size_t length) {
    if (length == 0) return;
    // Bytes already waiting in the buffer: after 100 bytes the count is 800 bits, so 100 modulo 64
    // = 36 are waiting.
    size_t index = (context->count[0] >> 3) & 0x3F;
    uint64_t bits = (static_cast<uint64_t>(context->count[1]) << 32 | context->count[0]) +
                    (static_cast<uint64_t>(length) << 3);
    context->count[0] = static_cast<uint32_t>(bits);
    context->count[1] = static_cast<uint32_t>(bits >> 32);

    size_t partLength = 64 - index;
    size_t i = 0;
    // The waiting bytes are topped up to a block first, then whole blocks are hashed straight from
    // the input. With 36 waiting and 100 new bytes, 28 fill the buffer, 64 are hashed directly and
    // 8 are kept.
    if (length >= partLength) {
        std::memcpy(&context->buffer[index], input, partLength);
        Transform(context->state, context->buffer);
        for (i = partLength; i + 63 < length; i += 64) {
            Transform(context->state, &input[i]);
        }
        index = 0;
    }
    std::memcpy(&context->buffer[index], &input[i], length - i);
}

void MD5Final(unsigned char digest[16], MD5_CTX* context) {
    static const unsigned char kPadding[64] = {0x80};
    unsigned char bits[8];
    // The length is taken before padding, because MD5Update would count the padding bytes too.
    EncodeLittleEndian(bits, context->count, 2);
    size_t index = (context->count[0] >> 3) & 0x3F;
    // Pads to 56 bytes modulo 64, which leaves room for the 8 length bytes. With 3 bytes waiting
    // the padding is 53; with 60 waiting it is 60 and runs into a second block.
    size_t padLength = (index < 56) ? (56 - index) : (120 - index);
    MD5Update(context, kPadding, padLength);
    MD5Update(context, bits, 8);
    EncodeLittleEndian(digest, context->state, 4);
    std::memset(context, 0, sizeof *context);
}

char* MD5String(const char* pszText) {
    const char* text = pszText ? pszText : "";
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const unsigned char*>(text), std::strlen(text));
    unsigned char digest[16];
    MD5Final(digest, &context);

    char* result = new char[33];
    for (int i = 0; i < 16; ++i) {
        // Each call also writes a terminator, which the next pair overwrites; the last one lands
        // in result[32].
        std::snprintf(result + i * 2, 3, "%02x", digest[i]);
    }
    return result;
}

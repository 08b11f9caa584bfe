// MD5 digest (RFC 1321) and its lower-case hexadecimal text form.
#pragma once

#include <cstddef>
#include <cstdint>

struct MD5_CTX {
    uint32_t state[4];
    uint32_t count[2];  // number of bits hashed, low word first
    unsigned char buffer[64];
};

void MD5Init(MD5_CTX* context);
void MD5Update(MD5_CTX* context, const unsigned char* input, size_t length);
// Writes the 16-byte digest and wipes the context.
void MD5Final(unsigned char digest[16], MD5_CTX* context);

// Digest of the text up to its terminator as 32 lower-case hexadecimal digits.
// The text is allocated with new[]; the caller releases it with delete[].
// A null text hashes as the empty text.
char* MD5String(const char* pszText);

/*
 * Checks the MD5 code against fixed digests, both through the one-call MD5String and through the
 * MD5Init, MD5Update and MD5Final sequence. The second route feeds one large buffer in uneven
 * pieces, so data has to carry over correctly between calls.
 */
#include "base/Md5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Md5Text(const char* text) {
    // MD5String hands over an array that the caller must release with delete[]. The text is copied
    // into the returned string before that happens.
    std::unique_ptr<char[]> digest(MD5String(text));
    return digest.get();
}

struct DigestCase {
    std::string text;
    const char* digest;
};

TEST(Md5StringTest, KnownDigests) {
    // Padding adds at least one byte and an 8-byte length: 55 + 1 + 8 is exactly 64, while 56 + 1
    // + 8 is 65 and spills into another block.
    const DigestCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Around the padding boundary: 55 bytes fit one block, 56 need a second.
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const DigestCase& c : cases) {
        EXPECT_EQ(Md5Text(c.text.c_str()), c.digest) << "length " << c.text.size();
    }
}

TEST(Md5StringTest, NullHashesAsEmptyText) { EXPECT_EQ(Md5Text(nullptr), "d41d8cd98f00b204e9800998ecf8427e"); }

TEST(Md5ContextTest, UpdatesInPiecesMatchOneUpdate) {
    std::vector<unsigned char> bytes(1000000);
    // The cast wraps the values modulo 256, so the data also contains zero bytes, which a text
    // argument could not carry.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);

    MD5_CTX context;
    MD5Init(&context);
    // Pieces of odd sizes cross the 64-byte blocks at every offset.
    size_t offset = 0;
    // Piece sizes run from 1 to 131 and then start again at 1, since 131 % 131 + 1 is 1; the last
    // piece is trimmed to what is left.
    for (size_t piece = 1; offset < bytes.size(); piece = piece % 131 + 1) {
        const size_t n = std::min(piece, bytes.size() - offset);
        MD5Update(&context, bytes.data() + offset, n);
        offset += n;
    }
    unsigned char digest[16];
    MD5Final(digest, &context);

    char text[33];
    // Each call writes two hex digits and a terminator, which the next call overwrites. The last
    // one lands at index 32, hence the 33 bytes.
    for (int i = 0; i < 16; ++i) std::snprintf(text + i * 2, 3, "%02x", digest[i]);
    EXPECT_STREQ(text, "4e8560dbecc9d8178fccd03632c646cb");
    // The context is wiped.
    const MD5_CTX zero{};
    EXPECT_EQ(std::memcmp(&context, &zero, sizeof context), 0);
}

}  // namespace

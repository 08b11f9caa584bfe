#include "views/Rc5.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct Rc5Vector {
    BYTE key[16];
    BYTE plain[8];
    BYTE cipher[8];
};

// The published RC5-32/12/16 examples, bytes in order.
const Rc5Vector kRc5Vectors[] = {
    {{0}, {0}, {0x21, 0xA5, 0xDB, 0xEE, 0x15, 0x4B, 0x8F, 0x6D}},
    {{0x91, 0x5F, 0x46, 0x19, 0xBE, 0x41, 0xB2, 0x51, 0x63, 0x55, 0xA5, 0x01, 0x10, 0xA9, 0xCE, 0x91},
     {0x21, 0xA5, 0xDB, 0xEE, 0x15, 0x4B, 0x8F, 0x6D},
     {0xF7, 0xC0, 0x13, 0xAC, 0x5B, 0x2B, 0x89, 0x52}},
};

TEST(Rc5Test, PublishedVectorsEncipherAndDecipher) {
    for (const Rc5Vector& v : kRc5Vectors) {
        DWORD table[RC5_TABLE_WORDS];
        Rc5KeySchedule(table, v.key);
        BYTE block[8];
        std::memcpy(block, v.plain, 8);
        Rc5EncryptBlock(table, block);
        EXPECT_EQ(0, std::memcmp(block, v.cipher, 8));
        Rc5DecryptBlock(table, block);
        EXPECT_EQ(0, std::memcmp(block, v.plain, 8));
    }
}

TEST(Rc5Test, ZeroKeyGivesThePublishedTableAndKeepsNothingBetweenCalls) {
    const BYTE zero[16] = {};
    DWORD first[RC5_TABLE_WORDS], second[RC5_TABLE_WORDS];
    std::memset(second, 0xAB, sizeof second);
    Rc5KeySchedule(first, zero);
    Rc5KeySchedule(second, zero);
    EXPECT_EQ(0, std::memcmp(first, second, sizeof first));
    const DWORD published[] = {0x9BBBD8C8, 0x1A37F7FB, 0x46F8E8C5, 0x460C6085, 0x70F83B8A, 0x284B8303};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(published[i], first[4 + i]) << i;
}

TEST(Rc5Test, KeyMayLieInTheTablesOwnFirstWords) {
    DWORD apart[RC5_TABLE_WORDS], inPlace[RC5_TABLE_WORDS] = {};
    const BYTE* key = kRc5Vectors[1].key;
    std::memcpy(inPlace, key, 16);
    Rc5KeySchedule(apart, key);
    Rc5KeySchedule(inPlace, inPlace);
    EXPECT_EQ(0, std::memcmp(apart, inPlace, sizeof apart));
}

TEST(Rc5Test, EcbEnciphersEveryWholeBlockAlone) {
    DWORD table[RC5_TABLE_WORDS];
    Rc5KeySchedule(table, kRc5Vectors[1].key);
    BYTE data[20];
    for (int i = 0; i < 20; ++i) data[i] = static_cast<BYTE>(i);
    BYTE block1[8];
    std::memcpy(block1, data + 8, 8);
    Rc5EncryptBlock(table, block1);
    Rc5EncryptEcb(table, data, sizeof data);
    EXPECT_EQ(0, std::memcmp(data + 8, block1, 8));
    EXPECT_EQ(16, data[16]);  // the short tail stays
    Rc5DecryptEcb(table, data, sizeof data);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(i, data[i]);
}

}  // namespace

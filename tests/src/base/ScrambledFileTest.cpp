/*
 * Checks the reader of scrambled files. A seed gives a table of bytes; Read loads a file and
 * descrambles it by XOR with the table and a bit rotation, and the line, byte and seek calls then
 * move one shared position through the plain data. The fixtures are scrambled by the test kit with
 * the same seed that the reader gets.
 */
#include "base/ScrambledFile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Rand.h"
#include "tests/src/base/ReaderTestKit.h"
#include "tests/support/ClientFolder.h"

namespace {

// Fills n bytes that depend on their offset; the i / 5 part keeps the pattern from repeating every
// 256 bytes. Offset 10 gives 370 + 2 = 372, which is 116 in one byte.
std::string SampleBytes(size_t n) {
    std::string bytes(n, '\0');
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 37 + i / 5) & 0xFF);
    return bytes;
}

// Rotates one byte to the right by 0 to 7 bits. 0x5A by 3 gives 0x0B | 0xB40, masked to 0x4B. With
// r = 0 the left shift by 8 falls outside the mask and x comes back unchanged.
unsigned char RotateRight(unsigned x, unsigned r) { return static_cast<unsigned char>(((x >> r) | (x << (8 - r))) & 0xFF); }

TEST(ScrambledFileTest, TableIsTheGeneratorSequenceOfTheSeed) {
    CScrambledFile file(12345);
    // Seeded after the constructor, so the loop starts at the first value of the sequence whatever
    // the constructor did to the generator.
    srand(12345);
    for (int i = 0; i < CScrambledFile::TABLE_SIZE; ++i) {
        EXPECT_EQ(file.GetTable()[i], static_cast<unsigned char>(rand() & 0xFF)) << "table byte " << i;
    }
}

TEST(ScrambledFileTest, DescrambleCyclesTheTableAndTheRotations) {
    CScrambledFile file(GetScrambleSeed());
    std::string bytes(300, '\x5A');
    file.Descramble(reinterpret_cast<unsigned char*>(&bytes[0]), bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The XOR comes before the rotation; the other order would give different bytes. Offset
        // 131 uses table byte 3 and rotation 3.
        const unsigned char expected = RotateRight(0x5A ^ file.GetTable()[i % 128], i % 8);
        ASSERT_EQ(static_cast<unsigned char>(bytes[i]), expected) << "offset " << i;
    }
    // Offsets 0, 128 and 256 start the table again with rotation 0.
    EXPECT_EQ(bytes[0], bytes[128]);
    EXPECT_EQ(bytes[0], bytes[256]);
    EXPECT_EQ(bytes[3], bytes[131]);
}

TEST(ScrambledFileTest, ReadsBackWhatTheScramblerWrote) {
    testkit::ClientFolder folder;
    const std::string plain = SampleBytes(10000);
    folder.Write("ini/sample.dat", testkit::Scramble(plain, GetScrambleSeed()));
    CScrambledFile file(GetScrambleSeed());
    ASSERT_TRUE(file.Read("ini/sample.dat"));
    ASSERT_EQ(file.GetSize(), plain.size());
    // The size is passed because the data holds zero bytes, the first one at offset 0.
    EXPECT_EQ(std::string(file.GetData(), file.GetSize()), plain);
}

TEST(ScrambledFileTest, ReadFailsWithoutAFileOrData) {
    testkit::ClientFolder folder;
    folder.Write("ini/empty.dat", "");
    CScrambledFile file(GetScrambleSeed());
    EXPECT_FALSE(file.Read(nullptr));
    EXPECT_FALSE(file.Read("ini/missing.dat"));
    EXPECT_FALSE(file.Read("ini/empty.dat"));
    EXPECT_EQ(file.GetSize(), 0u);
    char line[16] = "x";
    EXPECT_EQ(file.ReadLine(line, sizeof line), 0);
    // The buffer is terminated even when nothing is read, so the old "x" is gone.
    EXPECT_STREQ(line, "");
}

TEST(ScrambledFileTest, ReadLineStopsAtLineFeedsAndTheBuffer) {
    testkit::ClientFolder folder;
    folder.Write("a.dat", testkit::Scramble("abc\nde\nfgh", GetScrambleSeed()));
    CScrambledFile file(GetScrambleSeed());
    ASSERT_TRUE(file.Read("a.dat"));
    char line[8];
    // Room for 3 leaves 2 characters and the terminator. The rest of the line, "c" with its line
    // feed, comes with the next call.
    EXPECT_EQ(file.ReadLine(line, 3), 2);
    EXPECT_STREQ(line, "ab");
    EXPECT_EQ(file.ReadLine(line, sizeof line), 2);
    EXPECT_STREQ(line, "c\n");
    EXPECT_EQ(file.ReadLine(line, sizeof line), 3);
    EXPECT_STREQ(line, "de\n");
    EXPECT_EQ(file.ReadLine(line, sizeof line), 3);
    EXPECT_STREQ(line, "fgh");
    EXPECT_EQ(file.ReadLine(line, sizeof line), 0);
    EXPECT_EQ(file.ReadLine(nullptr, 8), 0);
    EXPECT_EQ(file.ReadLine(line, 0), 0);
}

TEST(ScrambledFileTest, ReadBytesAndSeekStayInsideTheData) {
    testkit::ClientFolder folder;
    folder.Write("b.dat", testkit::Scramble("0123456789", GetScrambleSeed()));
    CScrambledFile file(GetScrambleSeed());
    ASSERT_TRUE(file.Read("b.dat"));
    char bytes[16] = {};
    EXPECT_EQ(file.ReadBytes(bytes, 4), 4);
    EXPECT_EQ(std::string(bytes, 4), "0123");

    struct SeekCase {
        long offset;
        int origin;
        long expected;
    };
    // Each case starts where the one before ended. Origin 0 counts from the start, 1 from the
    // current position and 2 backwards from the end, so {3, 2} gives 10 - 3 = 7 and {-5, 1} then
    // gives 2. Results are held within 0 and 10, and the unknown origin 7 leaves the position at
    // 4.
    const SeekCase cases[] = {
        {0, 2, 10}, {3, 2, 7}, {-5, 1, 2}, {-50, 1, 0}, {99, 0, 10}, {-1, 0, 0}, {4, 0, 4}, {1, 7, 4},
    };
    for (const SeekCase& c : cases) {
        EXPECT_EQ(file.Seek(c.offset, c.origin), c.expected) << c.offset << " from " << c.origin;
    }
    // Only 6 bytes remain after position 4, so the request for 100 is cut short.
    EXPECT_EQ(file.ReadBytes(bytes, 100), 6);
    EXPECT_EQ(std::string(bytes, 6), "456789");
    EXPECT_EQ(file.ReadBytes(bytes, 1), 0);
    file.Release();
    EXPECT_EQ(file.GetSize(), 0u);
    EXPECT_EQ(file.GetPosition(), 0u);
}

TEST(ScrambledFileTest, ReadersUseTheSeedSetting) {
    testkit::ClientFolder folder;
    const unsigned int otherSeed = 777;
    folder.Write("c.dat", testkit::Scramble("seeded\n", otherSeed));
    SetScrambleSeed(otherSeed);
    CScrambledFile file(GetScrambleSeed());
    // The default is restored before anything can fail, so later tests are unaffected. Read still
    // decodes the file, since the object built its table from the seed it was given.
    SetScrambleSeed(SCRAMBLE_SEED_DEFAULT);
    ASSERT_TRUE(file.Read("c.dat"));
    EXPECT_EQ(std::string(file.GetData(), file.GetSize()), "seeded\n");
}

}  // namespace

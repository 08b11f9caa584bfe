// The packed bitmap: colour tables and palettes by bit count, rows bottom-up,
// files read by their real length and written only with an information
// header, and received bytes that do not fit refused.
#include "gui/Dib.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/Screen.h"

namespace {

void Put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xffff);
    Put16(s, v >> 16);
}

// An information header, colours in order, rows as given (bottom row first).
std::string Packed(int w, int h, int bits, const std::string& table, const std::string& rows, uint32_t colorsUsed = 0) {
    std::string s;
    Put32(s, 40);
    Put32(s, static_cast<uint32_t>(w));
    Put32(s, static_cast<uint32_t>(h));
    Put16(s, 1);
    Put16(s, static_cast<uint32_t>(bits));
    Put32(s, 0);  // plain rows
    Put32(s, 0);  // image size: computed
    Put32(s, 0);
    Put32(s, 0);
    Put32(s, colorsUsed);
    Put32(s, 0);
    return s + table + rows;
}

std::string Core(int w, int h, int bits, const std::string& table, const std::string& rows) {
    std::string s;
    Put32(s, 12);
    Put16(s, static_cast<uint32_t>(w));
    Put16(s, static_cast<uint32_t>(h));
    Put16(s, 1);
    Put16(s, static_cast<uint32_t>(bits));
    return s + table + rows;
}

std::string File(const std::string& packed, size_t nTableBytes, uint32_t sizeField) {
    std::string s = "BM";
    Put32(s, sizeField);
    Put32(s, 0);
    Put32(s, static_cast<uint32_t>(14 + 40 + nTableBytes));
    return s + packed;
}

// 2 x 2, 24 bits: bottom row blue, green; top row red, white (rows padded to 8 bytes).
const std::string kRows24 = std::string("\xff\x00\x00\x00\xff\x00\x00\x00", 8) + std::string("\x00\x00\xff\xff\xff\xff\x00\x00", 8);

TEST(DibTest, TrueColourRowsAreReadBottomUpWithoutAPalette) {
    CDib dib;
    EXPECT_EQ(0, dib.GetWidth());
    platform::gfx::Surface target(4, 4, 0xff101010);
    EXPECT_FALSE(dib.Draw(target, 0, 0));
    const std::string packed = Packed(2, 2, 24, "", kRows24);
    ASSERT_TRUE(dib.LoadFromMemory(packed.data(), packed.size()));
    EXPECT_EQ(2, dib.GetWidth());
    EXPECT_EQ(2, dib.GetHeight());
    EXPECT_FALSE(dib.HasPalette());
    ASSERT_TRUE(dib.Draw(target, 1, 1));
    EXPECT_EQ(0xffff0000u, target.At(1, 1));  // top row first
    EXPECT_EQ(0xffffffffu, target.At(2, 1));
    EXPECT_EQ(0xff0000ffu, target.At(1, 2));
    EXPECT_EQ(0xff00ff00u, target.At(2, 2));
    EXPECT_EQ(0xff101010u, target.At(0, 0));
    EXPECT_TRUE(dib.Draw(target, 3, 3)) << "clipped at the edge";
    EXPECT_EQ(0xffff0000u, target.At(3, 3));
}

TEST(DibTest, IndexedBitmapsTakeTheirColourTableAsPalette) {
    // 4 bits, two colours used: index 1 is red.
    const std::string table = std::string("\x00\x00\x00\x00\x00\x00\xff\x00", 8);
    const std::string packed = Packed(3, 1, 4, table, std::string("\x10\x10\x00\x00", 4), 2);
    CDib dib;
    ASSERT_TRUE(dib.LoadFromMemory(packed.data(), packed.size()));
    ASSERT_TRUE(dib.HasPalette());
    EXPECT_EQ(2u, dib.GetPalette().size());
    EXPECT_EQ(0xffff0000u, dib.PixelAt(0, 0));
    EXPECT_EQ(0xff000000u, dib.PixelAt(1, 0));
    EXPECT_EQ(0xffff0000u, dib.PixelAt(2, 0));
    EXPECT_EQ(0u, dib.PixelAt(3, 0));
    // 1 bit without a count: two colours by the bit count.
    const std::string mono = Packed(2, 1, 1, std::string("\x00\x00\x00\x00\xff\xff\xff\x00", 8), std::string("\x40\x00\x00\x00", 4));
    ASSERT_TRUE(dib.LoadFromMemory(mono.data(), mono.size()));
    EXPECT_EQ(2u, dib.GetPalette().size());
    EXPECT_EQ(0xff000000u, dib.PixelAt(0, 0));
    EXPECT_EQ(0xffffffffu, dib.PixelAt(1, 0));
}

TEST(DibTest, FilesAreReadByTheirRealLengthAndWrittenOnlyWithAnInformationHeader) {
    const std::string packed = Packed(2, 2, 24, "", kRows24);
    CDib dib;
    EXPECT_FALSE(dib.ReadFile(packed.data(), packed.size())) << "no BM";
    const std::string wrongSize = File(packed, 0, 9);
    ASSERT_TRUE(dib.ReadFile(wrongSize.data(), wrongSize.size()));
    EXPECT_EQ(0xffff0000u, dib.PixelAt(0, 0));
    std::string written;
    ASSERT_TRUE(dib.WriteFile(written));
    EXPECT_EQ(File(packed, 0, static_cast<uint32_t>(14 + packed.size())).substr(0, 14), written.substr(0, 14));
    EXPECT_EQ(14 + packed.size(), written.size());
    CDib again;
    ASSERT_TRUE(again.ReadFile(written.data(), written.size()));
    EXPECT_EQ(0xff00ff00u, again.PixelAt(1, 1));
    // A short file loads nothing and keeps the old picture.
    EXPECT_FALSE(again.ReadFile(written.data(), written.size() - 1));
    EXPECT_EQ(2, again.GetWidth());

    // A core header: 3-byte colour entries; it draws but is not written.
    const std::string core = Core(1, 1, 8, std::string(256 * 3, '\0').replace(0, 3, "\x00\xff\x00", 3),
                                  std::string("\x00\x00\x00\x00", 4));
    CDib coreDib;
    ASSERT_TRUE(coreDib.LoadFromMemory(core.data(), core.size()));
    EXPECT_EQ(0xff00ff00u, coreDib.PixelAt(0, 0));
    platform::gfx::Surface target(1, 1);
    EXPECT_TRUE(coreDib.Draw(target, 0, 0));
    EXPECT_FALSE(coreDib.WriteFile(written));
}

TEST(DibTest, ReceivedBytesThatDoNotFitAreRefused) {
    const std::string good = Packed(2, 2, 24, "", kRows24);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string badHeader = good;
    badHeader[0] = 39;
    const Case cases[] = {
        {"empty", ""},
        {"header cut", good.substr(0, 30)},
        {"rows cut", good.substr(0, good.size() - 1)},
        {"header size", badHeader},
        {"bit count 2", Packed(2, 2, 2, std::string(16, '\0'), std::string(8, '\0'))},
        {"colour table cut", Packed(2, 1, 8, std::string(10, '\0'), "")},
        {"too many colours", Packed(1, 1, 8, std::string(4 * 300, '\0'), std::string(4, '\0'), 300)},
        {"width 0", Packed(0, 2, 24, "", "")},
        {"too wide", Packed(4097, 1, 1, std::string(8, '\0'), std::string(516, '\0'))},
        {"too high", Packed(1, 5000, 1, std::string(8, '\0'), std::string(20000, '\0'))},
    };
    CDib dib;
    ASSERT_TRUE(dib.LoadFromMemory(good.data(), good.size()));
    for (const Case& c : cases) {
        EXPECT_FALSE(dib.LoadFromMemory(c.bytes.data(), c.bytes.size())) << c.name;
        EXPECT_EQ(2, dib.GetWidth()) << c.name;
    }
    EXPECT_FALSE(dib.LoadFromMemory(nullptr, 100));
    // A top-down bitmap (negative height) reads its first row as the top.
    std::string topDown = good;
    topDown[8] = static_cast<char>(0xfe);
    topDown[9] = topDown[10] = topDown[11] = static_cast<char>(0xff);
    ASSERT_TRUE(dib.LoadFromMemory(topDown.data(), topDown.size()));
    EXPECT_EQ(0xff0000ffu, dib.PixelAt(0, 0));
}

}  // namespace

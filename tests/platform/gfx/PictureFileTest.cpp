// Picture files of the framework windows: JPEG, PNG and BMP decoded to ARGB,
// and every broken, cut, oversized or unknown file refused.
#include "platform/gfx/PictureFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/gfx/Screen.h"
#include "tests/support/ClientFolder.h"

namespace {

using platform::gfx::Surface;

// Low byte first, as BMP fields are stored: 0x1234 gives 0x34, 0x12. The cast of v >> 8 keeps one
// byte, so v should fit in 16 bits.
std::string Le16(unsigned v) { return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; }
std::string Le32(unsigned v) { return Le16(v & 0xffff) + Le16(v >> 16); }

// An uncompressed BMP; rows given top first, each pixel 0xRRGGBB.
std::string Bmp(int width, const std::vector<std::vector<unsigned>>& rows, int bits, bool topDown = false,
                const std::vector<unsigned>& palette = {}) {
    const int height = static_cast<int>(rows.size());
    // BMP rows take a multiple of four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
    // words, so 12 bytes.
    const int stride = ((width * bits + 31) / 32) * 4;
    const unsigned tableSize = static_cast<unsigned>(palette.size() * 4);
    // The pixels follow a 14-byte file header, a 40-byte info header and the colour table, so a
    // table of two colours moves them to byte 62.
    const unsigned dataOffset = 54 + tableSize;
    std::string out = "BM" + Le32(dataOffset + static_cast<unsigned>(stride * height)) + Le32(0) + Le32(dataOffset);
    // A negative height marks rows stored top first; -2 goes out as 0xfffffffe. The height lands
    // at byte 22 and the compression at byte 30, the places the refusal test overwrites.
    out += Le32(40) + Le32(static_cast<unsigned>(width)) + Le32(static_cast<unsigned>(topDown ? -height : height));
    out += Le16(1) + Le16(static_cast<unsigned>(bits)) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
    out += Le32(static_cast<unsigned>(palette.size())) + Le32(0);
    for (unsigned c : palette) out += std::string{static_cast<char>(c & 0xff), static_cast<char>((c >> 8) & 0xff),
                                                  static_cast<char>((c >> 16) & 0xff), 0};
    for (int i = 0; i < height; ++i) {
        // Bottom-up files start with the last row: with two rows, i = 0 takes rows[1].
        const std::vector<unsigned>& row = rows[static_cast<size_t>(topDown ? i : height - 1 - i)];
        std::string line;
        for (unsigned c : row) {
            if (bits == 8) {
                line += static_cast<char>(c);
            } else {
                line += std::string{static_cast<char>(c & 0xff), static_cast<char>((c >> 8) & 0xff),
                                    static_cast<char>((c >> 16) & 0xff)};
                if (bits == 32) line += '\xff';
            }
        }
        // Zero padding up to the stride, such as 9 bytes of pixels to 12.
        line.resize(static_cast<size_t>(stride), '\0');
        out += line;
    }
    return out;
}

// Compresses a picture of one colour in memory. The format is lossy, so the decoded channels are
// compared through Near.
std::string Jpeg(int width, int height, unsigned rgb) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The standard handler exits the process on a libjpeg error, so the calls below have no
    // failure path.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer and size 0, the library allocates the output itself and leaves the
    // freeing to the caller.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    // The colour space has to be set before jpeg_set_defaults, which derives its settings from it.
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[static_cast<size_t>(x) * 3] = static_cast<unsigned char>(rgb >> 16);
        row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>(rgb >> 8);
        row[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>(rgb);
    }
    // jpeg_write_scanlines advances next_scanline, so the one row is sent again until the height
    // is reached.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffer and size are final only after jpeg_finish_compress, so the copy comes after it and
    // before the free.
    std::string out(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return out;
}

// Subtracts the smaller from the larger because an unsigned difference would wrap: 0x30 and 0x36
// are near, 0x30 and 0x37 are not.
bool Near(unsigned a, unsigned b) { return (a > b ? a - b : b - a) <= 6; }

TEST(PictureFile, EachKindDecodesToItsPixels) {
    Surface s;
    // BMP rows are stored bottom up unless the height is negative.
    const std::vector<std::vector<unsigned>> rows = {{0xff0000, 0x00ff00, 0x0000ff}, {0x101010, 0x202020, 0xffffff}};
    // Both storage orders must give the same picture; a decoder that ignored the height's sign
    // would turn one of them upside down.
    for (bool topDown : {false, true}) {
        for (int bits : {24, 32}) {
            ASSERT_TRUE(platform::gfx::DecodePicture(Bmp(3, rows, bits, topDown), s)) << bits << topDown;
            EXPECT_EQ(s.width, 3);
            EXPECT_EQ(s.height, 2);
            EXPECT_EQ(s.At(0, 0), 0xffff0000u);
            EXPECT_EQ(s.At(2, 0), 0xff0000ffu);
            EXPECT_EQ(s.At(2, 1), 0xffffffffu);
        }
    }
    ASSERT_TRUE(platform::gfx::DecodePicture(Bmp(2, {{0, 1}, {1, 5}}, 8, false, {0x112233, 0x445566}), s));
    EXPECT_EQ(s.At(0, 0), 0xff112233u);
    EXPECT_EQ(s.At(1, 0), 0xff445566u);
    EXPECT_EQ(s.At(1, 1), 0xff000000u);  // an index past the table

    ASSERT_TRUE(platform::gfx::DecodePicture(Jpeg(16, 8, 0x3060c0), s));
    EXPECT_EQ(s.width, 16);
    EXPECT_EQ(s.height, 8);
    const uint32_t p = s.At(5, 5);
    EXPECT_EQ(platform::gfx::Alpha(p), 0xffu);
    EXPECT_TRUE(Near(platform::gfx::Red(p), 0x30) && Near(platform::gfx::Green(p), 0x60) &&
                Near(platform::gfx::Blue(p), 0xc0))
        << std::hex << p;

    // PNG is lossless, so the pixels must come back exactly, alpha 0x80 included. The name is
    // asked for in capitals though saved in small letters.
    testkit::ClientFolder folder;
    Surface png(2, 1);
    png.pixels = {0x80112233u, 0xff445566u};
    ASSERT_TRUE(platform::gfx::SavePng(png, folder.HostPath("pic.png")));
    ASSERT_TRUE(platform::gfx::LoadPictureFile("PIC.PNG", s));
    EXPECT_EQ(s.pixels, png.pixels);
}

TEST(PictureFile, BrokenCutOversizedAndUnknownFilesAreRefused) {
    Surface s;
    const std::string bmp = Bmp(3, {{1, 2, 3}, {4, 5, 6}}, 24);
    const std::string jpeg = Jpeg(16, 16, 0x808080);
    std::string tallBmp = bmp;
    // Byte 22 holds the height: the header now claims 5000 rows over data for two.
    tallBmp.replace(22, 4, Le32(5000));
    std::string rleBmp = bmp;
    // Byte 30 holds the compression, where 1 means run-length coding.
    rleBmp.replace(30, 4, Le32(1));
    // The file itself is whole, so its size of 4097 x 1 is the ground for refusing it.
    std::string hugeJpeg = Jpeg(4097, 1, 0);
    // The cuts fall at different depths: the 78-byte BMP loses its last padding byte, then ends
    // inside its headers at 40; the JPEG ends within its first markers, then a third of the way
    // in.
    const std::string cases[] = {
        "",
        "GIF89a....",
        bmp.substr(0, bmp.size() - 1),
        bmp.substr(0, 40),
        tallBmp,
        rleBmp,
        jpeg.substr(0, 3),
        jpeg.substr(0, jpeg.size() / 3),
        std::string("\xff\xd8\xff\xe0") + std::string(200, '\x55'),
        hugeJpeg,
        std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0'),
    };
    int i = 0;
    for (const std::string& bytes : cases) {
        // Refilled for each case, so the checks below prove that a refusal empties the surface,
        // not that it was empty before.
        s = Surface(4, 4);
        EXPECT_FALSE(platform::gfx::DecodePicture(bytes, s)) << "case " << i;
        EXPECT_EQ(s.width, 0) << "case " << i;
        EXPECT_TRUE(s.pixels.empty()) << "case " << i;
        ++i;
    }
    testkit::ClientFolder folder;
    EXPECT_FALSE(platform::gfx::LoadPictureFile("missing.jpg", s));
    EXPECT_FALSE(platform::gfx::LoadPictureFile(nullptr, s));
}

}  // namespace

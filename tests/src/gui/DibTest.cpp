// The packed bitmap: colour tables and palettes by bit count, rows bottom-up,
// files read by their real length and written only with an information
// header, and received bytes that do not fit refused.
#include "gui/Dib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gfx/Screen.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/mfc/DibSection.h"
#include "platform/ui/Pump.h"

namespace {

// A memory context over a w x h 32-bit section filled with one colour.
struct TargetDC {
    // The context is declared before the bitmap, so the bitmap is destroyed first. By then the
    // destructor body has already put the old bitmap back, as GDI does not delete one that is
    // still selected.
    CDC dc;
    CBitmap bitmap;
    CBitmap* pOld = nullptr;

    TargetDC(int w, int h, uint32_t fill) {
        BITMAPINFO info{};
        // The negative height makes the section top-down, so row 0 comes first in memory. At 32
        // bits a row needs no padding, which lets the fill below run over w * h pixels in one go.
        info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* pBits = nullptr;
        bitmap.Attach(CreateDIBSection(GetDC(nullptr), &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
        // The top byte is cleared here, yet At reports it as 0xff: a fill of 0x101010 reads back
        // as 0xff101010.
        std::fill_n(static_cast<uint32_t*>(pBits), static_cast<size_t>(w) * h, fill & 0xffffff);
        dc.CreateCompatibleDC(nullptr);
        pOld = dc.SelectObject(&bitmap);
    }
    ~TargetDC() { dc.SelectObject(pOld); }
    uint32_t At(int x, int y) const { return platform::mfc::DibSectionPixel(bitmap, x, y); }
};

// Writes the low byte first, the order bitmap headers use, and drops anything above 16 bits.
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
    // The fields follow the 40-byte information header in order, so the height lies at bytes 8 to
    // 11. With colorsUsed at 0 the bit count decides how many colours the table has.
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

// The older 12-byte header has 16-bit sizes and no colour count, so an 8-bit picture needs all 256
// entries, of three bytes each.
std::string Core(int w, int h, int bits, const std::string& table, const std::string& rows) {
    std::string s;
    Put32(s, 12);
    Put16(s, static_cast<uint32_t>(w));
    Put16(s, static_cast<uint32_t>(h));
    Put16(s, 1);
    Put16(s, static_cast<uint32_t>(bits));
    return s + table + rows;
}

// Puts the 14-byte file header in front: the mark, the file size, a reserved field and the offset
// of the rows. The offset assumes a 40-byte information header. The size is the caller's choice,
// so a test can pass a wrong one.
std::string File(const std::string& packed, size_t nTableBytes, uint32_t sizeField) {
    std::string s = "BM";
    Put32(s, sizeField);
    Put32(s, 0);
    Put32(s, static_cast<uint32_t>(14 + 40 + nTableBytes));
    return s + packed;
}

// 2 x 2, 24 bits: bottom row blue, green; top row red, white (rows padded to 8 bytes).
const std::string kRows24 = std::string("\xff\x00\x00\x00\xff\x00\x00\x00", 8) + std::string("\x00\x00\xff\xff\xff\xff\x00\x00", 8);

// The entries a context maps when the bitmap's palette is realised in it.
UINT RealizePaletteCount(const CDib& dib) {
    // A new context is used for each count, so nothing realised earlier lowers the number. The
    // palette is taken out again before the context goes.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectPalette(dib.GetPalette(), TRUE);
    const UINT n = dc.RealizePalette();
    dc.SelectPalette(nullptr, TRUE);
    return n;
}

TEST(DibTest, TrueColourRowsAreReadBottomUpWithoutAPalette) {
    CDib dib;
    EXPECT_EQ(0, dib.GetWidth());
    TargetDC target(4, 4, 0xff101010);
    // Without a loaded picture the width is 0 and Draw returns FALSE.
    EXPECT_FALSE(dib.Draw(&target.dc, 0, 0, SRCCOPY));
    const std::string packed = Packed(2, 2, 24, "", kRows24);
    ASSERT_TRUE(dib.LoadFromMemory(packed.data(), packed.size()));
    EXPECT_EQ(2, dib.GetWidth());
    EXPECT_EQ(2, dib.GetHeight());
    EXPECT_FALSE(dib.GetPalette());
    ASSERT_TRUE(dib.Draw(&target.dc, 1, 1, SRCCOPY));
    EXPECT_EQ(0xffff0000u, target.At(1, 1));  // top row first
    EXPECT_EQ(0xffffffffu, target.At(2, 1));
    EXPECT_EQ(0xff0000ffu, target.At(1, 2));
    EXPECT_EQ(0xff00ff00u, target.At(2, 2));
    EXPECT_EQ(0xff101010u, target.At(0, 0));
    // Only the top left pixel of the picture falls inside the 4 x 4 target. Being cut off is not a
    // failure, so Draw still returns TRUE.
    EXPECT_TRUE(dib.Draw(&target.dc, 3, 3, SRCCOPY)) << "clipped at the edge";
    EXPECT_EQ(0xffff0000u, target.At(3, 3));
}

TEST(DibTest, IndexedBitmapsTakeTheirColourTableAsPalette) {
    // 4 bits, two colours used: index 1 is red.
    const std::string table = std::string("\x00\x00\x00\x00\x00\x00\xff\x00", 8);
    // Each byte holds two pixels, the high half first, so 0x10 0x10 gives the indices 1, 0, 1. The
    // row is padded to 4 bytes. Table entries are stored as blue, green, red and a zero, which
    // makes entry 1 red.
    const std::string packed = Packed(3, 1, 4, table, std::string("\x10\x10\x00\x00", 4), 2);
    CDib dib;
    ASSERT_TRUE(dib.LoadFromMemory(packed.data(), packed.size()));
    ASSERT_TRUE(dib.GetPalette());
    BOOL bBackground = FALSE;
    TargetDC target(3, 1, 0);
    EXPECT_TRUE(dib.Draw(&target.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(0xffff0000u, target.At(2, 0));
    EXPECT_EQ(nullptr, platform::mfc::SelectedPalette(target.dc.GetSafeHdc(), &bBackground)) << "restored";
    EXPECT_EQ(2u, RealizePaletteCount(dib));
    EXPECT_EQ(0xffff0000u, dib.PixelAt(0, 0));
    EXPECT_EQ(0xff000000u, dib.PixelAt(1, 0));
    EXPECT_EQ(0xffff0000u, dib.PixelAt(2, 0));
    // A position outside the picture gives 0, which can be told from black, 0xff000000.
    EXPECT_EQ(0u, dib.PixelAt(3, 0));
    // 1 bit without a count: two colours by the bit count.
    const std::string mono = Packed(2, 1, 1, std::string("\x00\x00\x00\x00\xff\xff\xff\x00", 8), std::string("\x40\x00\x00\x00", 4));
    // The byte 0x40 is 01000000 in binary and the leftmost pixel is the highest bit, so the pixels
    // are 0 and then 1.
    ASSERT_TRUE(dib.LoadFromMemory(mono.data(), mono.size()));
    EXPECT_EQ(2u, RealizePaletteCount(dib));
    EXPECT_EQ(0xff000000u, dib.PixelAt(0, 0));
    EXPECT_EQ(0xffffffffu, dib.PixelAt(1, 0));
}

TEST(DibTest, FilesAreReadByTheirRealLengthAndWrittenOnlyWithAnInformationHeader) {
    const std::string packed = Packed(2, 2, 24, "", kRows24);
    CDib dib;
    EXPECT_FALSE(dib.ReadFile(packed.data(), packed.size())) << "no BM";
    // The size field claims 9 bytes, but the length passed in is what counts, so the file still
    // loads.
    const std::string wrongSize = File(packed, 0, 9);
    ASSERT_TRUE(dib.ReadFile(wrongSize.data(), wrongSize.size()));
    EXPECT_EQ(0xffff0000u, dib.PixelAt(0, 0));
    std::string written;
    ASSERT_TRUE(dib.WriteFile(written));
    // The written header has to carry the true size, 14 plus the packed bytes, whatever the size
    // field of the loaded file said.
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
    TargetDC target(1, 1, 0);
    EXPECT_TRUE(coreDib.Draw(&target.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(0xff00ff00u, target.At(0, 0));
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
    // Most of these break one rule and are otherwise complete. The row of the 4097-wide picture
    // needs 513 bytes, padded to 516, and all of them are there; 5000 rows of 4 bytes make 20000.
    // So it is the dimension that gets them refused and not a lack of bytes.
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
    // A valid picture is loaded first, so that each refusal can also be seen to leave it in place,
    // with its width of 2.
    ASSERT_TRUE(dib.LoadFromMemory(good.data(), good.size()));
    for (const Case& c : cases) {
        EXPECT_FALSE(dib.LoadFromMemory(c.bytes.data(), c.bytes.size())) << c.name;
        EXPECT_EQ(2, dib.GetWidth()) << c.name;
    }
    EXPECT_FALSE(dib.LoadFromMemory(nullptr, 100));
    // A top-down bitmap (negative height) reads its first row as the top.
    std::string topDown = good;
    // These four bytes make the height 0xfffffffe, or -2. The rows are unchanged, but the first
    // one, blue and green, is now the top.
    topDown[8] = static_cast<char>(0xfe);
    topDown[9] = topDown[10] = topDown[11] = static_cast<char>(0xff);
    ASSERT_TRUE(dib.LoadFromMemory(topDown.data(), topDown.size()));
    EXPECT_EQ(0xff0000ffu, dib.PixelAt(0, 0));
}

// A window that paints a received picture, as the quiz picture window does.
class PictureWnd : public CWnd {
public:
    CDib dib;
    // Set only by OnPaint, so it shows both that the window was painted and that Draw succeeded.
    BOOL drawn = FALSE;
    void OnPaint() override {
        CPaintDC dc(this);
        drawn = dib.Draw(&dc, 8, 6, SRCCOPY);
    }
};

TEST(DibTest, APaintingWindowShowsItsPictureOverTheFrame) {
    platform::ui::Reset();
    platform::gfx::ResetForTest();
    platform::mfc::InstallPaintComposer();
    // Counted before any window or picture exists, to be compared at the end.
    const int live = platform::mfc::LiveDibObjects();
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, "main", "main", 0, RECT{0, 0, 1024, 768}, nullptr, 102));
    main.ShowWindow(SW_SHOW);
    {
        // The inner scope destroys the window and its picture before the objects are counted
        // again.
        PictureWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, "AfxWnd", "", 0, CRect(100, 80, 100 + 80, 80 + 60), &main, 715));
        wnd.ShowWindow(SW_SHOW);
        // 64 x 48, 8 bits: from red to blue across and down, a white frame.
        std::string table;
        // Blue rises with the index while red falls, so index 0 is red and the high ones are blue.
        // Entry 255 starts at byte 1020 and is then made white.
        for (int i = 0; i < 256; ++i) table += std::string{static_cast<char>(i), 0, static_cast<char>(255 - i), 0};
        table[1020] = table[1021] = table[1022] = static_cast<char>(0xff);
        std::string rows;
        // The rows are written from y 47 down to 0, because the bottom row comes first. The mask
        // keeps the inner indices even and at most 254, so white appears on the frame alone. A row
        // of 64 bytes needs no padding.
        for (int y = 47; y >= 0; --y)
            for (int x = 0; x < 64; ++x)
                rows += static_cast<char>(x == 0 || y == 0 || x == 63 || y == 47 ? 255 : (x * 4 + y) & 0xfe);
        const std::string packed = Packed(64, 48, 8, table, rows);
        ASSERT_TRUE(wnd.dib.LoadFromMemory(packed.data(), packed.size()));
        CMyBitmap::Init3DEx(main.GetSafeHwnd(), 1024, 768, 1, 0);
        CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff202020);
        // The picture is expected on the screen image once this flip is done, so the paint flag
        // and the pixels are read after it.
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
        EXPECT_TRUE(wnd.drawn);
        const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
        // The window is at (100, 80) and paints at (8, 6), so the picture starts at (108, 86). The
        // next check reads its pixel (20, 10) at (128, 96).
        EXPECT_EQ(0xffffffffu, screen.At(108, 86)) << "the frame's corner";
        EXPECT_EQ(wnd.dib.PixelAt(20, 10), screen.At(128, 96));
        EXPECT_EQ(0xff202020u, screen.At(107, 86)) << "the window's own pixels are clear";
        // x 172 is the first column to the right of the 64 pixels, which end at 171.
        EXPECT_EQ(0xff202020u, screen.At(100 + 8 + 64, 86)) << "the width is the picture's";
        if (const char* png = std::getenv("VARNEL_DIB_PNG")) platform::gfx::SavePng(screen, png);
        wnd.DestroyWindow();
    }
    main.DestroyWindow();
    EXPECT_EQ(live, platform::mfc::LiveDibObjects()) << "the painting's palette selection ended with it";
    // The composer was installed for the whole process, so it is taken out again for the tests
    // that run later.
    platform::gfx::SetFlipComposer(nullptr);
    platform::ui::Reset();
}

}  // namespace

// DIB sections, palettes, memory contexts and block transfers: colour tables,
// selection rules, clipping, raster operations and the handles' lifetimes.
#include "platform/mfc/DibSection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A header with room for a 256-entry table behind it.
struct Info {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

HBITMAP Section(int w, int h, int bits, void** ppBits, const std::vector<RGBQUAD>& table = {}) {
    Info info{};
    info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, h, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0,
                                   static_cast<DWORD>(table.size()), 0};
    std::copy(table.begin(), table.end(), info.colours);
    return CreateDIBSection(GetDC(nullptr), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, ppBits, nullptr, 0);
}

TEST(DibSection, SectionsRefuseWhatTheyCannotHoldAndKeepTheirColourTable) {
    const int live = platform::mfc::LiveDibObjects();
    void* pBits = reinterpret_cast<void*>(1);
    struct Case {
        int w, h, bits;
    };
    for (const Case& c : {Case{0, 1, 8}, Case{1, 0, 8}, Case{4097, 1, 8}, Case{1, 1, 2}, Case{1, 1, 7}}) {
        EXPECT_EQ(nullptr, Section(c.w, c.h, c.bits, &pBits)) << c.w << "x" << c.h << "@" << c.bits;
        EXPECT_EQ(nullptr, pBits);
    }
    Info info{};
    info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 1, 1, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    EXPECT_EQ(nullptr, CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), 1, &pBits, nullptr, 0))
        << "palette indexes are not kept";
    info.header.biSize = 41;
    EXPECT_EQ(nullptr, CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pBits, nullptr, 0));

    // 4 bits, bottom-up, one colour in the header; the rest black until set.
    HBITMAP h4 = Section(3, 2, 4, &pBits, {RGBQUAD{0, 0, 255, 0}});
    ASSERT_NE(nullptr, h4);
    static_cast<BYTE*>(pBits)[0] = 0x01;  // bottom row: index 0, 1
    static_cast<BYTE*>(pBits)[4] = 0x10;  // top row: index 1, 0
    EXPECT_EQ(0xff000000u, platform::mfc::DibSectionPixel(h4, 0, 0));
    EXPECT_EQ(0xffff0000u, platform::mfc::DibSectionPixel(h4, 0, 1));
    HDC hMem = CreateCompatibleDC(nullptr);
    HGDIOBJ hStock = SelectObject(hMem, h4);
    ASSERT_NE(nullptr, hStock);
    const RGBQUAD green[2] = {{0, 255, 0, 0}, {255, 255, 255, 0}};
    EXPECT_EQ(2u, SetDIBColorTable(hMem, 0, 2, green));
    EXPECT_EQ(1u, SetDIBColorTable(hMem, 15, 4, green)) << "cut at the table's end";
    EXPECT_EQ(0xff00ff00u, platform::mfc::DibSectionPixel(h4, 0, 1));
    EXPECT_EQ(0xffffffffu, platform::mfc::DibSectionPixel(h4, 1, 1));
    EXPECT_EQ(0u, platform::mfc::DibSectionPixel(h4, 3, 0)) << "outside";

    // A selected bitmap cannot be deleted nor selected into a second context.
    HDC hOther = CreateCompatibleDC(nullptr);
    EXPECT_EQ(nullptr, SelectObject(hOther, h4));
    EXPECT_FALSE(DeleteObject(h4));
    EXPECT_EQ(static_cast<HGDIOBJ>(h4), SelectObject(hMem, hStock));
    EXPECT_NE(nullptr, SelectObject(hOther, h4)) << "free once deselected";
    EXPECT_TRUE(DeleteDC(hMem));
    EXPECT_TRUE(DeleteDC(hOther));
    EXPECT_FALSE(DeleteDC(hOther));
    EXPECT_TRUE(DeleteObject(h4));
    EXPECT_FALSE(DeleteObject(h4));
    EXPECT_EQ(live, platform::mfc::LiveDibObjects());
}

TEST(DibSection, BlockTransfersClipToBothSidesAndApplyTheirRasterOperation) {
    void* pSrcBits = nullptr;
    void* pDstBits = nullptr;
    CBitmap src, dst;
    src.Attach(Section(2, 2, 24, &pSrcBits));
    dst.Attach(Section(4, 4, 32, &pDstBits));
    // Source rows bottom-up: blue, green / red, white.
    const BYTE rows[16] = {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0};
    std::memcpy(pSrcBits, rows, sizeof rows);
    std::fill_n(static_cast<uint32_t*>(pDstBits), 16, 0x00101010u);
    CDC srcDC, dstDC;
    ASSERT_TRUE(srcDC.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dstDC.CreateCompatibleDC(&srcDC));
    CBitmap* pOldSrc = srcDC.SelectObject(&src);
    CBitmap* pOldDst = dstDC.SelectObject(&dst);
    ASSERT_TRUE(pOldSrc && pOldDst);
    const auto at = [&](int x, int y) { return platform::mfc::DibSectionPixel(dst, x, y); };

    EXPECT_TRUE(dstDC.BitBlt(3, -1, 10, 10, &srcDC, 0, 0, SRCCOPY));
    EXPECT_EQ(0xff0000ffu, at(3, 0)) << "the source's second row at the top";
    EXPECT_EQ(0xff101010u, at(3, 1)) << "clipped to the source";
    EXPECT_TRUE(dstDC.BitBlt(0, 0, 2, 1, &srcDC, 0, 0, SRCINVERT));
    EXPECT_EQ(0xffef1010u, at(0, 0));
    EXPECT_TRUE(dstDC.BitBlt(1, 2, 1, 1, &srcDC, 1, 0, SRCAND));
    EXPECT_EQ(0xff101010u, at(1, 2));
    EXPECT_TRUE(dstDC.BitBlt(0, 3, 1, 1, nullptr, 0, 0, WHITENESS)) << "no source needed";
    EXPECT_EQ(0xffffffffu, at(0, 3));
    EXPECT_FALSE(dstDC.BitBlt(0, 0, 1, 1, &srcDC, 0, 0, 0x00AA0029)) << "an operation not kept";
    EXPECT_FALSE(dstDC.BitBlt(0, 0, 1, 1, nullptr, 0, 0, SRCCOPY)) << "no source";
    EXPECT_TRUE(srcDC.BitBlt(0, 0, 1, 1, &dstDC, 0, 0, SRCCOPY)) << "a 24-bit target is drawn on";
    EXPECT_EQ(0xffef1010u, platform::mfc::DibSectionPixel(src, 0, 0));
    CDC screen;
    screen.Attach(GetDC(nullptr));
    EXPECT_FALSE(screen.BitBlt(0, 0, 1, 1, &srcDC, 0, 0, SRCCOPY)) << "nothing is drawn on the screen's context";

    srcDC.SelectObject(pOldSrc);
    dstDC.SelectObject(pOldDst);
}

TEST(DibSection, PalettesMapEveryEntryAndLeaveTheirContextsWhenDeleted) {
    const int live = platform::mfc::LiveDibObjects();
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + 3 * sizeof(PALETTEENTRY));
    auto* pLog = reinterpret_cast<LOGPALETTE*>(buffer.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = 3;
    {
        CPalette palette;
        ASSERT_TRUE(palette.CreatePalette(pLog));
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        EXPECT_EQ(0u, dc.RealizePalette());
        EXPECT_EQ(nullptr, dc.SelectPalette(&palette, TRUE)) << "no palette before";
        EXPECT_EQ(3u, dc.RealizePalette());
        BOOL bBackground = FALSE;
        EXPECT_EQ(static_cast<HPALETTE>(palette), platform::mfc::SelectedPalette(dc.GetSafeHdc(), &bBackground));
        EXPECT_TRUE(bBackground);
        palette.DeleteObject();
        EXPECT_EQ(0u, dc.RealizePalette()) << "a deleted palette leaves the context";
        pLog->palVersion = 0x200;
        CPalette refused;
        EXPECT_FALSE(refused.CreatePalette(pLog));
    }
    EXPECT_EQ(live, platform::mfc::LiveDibObjects());
}

}  // namespace

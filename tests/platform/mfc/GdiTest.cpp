#include <gtest/gtest.h>

#include <string>

#include "platform/mfc/Gdi.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Pump.h"
#include "platform/ui/WindowAttributes.h"
#include "tests/support/ClientFolder.h"

namespace {

// A bitmap file header with the given size (the pixels are not read).
std::string BitmapHeader(int32_t width, int32_t height) {
    std::string bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    for (int i = 0; i < 4; ++i) {
        bytes[18 + i] = static_cast<char>((static_cast<uint32_t>(width) >> (8 * i)) & 0xFF);
        bytes[22 + i] = static_cast<char>((static_cast<uint32_t>(height) >> (8 * i)) & 0xFF);
    }
    return bytes;
}

TEST(Gdi, BitmapsLoadFromTheClientFolderAndBrushesHoldThem) {
    testkit::ClientFolder folder;
    folder.Write("Data2/Main/TitleBarBk.bmp", BitmapHeader(1024, -16));
    folder.Write("bad/wide.bmp", BitmapHeader(5000, 16));
    folder.Write("bad/text.bmp", "not a bitmap at all, long enough to be read whole");
    folder.Write("bad/short.bmp", "BM");
    const int live = platform::mfc::LiveGdiObjects();

    HBITMAP bitmap = LoadImageA(nullptr, "data2/main/titlebarbk.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(platform::mfc::BitmapSize(bitmap).cx, 1024);
    EXPECT_EQ(platform::mfc::BitmapSize(bitmap).cy, 16);
    EXPECT_EQ(platform::mfc::BitmapFileName(bitmap), "data2/main/titlebarbk.bmp");
    HBRUSH brush = CreatePatternBrush(bitmap);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(platform::mfc::BrushBitmap(brush), bitmap);

    for (const char* name : {"missing.bmp", "bad/wide.bmp", "bad/text.bmp", "bad/short.bmp"})
        EXPECT_EQ(LoadImageA(nullptr, name, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr) << name;
    EXPECT_EQ(LoadImageA(nullptr, "data2/main/titlebarbk.bmp", IMAGE_BITMAP, 0, 0, 0), nullptr);
    EXPECT_EQ(CreatePatternBrush(reinterpret_cast<HBITMAP>(brush)), nullptr);

    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(platform::mfc::BitmapFileName(bitmap), "");
    EXPECT_EQ(platform::mfc::LiveGdiObjects(), live);
}

class PaintCountWnd : public CWnd {
public:
    int paints = 0;

protected:
    void OnPaint() override { ++paints; }
};

TEST(Gdi, RedrawPaintsAtOnceOnlyWhenAsked) {
    platform::ui::Reset();
    PaintCountWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "AfxWnd", "", 0, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_TRUE(RedrawWindow(wnd.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE));
    EXPECT_EQ(wnd.paints, 0);
    EXPECT_TRUE(RedrawWindow(wnd.GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_INVALIDATE));
    EXPECT_EQ(wnd.paints, 1);
    EXPECT_FALSE(RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW));
    HCURSOR cursor = reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(0x200090));
    SetCursor(cursor);
    EXPECT_EQ(GetCursor(), cursor);
    EXPECT_EQ(SetCursor(nullptr), cursor);
    wnd.DestroyWindow();
    platform::ui::Reset();
}

TEST(Gdi, SetWindowPosTakesThePlaceMarkersWithoutReadingThem) {
    platform::ui::Reset();
    CWnd a, b;
    ASSERT_TRUE(a.CreateEx(0, "AfxWnd", "", 0, CRect(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(b.CreateEx(0, "AfxWnd", "", 0, CRect(0, 0, 10, 10), nullptr, 0));
    a.SetWindowPos(reinterpret_cast<const CWnd*>(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(IsTopmost(a.GetSafeHwnd()));
    a.SetWindowPos(reinterpret_cast<const CWnd*>(HWND_NOTOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(IsTopmost(a.GetSafeHwnd()));
    a.SetWindowPos(reinterpret_cast<const CWnd*>(HWND_BOTTOM), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(platform::ui::ChildWindows(nullptr).back(), a.GetSafeHwnd());
    a.SetWindowPos(&b, 5, 6, 0, 0, SWP_NOSIZE);
    RECT r;
    a.GetWindowRect(&r);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 6);
    a.DestroyWindow();
    b.DestroyWindow();
    platform::ui::Reset();
}

}  // namespace

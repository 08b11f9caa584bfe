// The engine-drawn icon slot: pictures that must exist, the sources it
// keeps, the empty equipment slot's name, the hover and leave commands to
// the dialog or the main window, and the press that takes its item.
#include "gui/MyImageButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

struct Posted {
    HWND hwnd;
    WPARAM cmd;
    LPARAM data;
};

class MyImageButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("ani/Control.Ani", "[Slot]\nFrame0=#FF204060 32x32\n[Image2]\nFrame0=#FFFFFFFF 32x32\n"
                                          "[DialogNorMsg]\nFrame0=#FF000000 10x10\n");
        m_folder.Write("ani/Magic.Ani", "[Fire]\nFrame0=#FFFF4000 32x32\n");
        m_folder.Write("data/text/slots.txt", "10537\tHelmet place\n10560\tShield place\n");
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_szOldAni = g_szControlAni;
        SafeStrCopy(g_szControlAni, sizeof g_szControlAni, "ani/Control.Ani");
        ASSERT_TRUE(m_main.CreateEx(0, "main", "", 0, CRect(0, 0, 1024, 768), nullptr, 100));
        ASSERT_TRUE(m_dialog.CreateEx(0, "#32770", "", 0, CRect(0, 0, 600, 400), &m_main, 500));
        m_main.ShowWindow(SW_SHOW);
        m_dialog.ShowWindow(SW_SHOW);
        SetCursorPos(900, 700);
    }
    void TearDown() override {
        SafeStrCopy(g_szControlAni, sizeof g_szControlAni, m_szOldAni.c_str());
        m_dialog.DestroyWindow();
        m_main.DestroyWindow();
    }
    void Make(CMyImageButton& slot, int nKind, const char* pszPicture = "NULL", int nSubKind = 0) {
        ASSERT_TRUE(slot.CreateEx(0, "Button", "", 0, CRect(100, 100, 132, 132), &m_dialog, 1001));
        slot.ShowWindow(SW_SHOW);
        slot.SetSkin(0, 0, pszPicture, nKind, nSubKind, "NULL");
    }
    std::vector<Posted> TakePosted() {
        std::vector<Posted> out;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message == WM_MY_MESSAGE) out.push_back({msg.hwnd, msg.wParam, msg.lParam});
        return out;
    }
    void Hover(CMyImageButton& slot) {
        SetCursorPos(110, 110);
        slot.SendMessage(WM_MOUSEMOVE, 0, MAKELONG(10, 10));
    }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{10000};
    CWnd m_main, m_dialog;
    std::string m_szOldAni;
};

TEST_F(MyImageButtonTest, PicturesMustExistForTheIconKindsAndSourcesAreKeptByKind) {
    CMyImageButton icon, missing, item, plain;
    Make(icon, 0, "Slot");
    EXPECT_TRUE(icon.HasContent());
    EXPECT_STREQ("Slot", icon.GetIconName());
    ASSERT_TRUE(missing.CreateEx(0, "Button", "", 0, CRect(0, 0, 32, 32), &m_dialog, 1002));
    EXPECT_FALSE(missing.SetSkin(0, 0, "Nothing", 0, 0, "NULL"));
    ASSERT_TRUE(item.CreateEx(0, "Button", "", 0, CRect(40, 0, 72, 32), &m_dialog, 1003));
    EXPECT_TRUE(item.SetSkin(0, 0, "Nothing", 1, 0, "NULL"));  // an item slot names no picture
    EXPECT_STREQ("", item.GetIconFile());
    item.SetSource(7);
    EXPECT_EQ(7, item.GetSource());
    icon.SetSource(7);
    EXPECT_EQ(0, icon.GetSource());
    ASSERT_TRUE(plain.CreateEx(0, "Button", "", 0, CRect(80, 0, 112, 32), &m_dialog, 1004));
    plain.SetSkin(0, 0, "NULL", 5, 0, "NULL");
    EXPECT_STREQ("ani/Magic.Ani", plain.GetIconFile());
    EXPECT_FALSE(plain.HasContent());
    EXPECT_TRUE(plain.SetIcon("Fire", 3, 4, 0, 255));
    EXPECT_FALSE(plain.SetIcon("Water", 3, 4, 0, 255));
    plain.ClearIcon();
    EXPECT_FALSE(plain.HasContent());
    EXPECT_EQ(0u, plain.GetValueA());
}

TEST_F(MyImageButtonTest, AnEmptyEquipmentSlotUnderTheCursorShowsItsNameUnlessListed) {
    struct Row {
        int nSource;
        const char* name;
    } const rows[] = {{7, "Helmet place"}, {30, ""}, {0, ""}, {246, ""}};
    for (const Row& row : rows) {
        CMyImageButton slot;
        Make(slot, 1, "Slot");  // a picture gives content; the name shows only for an empty slot
        slot.SetSource(row.nSource);
        slot.ClearIcon();
        // The hover flag comes with content: an item, then taken away.
        slot.SetIcon("NULL", 1, 0, 0, 255);
        Hover(slot);
        slot.ClearIcon();
        slot.Show(0, 0);
        EXPECT_EQ(row.name, slot.GetShownName()) << row.nSource;
        TakePosted();
        slot.DestroyWindow();
    }
}

TEST_F(MyImageButtonTest, LeavingAMagicSlotTellsTheMainWindowOnce) {
    CMyImageButton slot;
    Make(slot, 5, "NULL", 0);
    slot.SetIcon("Fire", 21, 22, 0, 255);
    slot.Show(0, 0);
    Hover(slot);
    std::vector<Posted> posted = TakePosted();
    ASSERT_EQ(2u, posted.size());
    EXPECT_EQ(m_main.GetSafeHwnd(), posted[0].hwnd);
    EXPECT_EQ(static_cast<WPARAM>(CMyImageButton::CMD_HOVER_POINT), posted[0].cmd);
    EXPECT_EQ(MAKELONG(100, 100), posted[0].data);
    EXPECT_EQ(15u, posted[1].cmd);
    EXPECT_EQ(21, posted[1].data);
    SetCursorPos(900, 700);
    slot.Show(0, 0);
    slot.Show(0, 0);
    posted = TakePosted();
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(m_main.GetSafeHwnd(), posted[0].hwnd);
    EXPECT_EQ(static_cast<WPARAM>(CMyImageButton::CMD_LEAVE), posted[0].cmd);
}

TEST_F(MyImageButtonTest, AnItemSlotAsksForItsTipOnceAndGivesItsItemOnAPress) {
    CMyImageButton slot;
    Make(slot, 1);
    slot.SetSource(7);
    slot.SetIcon("NULL", 900, 0, 0, 255);
    slot.Show(0, 0);
    Hover(slot);
    slot.SendMessage(WM_MOUSEMOVE, 0, MAKELONG(11, 10));
    std::vector<Posted> posted = TakePosted();
    ASSERT_EQ(2u, posted.size());
    EXPECT_EQ(m_dialog.GetSafeHwnd(), posted[0].hwnd);
    EXPECT_EQ(13u, posted[0].cmd);
    EXPECT_EQ(15u, posted[1].cmd);
    EXPECT_EQ(7, posted[1].data);
    slot.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    posted = TakePosted();
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(515u, posted[0].cmd);
    EXPECT_FALSE(slot.HasContent());
    // Empty now: the right button becomes a double click on the slot itself.
    slot.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, 0);
    MSG msg;
    bool bDouble = false;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) bDouble |= msg.message == WM_LBUTTONDBLCLK;
    EXPECT_TRUE(bDouble);
}

}  // namespace

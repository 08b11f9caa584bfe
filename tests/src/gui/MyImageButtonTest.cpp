// The engine-drawn icon slot: pictures that must exist, the sources it
// keeps, the empty equipment slot's name, the hover and leave commands to
// the dialog or the main window, and the press that takes its item.
#include "gui/MyImageButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "hero/HeroItems.h"
#include "items/BoothAssets.h"
#include "items/EquipBindManager.h"
#include "platform/data/GameDataSet.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "role/Dummy.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/ShopKit.h"

namespace {

// One command read from the queue. TakePosted fills it with an unnamed brace list of window,
// wParam and lParam, so the field order must stay as it is.
struct Posted {
    HWND hwnd;
    WPARAM cmd;
    LPARAM data;
};

// Gives the tests a main window of 1024 x 768 with a dialog as its child, and the slots are
// children of the dialog. Two separate windows let a test tell which of them a slot posts its
// command to.
class MyImageButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("ani/Control.Ani", "[Slot]\nFrame0=#FF204060 32x32\n[Image2]\nFrame0=#FFFFFFFF 32x32\n"
                                          "[DialogNorMsg]\nFrame0=#FF000000 10x10\n");
        m_folder.Write("ani/Magic.Ani", "[Fire]\nFrame0=#FFFF4000 32x32\n");
        // Source 7 shows text 10537, and 10560 lies as far above it as source 30 does. With both
        // texts present, an empty name for source 30 cannot be blamed on a missing text.
        m_folder.Write("data/text/slots.txt", "10537\tHelmet place\n10560\tShield place\n");
        // The reload follows the writes, so the libraries take up the pictures and texts of this
        // test's folder.
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        // The control picture path is a global buffer. It is copied before being overwritten and
        // TearDown writes the copy back, or later tests would go on using this fixture's path.
        m_szOldAni = g_szControlAni;
        SafeStrCopy(g_szControlAni, sizeof g_szControlAni, "ani/Control.Ani");
        ASSERT_TRUE(m_main.CreateEx(0, "main", "", 0, CRect(0, 0, 1024, 768), nullptr, 100));
        ASSERT_TRUE(m_dialog.CreateEx(0, "#32770", "", 0, CRect(0, 0, 600, 400), &m_main, 500));
        m_main.ShowWindow(SW_SHOW);
        m_dialog.ShowWindow(SW_SHOW);
        // This point is outside the 600 x 400 dialog and so outside the slots in it: a slot starts
        // without the cursor over it until Hover moves the cursor.
        SetCursorPos(900, 700);
    }
    void TearDown() override {
        SafeStrCopy(g_szControlAni, sizeof g_szControlAni, m_szOldAni.c_str());
        // The child goes before its parent, since destroying the main window first would take the
        // dialog with it.
        m_dialog.DestroyWindow();
        m_main.DestroyWindow();
    }
    // Places a 32 x 32 slot at (100, 100). The dialog and the main window both start at (0, 0), so
    // this corner is the same in window and screen coordinates. A failed ASSERT here only leaves
    // the helper; the calling test carries on.
    void Make(CMyImageButton& slot, int nKind, const char* pszPicture = "NULL", int nSubKind = 0) {
        ASSERT_TRUE(slot.CreateEx(0, "Button", "", 0, CRect(100, 100, 132, 132), &m_dialog, 1001));
        slot.ShowWindow(SW_SHOW);
        // The result is dropped on purpose of the helper's simple use; tests that care whether the
        // skin was accepted call SetSkin themselves.
        slot.SetSkin(0, 0, pszPicture, nKind, nSubKind, "NULL");
    }
    // Empties the whole thread queue and keeps just the program's commands, in posting order. The
    // null window takes messages of every window, and those of other types are lost, so a call
    // also serves to clear the queue before the next step.
    std::vector<Posted> TakePosted() {
        std::vector<Posted> out;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message == WM_MY_MESSAGE) out.push_back({msg.hwnd, msg.wParam, msg.lParam});
        return out;
    }
    // The cursor position and the message name the same place: screen (110, 110) is (10, 10)
    // inside a slot at (100, 100). The position has to be set as well, because Show goes by the
    // cursor and not by a message when it notices that the cursor has left.
    void Hover(CMyImageButton& slot) {
        SetCursorPos(110, 110);
        slot.SendMessage(WM_MOUSEMOVE, 0, MAKELONG(10, 10));
    }

    // Members are destroyed in reverse order, so the window objects go first and the folder last.
    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{10000};
    CWnd m_main, m_dialog;
    std::string m_szOldAni;
};

// Runs the same calls on slots of kinds 0, 1 and 5 to show where the kinds part: kind 0 rejects an
// unknown picture, kind 1 accepts it and keeps its source, and kind 5 looks its icons up in the
// magic file.
TEST_F(MyImageButtonTest, PicturesMustExistForTheIconKindsAndSourcesAreKeptByKind) {
    CMyImageButton icon, missing, item, plain;
    Make(icon, 0, "Slot");
    EXPECT_TRUE(icon.HasContent());
    EXPECT_STREQ("Slot", icon.GetIconName());
    ASSERT_TRUE(missing.CreateEx(0, "Button", "", 0, CRect(0, 0, 32, 32), &m_dialog, 1002));
    // Control.Ani has no section with this name, so a kind 0 slot must refuse the skin.
    EXPECT_FALSE(missing.SetSkin(0, 0, "Nothing", 0, 0, "NULL"));
    ASSERT_TRUE(item.CreateEx(0, "Button", "", 0, CRect(40, 0, 72, 32), &m_dialog, 1003));
    EXPECT_TRUE(item.SetSkin(0, 0, "Nothing", 1, 0, "NULL"));  // an item slot names no picture
    EXPECT_STREQ("", item.GetIconFile());
    item.SetSource(7);
    EXPECT_EQ(7, item.GetSource());
    // The same call that set 7 on the item slot leaves an icon slot at source 0.
    icon.SetSource(7);
    EXPECT_EQ(0, icon.GetSource());
    ASSERT_TRUE(plain.CreateEx(0, "Button", "", 0, CRect(80, 0, 112, 32), &m_dialog, 1004));
    plain.SetSkin(0, 0, "NULL", 5, 0, "NULL");
    EXPECT_STREQ("ani/Magic.Ani", plain.GetIconFile());
    EXPECT_FALSE(plain.HasContent());
    EXPECT_TRUE(plain.SetIcon("Fire", 3, 4, 0, 255));
    // Magic.Ani holds Fire but no Water, so the result tells whether the named icon was found.
    EXPECT_FALSE(plain.SetIcon("Water", 3, 4, 0, 255));
    plain.ClearIcon();
    EXPECT_FALSE(plain.HasContent());
    // Value A was 3 after the SetIcon calls; clearing the icon takes it back to 0 along with the
    // content.
    EXPECT_EQ(0u, plain.GetValueA());
}

// For each source the slot is filled, hovered, emptied and drawn in that order. Hovering an
// already empty slot would not set the flag that the name depends on.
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
        // The name is settled while drawing, so GetShownName has to be read after this call.
        slot.Show(0, 0);
        EXPECT_EQ(row.name, slot.GetShownName()) << row.nSource;
        // Drops the commands the hover posted, so they do not pile up from row to row. The slot is
        // then destroyed because the next row uses the same place and id.
        TakePosted();
        slot.DestroyWindow();
    }
}

// A kind 5 slot sends its hover and leave commands to the main window, though its parent is the
// dialog. The leave command must come once, however often the slot is drawn afterwards.
TEST_F(MyImageButtonTest, LeavingAMagicSlotTellsTheMainWindowOnce) {
    CMyImageButton slot;
    Make(slot, 5, "NULL", 0);
    // Values A and B differ, so the 21 that comes back with command 15 can only be value A.
    slot.SetIcon("Fire", 21, 22, 0, 255);
    slot.Show(0, 0);
    Hover(slot);
    std::vector<Posted> posted = TakePosted();
    ASSERT_EQ(2u, posted.size());
    EXPECT_EQ(m_main.GetSafeHwnd(), posted[0].hwnd);
    EXPECT_EQ(static_cast<WPARAM>(CMyImageButton::CMD_HOVER_POINT), posted[0].cmd);
    // The data is the slot's top left corner, x in the low word and y in the high word, and not
    // the cursor's (110, 110).
    EXPECT_EQ(MAKELONG(100, 100), posted[0].data);
    EXPECT_EQ(15u, posted[1].cmd);
    EXPECT_EQ(21, posted[1].data);
    // No mouse message follows this move. The first Show finds the cursor gone and posts the leave
    // command, and the second must add nothing, hence a single entry in the queue.
    SetCursorPos(900, 700);
    slot.Show(0, 0);
    slot.Show(0, 0);
    posted = TakePosted();
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(m_main.GetSafeHwnd(), posted[0].hwnd);
    EXPECT_EQ(static_cast<WPARAM>(CMyImageButton::CMD_LEAVE), posted[0].cmd);
}

// An item slot reports to the dialog, in contrast to the magic slot, and its command 15 carries
// the source and not value A.
TEST_F(MyImageButtonTest, AnItemSlotAsksForItsTipOnceAndGivesItsItemOnAPress) {
    CMyImageButton slot;
    Make(slot, 1);
    slot.SetSource(7);
    slot.SetIcon("NULL", 900, 0, 0, 255);
    slot.Show(0, 0);
    Hover(slot);
    // A second move inside the slot, one pixel further. It must not ask for the tip again, so the
    // two commands of the first move remain the full count.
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
    // The content is gone as soon as the press returns; the dialog has not handled command 515 at
    // that point.
    EXPECT_FALSE(slot.HasContent());
    // Empty now: the right button becomes a double click on the slot itself.
    slot.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, 0);
    MSG msg;
    // The double click is posted, not sent, so it is looked for in the queue. The loop runs to the
    // end, and the or-assignment keeps a hit when other messages come after it.
    bool bDouble = false;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) bDouble |= msg.message == WM_LBUTTONDBLCLK;
    EXPECT_TRUE(bDouble);
}

}  // namespace

namespace {

constexpr uint32_t kSlotBlack = 0xff000000;  // the cleared frame

// Role data pictures, each frame its own colour; the handbook's and the book picture.
constexpr char kSlotKindPictures[] =
    "[Face7_8]\nFrames=3\nFrame0=#FF2080DF 128x128\nFrame1=#FF2180DE 16x16\nFrame2=#FF2280DD 64x64\n"
    "[Mount7]\nFrames=2\nFrame0=#FF3080CF 16x16\nFrame1=#FF3180CE 16x16\n"
    "[Look7]\nFrame0=#FF4080BF 16x16\n"
    "[Bst1070010]\nFrames=6\nFrame0=#FF5080AF 128x128\nFrame1=#FF5180AE 64x64\nFrame2=#FF5280AD 64x64\n"
    "Frame3=#FF5380AC 64x64\nFrame4=#FF5480AB 64x64\nFrame5=#FF5580AA 64x64\n"
    "[Bst10712345]\nFrames=2\nFrame0=#FF5680A9 128x128\nFrame1=#FF5780A8 64x64\n"
    "[ItemBig1070010]\nFrame0=#FF60809F 16x16\n"
    "[Item1070010]\nFrame0=#FF61809E 64x64\n"
    "[Item2000]\nFrame0=#FF62809D 64x64\n"
    "[Talent7]\nFrames=2\nFrame0=#FF70808F 64x64\nFrame1=#FF71808E 64x64\n"
    "[Skill9]\nFrame0=#FF80807F 16x16\n";

// Adds role data to the base fixture: a table that leads from a query to a picture, and pictures
// whose colours tell the frames apart. One pixel is then enough to tell which frame a slot drew.
class MyImageButtonKindTest : public MyImageButtonTest {
protected:
    void SetUp() override {
        // Must come first: it writes the Control.Ani that is read back below and extended, which
        // keeps the earlier sections in place.
        MyImageButtonTest::SetUp();
        m_folder.Write("ani/Kinds.Ani", kSlotKindPictures);
        m_folder.Write("ani/MonsterBook.Ani", "[5]\nFrame0=#FF90806F 16x16\n");
        m_folder.Write("ani/Control.Ani", m_folder.Read("ani/Control.Ani") +
                                              "[BookDefault]\nFrames=4\nFrame0=#FFA0805F 16x16\nFrame1=#FFA1805E 16x16\n"
                                              "Frame2=#FFA2805D 16x16\nFrame3=#FFA3805C 16x16\n");
        m_folder.Write("ani/ItemMinIcon.Ani", "[Gem]\nFrame0=#FFB0804F 16x16\n");
        // Each row leads a query and mode to a file and a title pattern, in which {1} and {2}
        // stand for the values asked for. Kind 3 with values 7 and 8 thus ends at Face7_8.
        // QueryAni68 is listed twice, and its mode decides between ItemBig and Item.
        m_folder.Write("data/roledata/aniref.tsv",
                       "Query\tMode\tFile\tTitle\n"
                       "QueryAni69\t1\tani/Kinds.Ani\tFace{1}_{2}\n"
                       "QueryAni90\t1\tani/Kinds.Ani\tMount{1}\n"
                       "QueryAni85\t1\tani/Kinds.Ani\tLook{1}\n"
                       "QueryAni82\t1\tani/Kinds.Ani\tBst{1}\n"
                       "QueryAni68\t1\tani/Kinds.Ani\tItemBig{1}\n"
                       "QueryAni68\t0\tani/Kinds.Ani\tItem{1}\n"
                       "QueryAni83\t1\tani/Kinds.Ani\tTalent{1}\n"
                       "QueryInfo99\t0\tani/Kinds.Ani\tSkill{1}\n");
        // Type 1070010 names the effect Glow, while type 2000 names none; the effect test needs
        // one of each.
        m_folder.Write("data/roledata/05.tsv", "Type\tEffect\tDropSound\n1070010\tGlow\tNULL\n2000\tNULL\tNULL\n");
        // The base SetUp reloaded before these files were written, so a second reload is needed
        // for them to count.
        platform::data::ReloadDataLibraries();
    }
    // The slot (32 x 32 at 100, 100) drawn once on a cleared frame.
    void Draw(CMyImageButton& slot, DWORD dwValueA, DWORD dwValueB, int nLarge, const char* pszName = nullptr) {
        slot.SetIcon(pszName, dwValueA, dwValueB, nLarge, 255);
        // Clearing after SetIcon and right before Show means that a pixel read later comes from
        // this one draw and not from an earlier one.
        platform::gfx::ResetForTest();
        slot.Show(0, 0);
    }
    // Offsets count from the slot's corner at (100, 100), so (10, 10) reads screen pixel (110,
    // 110). Offsets 0 to 31 lie inside the slot.
    uint32_t Pixel(int dx, int dy) { return platform::gfx::BackBuffer().At(100 + dx, 100 + dy); }
};

// Draws each row alone on a cleared frame and reads two pixels, then draws the rows again next to
// each other to show that slots of different kinds can share a frame.
TEST_F(MyImageButtonKindTest, RoleDataPicturesDrawTheFrameAndScaleTheirKindsAsk) {
    // A 16 x 16 frame at its own size covers offsets 0 to 15: (10, 10) has its colour and (20, 20)
    // stays black. A frame that fills the slot colours both.
    struct Row {
        const char* name;
        int nKind;
        DWORD dwValueA, dwValueB;
        int nLarge;
        uint32_t near;  // at (10, 10)
        uint32_t far;   // at (20, 20): black where the frame is not stretched to the slot
    };
    // The expected colour names the frame: 0xff2180de is frame 1 of Face7_8. Keep the missing
    // picture as the last row, since the second loop below leaves the last row out.
    const Row rows[] = {
        {"3 plain: frame 1", 3, 7, 8, 0, 0xff2180de, kSlotBlack},
        {"3 large 1: frame 0 of 128 stretched", 3, 7, 8, 1, 0xff2080df, 0xff2080df},
        {"3 large 3: frame 2 of 64 stretched", 3, 7, 8, 3, 0xff2280dd, 0xff2280dd},
        {"4 plain: frame 1", 4, 7, 0, 0, 0xff3180ce, kSlotBlack},
        {"4 large: frame 0", 4, 7, 0, 1, 0xff3080cf, kSlotBlack},
        {"7: frame 0", 7, 7, 0, 0, 0xff4080bf, kSlotBlack},
        {"9 plain: frame 1 stretched", 9, 0, 1070010, 0, 0xff5180ae, 0xff5180ae},
        {"9 large: frame 0 of 128", 9, 0, 1070010, 1, 0xff5080af, 0xff5080af},
        {"10 large 0: frame 3", 10, 0, 1070010, 0, 0xff5380ac, 0xff5380ac},
        {"10 large 3: frame 5", 10, 0, 1070010, 3, 0xff5580aa, 0xff5580aa},
        {"12: its own size", 12, 0, 1070010, 0, 0xff60809f, kSlotBlack},
        {"18 creature type", 18, 0, 10712345, 0, 0xff5780a8, 0xff5780a8},
        {"18 item type", 18, 0, 1070010, 0, 0xff61809e, 0xff61809e},
        {"27 item type", 27, 0, 2000, 0, 0xff62809d, 0xff62809d},
        {"24: first frame stretched", 24, 0, 2000, 0, 0xff62809d, 0xff62809d},
        {"29 large 1: frame 1", 29, 0, 7, 1, 0xff71808e, 0xff71808e},
        {"22: the skill picture", 22, 0, 9, 0, 0xff80807f, kSlotBlack},
        {"21 plain: the handbook", 21, 0, 5, 0, 0xff90806f, kSlotBlack},
        {"21 large: the book's frame", 21, 0, 2, 1, 0xffa2805d, kSlotBlack},
        {"4 missing picture", 4, 99, 0, 0, kSlotBlack, kSlotBlack},
    };
    for (const Row& r : rows) {
        CMyImageButton slot;
        Make(slot, r.nKind);
        Draw(slot, r.dwValueA, r.dwValueB, r.nLarge);
        EXPECT_EQ(r.near, Pixel(10, 10)) << r.name;
        EXPECT_EQ(r.far, Pixel(20, 20)) << r.name;
        slot.DestroyWindow();
    }
    // Side by side in one frame, 40 pixels apart.
    platform::gfx::ResetForTest();
    // Holding the slots here keeps their windows until the test ends, so the finished frame can be
    // saved with all of them in place.
    std::vector<std::unique_ptr<CMyImageButton>> slots;
    // Stops one short of the end: 20 rows give 19 slots, without the row that has no picture.
    for (size_t i = 0; i + 1 < sizeof rows / sizeof rows[0]; ++i) {
        const Row& r = rows[i];
        auto slot = std::make_unique<CMyImageButton>();
        // Slots are 32 wide and 40 apart, which leaves 8 pixels between them. Row 0 starts at 20
        // and row 18 at 740.
        const int x = 20 + 40 * static_cast<int>(i);
        ASSERT_TRUE(slot->CreateEx(0, "Button", "", 0, CRect(x, 300, x + 32, 332), &m_dialog, 1100 + static_cast<UINT>(i)));
        slot->SetSkin(0, 0, "NULL", r.nKind, 0, "NULL");
        slot->SetIcon(nullptr, r.dwValueA, r.dwValueB, r.nLarge, 255);
        slot->Show(0, 0);
        EXPECT_EQ(r.near, platform::gfx::BackBuffer().At(x + 10, 310)) << r.name;
        slots.push_back(std::move(slot));
    }
    // Saves the picture only when the variable names a path; the checks above do not depend on it.
    if (const char* png = std::getenv("VARNEL_SLOT_PNG")) platform::gfx::SavePng(platform::gfx::BackBuffer(), png);
}

// The effect starts by chance, so the test draws many frames: enough to be nearly certain it would
// have started where it may, and with an upper limit where it must.
TEST_F(MyImageButtonKindTest, BoothIconsStretchOnlyWhenLargeAndItemEffectsStartNowAndThen) {
    CMyImageButton booth;
    Make(booth, 8);
    Draw(booth, 0, 0, 0, "Gem");
    EXPECT_EQ(0xffb0804fu, Pixel(10, 10));
    EXPECT_EQ(kSlotBlack, Pixel(20, 20));
    Draw(booth, 0, 0, 1, "Gem");
    EXPECT_EQ(0xffb0804fu, Pixel(20, 20));
    // A kind-8 slot without a listed item starts no item effect.
    for (int i = 0; i < 40; ++i) Draw(booth, 0, 1070010, 0, "Gem");
    // At one chance in five a frame, 40 frames without a start would happen about once in 7500
    // runs, so a missing effect here means that it is held back.
    EXPECT_FALSE(booth.GetEffects().Test("Glow"));

    // Other kinds: one chance in five a frame, then it stays.
    CMyImageButton creature, plain;
    ASSERT_TRUE(creature.CreateEx(0, "Button", "", 0, CRect(200, 100, 232, 132), &m_dialog, 1005));
    creature.SetSkin(0, 0, "NULL", 9, 0, "NULL");
    creature.SetIcon(nullptr, 0, 1070010, 0, 255);
    int nFrames = 0;
    // The limit of 200 ends the loop should the effect never start; the check after it then fails
    // and the test does not hang.
    while (!creature.GetEffects().Test("Glow") && nFrames < 200) {
        creature.Show(0, 0);
        ++nFrames;
    }
    EXPECT_TRUE(creature.GetEffects().Test("Glow"));
    // At least one draw was needed, which shows that Show starts the effect and that SetIcon alone
    // does not.
    EXPECT_GT(nFrames, 0);
    creature.Show(0, 0);
    EXPECT_TRUE(creature.GetEffects().Test("Glow")) << "kept once started";
    ASSERT_TRUE(plain.CreateEx(0, "Button", "", 0, CRect(300, 100, 332, 132), &m_dialog, 1006));
    plain.SetSkin(0, 0, "NULL", 24, 0, "NULL");
    plain.SetIcon(nullptr, 0, 2000, 0, 255);
    // Spark is put in by hand because type 2000 names no effect. It must survive 40 draws, in
    // which a start that replaced the set would have shown.
    plain.AddEffect("Spark", TRUE, FALSE);
    for (int i = 0; i < 40; ++i) plain.Show(0, 0);
    EXPECT_TRUE(plain.GetEffects().Test("Spark")) << "a type naming NULL leaves the set alone";
}

}  // namespace

namespace {

TEST_F(MyImageButtonKindTest, ShopAndPreviewFigureSlotsDrawTheirItemsIcon) {
    // Replaces the picture file and the query table of the fixture, which is why the libraries are
    // reloaded again. Only the small item icon query is left in the table.
    m_folder.Write("ani/ItemMinIcon.Ani", "[Item1010020]\nFrame0=#FFC08000 64x64\n[Item1010030]\nFrame0=#FF00C080 64x64\n");
    m_folder.Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\nQueryAni68\t0\tani/ItemMinIcon.Ani\tItem{1}\n");
    platform::data::ReloadDataLibraries();
    ASSERT_TRUE(testkit::OpenShop(m_folder, 44, 0, {{1010020, 10}, {1010030, 10}}));
    // Kind 11: at index value A, or by type value B for sources 161 and 224.
    CMyImageButton shop;
    Make(shop, 11);
    // Value A is index 1, the second item listed, while value B names the first. The colour of
    // 1010030 shows that the index decides here.
    Draw(shop, 1, 1010020, 0);
    EXPECT_EQ(0xff00c080u, Pixel(10, 10));
    // With source 161 the same two values lead to 1010020, as value B is now looked up as a type.
    shop.SetSource(161);
    Draw(shop, 1, 1010020, 0);
    EXPECT_EQ(0xffc08000u, Pixel(10, 10));
    Draw(shop, 1, 1010040, 0);
    EXPECT_EQ(kSlotBlack, Pixel(10, 10)) << "a type the shop does not list";
    shop.DestroyWindow();
    // Kinds 6 and 28: the first or second preview figure's equipment at the source's position.
    CItem* pHelmet = new CItem(9001, 1010020);
    ASSERT_TRUE(GetEquipViewDummy()->SetEquipment(1, pHelmet));
    // Only the first figure wears the helmet. Kind 6 reads that figure and draws it; kind 28 reads
    // the other one and leaves the slot black.
    for (int nKind : {6, 28}) {
        CMyImageButton figure;
        Make(figure, nKind);
        // The source is the equipment position and has to match the 1 given to SetEquipment.
        figure.SetSource(1);
        Draw(figure, 0, 0, 0);
        EXPECT_EQ(nKind == 6 ? 0xffc08000u : kSlotBlack, Pixel(10, 10)) << nKind;
        figure.DestroyWindow();
    }
    // The preview figure and the shop list outlive this test, so both are emptied for the next
    // one.
    GetEquipViewDummy()->ReleaseEquipment();
    g_objShopList.Close();
}

}  // namespace

namespace {

TEST_F(MyImageButtonKindTest, CastleBindingAndListedBoothSlots) {
    // Item200005 is what kind 23 reaches from value A = 5, by 5 + 200000. The other two pictures
    // serve the binding and booth slots further down.
    m_folder.Write("ani/ItemMinIcon.Ani", "[Item111005]\nFrame0=#FFC0A000 64x64\n[Gem]\nFrame0=#FFB0804F 16x16\n"
                                          "[Item200005]\nFrame0=#FF30A050 16x16\n");
    m_folder.Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\nQueryAni68\t0\tani/ItemMinIcon.Ani\tItem{1}\n");
    m_folder.Write("data/roledata/05.tsv", "Type\tEffect\tDropSound\n111005\tGlow\tNULL\n");
    platform::data::ReloadDataLibraries();

    // Kind 23: the first frame of the building's role data icon (type + 200000)
    // at 32 x 32 with value B as its alpha; the frame's colour is white again
    // after the draw.
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pBuilding = pData->GetDataAni("ani/ItemMinIcon.Ani", "Item200005", 1, 30000);
    ASSERT_NE(pBuilding, nullptr);
    // Leaves a tint on the frame that the slot is going to draw. The first draw must still show
    // it, and afterwards the colour must be white, so that the second draw shows the plain
    // picture.
    pBuilding->GetFrame(0)->SetColor(128, 10, 20, 30);
    CMyImageButton castle;
    Make(castle, 23);
    Draw(castle, 5, 255, 0);
    EXPECT_NE(0xff30a050u, Pixel(20, 20)) << "the draw takes the tint the picture had";
    EXPECT_EQ(static_cast<platform::data::CAniFrame*>(pBuilding->GetFrame(0))->GetColor(), 0xffffffffu);
    Draw(castle, 5, 255, 0);
    // The picture is 16 x 16, so a coloured pixel at (20, 20) also shows that it was stretched.
    EXPECT_EQ(0xff30a050u, Pixel(20, 20)) << "stretched to 32 x 32, untinted";
    Draw(castle, 6, 255, 0);
    EXPECT_EQ(kSlotBlack, Pixel(10, 10)) << "a building without a picture";
    castle.DestroyWindow();

    // Kind 25: entry value A of the binding list, a square of the item size.
    CItem* pSword = new CItem(9301, 111005);
    pSword->m_ucAttr[0] = 1;
    testkit::PutInPackage(pSword);
    GetEquipBindManager()->UpdateBindable(pSword);
    // With one entry in the list, index 0 is the only valid value A, and index 1 below is the
    // first one past the end.
    ASSERT_EQ(GetEquipBindManager()->GetBindableAmount(), 1);
    CMyImageButton binding;
    Make(binding, 25);
    Draw(binding, 0, 0, 0);
    EXPECT_EQ(0xffc0a000u, Pixel(10, 10));
    Draw(binding, 1, 0, 0);
    EXPECT_EQ(kSlotBlack, Pixel(10, 10)) << "past the list's end";
    binding.DestroyWindow();

    // Kind 8 with an item the booth lists (source 40): the icon picture, and the
    // item effect of value B may start; an item with property 1 keeps it off.
    CItem* pListed = new CItem(9302, 111005);
    GetBoothAssets()->AddItem(pListed);
    CMyImageButton booth;
    Make(booth, 8);
    booth.SetSource(40);
    // Three things go in together: the picture by name, the listed item's id as value A and its
    // type as value B. The type picks the effect, and the id ties the slot to the item in the
    // booth.
    Draw(booth, 9302, 111005, 0, "Gem");
    EXPECT_EQ(0xffb0804fu, Pixel(10, 10));
    EXPECT_EQ(kSlotBlack, Pixel(20, 20)) << "unscaled without the large flag";
    if (const char* png = std::getenv("VARNEL_BOOTH_SLOT_PNG")) platform::gfx::SavePng(platform::gfx::BackBuffer(), png);
    // Stops at the first frame with the effect; at one chance in five, 200 frames are far more
    // than it needs.
    for (int i = 0; i < 200 && !booth.GetEffects().Test("Glow"); ++i) booth.Show(0, 0);
    EXPECT_TRUE(booth.GetEffects().Test("Glow"));
    // An effect stays once it has started, so the set is cleared first. Otherwise the old Glow
    // would still be there and the check on property 1 would fail whatever Show did.
    booth.GetEffects().Clear();
    pListed->SetProperty(1);
    for (int i = 0; i < 200; ++i) booth.Show(0, 0);
    EXPECT_FALSE(booth.GetEffects().Test("Glow"));
    booth.DestroyWindow();
    GetBoothAssets()->Clear();
    // The binding list is reset before the packages delete the sword, so it does not outlast the
    // item it was built from.
    GetEquipBindManager()->Reset();
    g_objHero.ClearPackages();  // deletes the sword
}

}  // namespace

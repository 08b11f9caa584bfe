/*
 * Tests the layout configuration, which places windows from ini sections named by parent id and
 * window id, such as [500-1001]. Each test writes its layout file, calls Reload and then applies
 * sections to a small tree of real windows, checking rectangles in the parent's client pixels.
 * Applying a layout also registers the window under its id, and later calls such as MoveCtrl and
 * SwitchLayout depend on that registration. Further tests cover writing sections back, dialog
 * variants, animation groups, links and the title aid.
 */
#include "gui/GuiConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pump.h"
#include "platform/ui/WindowAttributes.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/ShellKit.h"

namespace {

// Converts to the parent's client pixels, the unit used by the layout files. A window without a
// parent keeps screen coordinates.
RECT RectInParent(const CWnd& wnd) {
    RECT r;
    wnd.GetWindowRect(&r);
    if (CWnd* parent = wnd.GetParent()) parent->ScreenToClient(&r);
    return r;
}

// A main window at (100, 50) with a dialog 500 in it and a control 1001 in
// the dialog, each placed by its template; the layout files written by each test.
class GuiConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::Reset();
        ASSERT_TRUE(main_.CreateEx(0, "#32770", "", 0, CRect(100, 50, 1124, 818), nullptr, 102));
        ASSERT_TRUE(dialog_.CreateEx(0, "#32770", "Shop", 0, CRect(10, 10, 210, 110), &main_, 500));
        ASSERT_TRUE(ctrl_.CreateEx(0, "Button", "OK", 0, CRect(5, 6, 45, 26), &dialog_, 1001));
        g_hwnd = main_.GetSafeHwnd();
    }
    void TearDown() override {
        g_hwnd = nullptr;
        // Destroyed from the innermost window outwards, so each is still valid when its turn
        // comes.
        ctrl_.DestroyWindow();
        dialog_.DestroyWindow();
        main_.DestroyWindow();
        platform::ui::Reset();
    }
    void Layout(const std::string& text) { folder_.Write("ini/GUI.ini", text); }

    testkit::ClientFolder folder_;
    CWnd main_, dialog_, ctrl_;
};

TEST_F(GuiConfigTest, SectionPlacesTheWindowAndMinusOneKeepsAValue) {
    struct Case {
        const char* keys;
        RECT want;  // in the parent's client pixels
    };
    // Each of the four values is judged on its own. In the first case x stays at 10 while the
    // width becomes 300, so right is 10 + 300 = 310, and bottom is 20 + 120 = 140. Only -1 keeps a
    // value; a missing key does not.
    const Case cases[] = {
        {"x=-1\ny=20\nw=300\nh=120\n", {10, 20, 310, 140}},
        {"x=30\ny=-1\nw=-1\nh=50\n", {30, 10, 230, 60}},
        {"x=0\ny=0\nw=-1\nh=-1\n", {0, 0, 200, 100}},  // 0, 0 is a place here
        {"x=40\n", {40, 0, 40, 0}},                        // missing keys read as 0
    };
    for (const Case& c : cases) {
        // The window is shared by the cases, so its starting rectangle is restored before each
        // one.
        dialog_.MoveWindow(10, 10, 200, 100, FALSE);
        Layout(std::string("[0-500]\n") + c.keys + "AniSection=ShopBack\n");
        CGuiConfig config;
        config.Reload();
        // A non-empty start value shows that AniSection really replaces the skin.
        std::string skin = "old";
        EXPECT_TRUE(config.ApplyWindowLayout(&dialog_, 500, skin)) << c.keys;
        EXPECT_EQ(skin, "ShopBack");
        const RECT r = RectInParent(dialog_);
        EXPECT_EQ(r.left, c.want.left) << c.keys;
        EXPECT_EQ(r.top, c.want.top) << c.keys;
        EXPECT_EQ(r.right, c.want.right) << c.keys;
        EXPECT_EQ(r.bottom, c.want.bottom) << c.keys;
    }
}

TEST_F(GuiConfigTest, ChildSectionsNameTheLaidOutParentAndUnknownIdsAreIgnored) {
    // Control 1001 has two sections, and its place tells which one was used: 90 for [0-1001] and 7
    // for [500-1001].
    Layout("[0-500]\nx=-1\ny=-1\nw=-1\nh=-1\n[500-1001]\nx=7\ny=8\nw=20\nh=10\n[0-1001]\nx=90\ny=90\nw=9\nh=9\n");
    CGuiConfig config;
    config.Reload();
    std::string skin;
    // Before its parent is laid out the control's section is "0-1001".
    EXPECT_TRUE(config.ApplyWindowLayout(&ctrl_, 1001, skin));
    EXPECT_EQ(RectInParent(ctrl_).left, 90);
    // Applying the dialog's section registers it as 500. From here the control's parent id
    // resolves to 500 instead of 0, so parents have to be laid out before their children.
    EXPECT_TRUE(config.ApplyWindowLayout(&dialog_, 500, skin));
    EXPECT_TRUE(config.ApplyWindowLayout(&ctrl_, 1001, skin));
    EXPECT_EQ(RectInParent(ctrl_).left, 7);
    EXPECT_EQ(RectInParent(ctrl_).top, 8);
    EXPECT_EQ(config.GetWindowId(dialog_.GetSafeHwnd()), 500);
    EXPECT_EQ(skin, "");  // no AniSection: the skin stays as it was

    // Zero and negative ids and a null window are refused, whatever the file holds.
    EXPECT_FALSE(config.ApplyWindowLayout(&ctrl_, 0, skin));
    EXPECT_FALSE(config.ApplyWindowLayout(&ctrl_, -3, skin));
    EXPECT_FALSE(config.ApplyWindowLayout(nullptr, 1001, skin));
}

TEST_F(GuiConfigTest, WithoutALayoutFileNothingMovesAndNothingIsWritten) {
    // Write-back is switched on to show that it adds to an existing layout file but does not
    // create one.
    folder_.Write("GuiSetup.ini", "[AutoWrite]\nState=1\n");
    CGuiConfig config;
    config.Reload();
    std::string skin;
    EXPECT_FALSE(config.ApplyWindowLayout(&dialog_, 500, skin));
    EXPECT_EQ(RectInParent(dialog_).left, 10);
    EXPECT_FALSE(folder_.Exists("ini/GUI.ini"));
    GuiDialogLayout layout;
    EXPECT_FALSE(config.LoadDialogLayout(&dialog_, 500, 1, layout));
    std::vector<GuiAniGroupItem> items;
    EXPECT_FALSE(config.LoadAniGroup("Fly", items));
    EXPECT_FALSE(config.MoveCtrl(0, 500));
}

TEST_F(GuiConfigTest, WriteBackCreatesAMissingSectionAndNeverOverwritesOne) {
    folder_.Write("GuiSetup.ini", "[AutoWrite]\nState=1\nWriteTitle=1\n");
    const std::string original = "[0-999]\nx=1\ny=2\nw=3\nh=4\n[500-1001]\nx=-1\ny=-1\nw=-1\nh=-1\n";
    Layout(original);
    CGuiConfig config;
    config.Reload();
    EXPECT_TRUE(config.IsAutoWrite());
    EXPECT_TRUE(config.IsCreateAll());
    std::string skin;
    // False here means that the window had no section to apply. Its current rectangle was recorded
    // under [0-500] instead.
    EXPECT_FALSE(config.ApplyWindowLayout(&dialog_, 500, skin));
    const std::string written = folder_.Read("ini/GUI.ini");
    // A match at position 0 proves that the file still begins with the original text, so the new
    // section was added behind it.
    EXPECT_EQ(written.rfind(original, 0), 0u) << written;  // what was there stays
    EXPECT_NE(written.find("[0-500]"), std::string::npos);
    // The section just written takes part in lookups after this reload.
    config.Reload();
    CWnd probe;
    // A second window with the same id starts at 1 by 1, so the rectangle 10, 10, 210, 110 can
    // come only from the recorded section.
    ASSERT_TRUE(probe.CreateEx(0, "#32770", "", 0, CRect(0, 0, 1, 1), &main_, 500));
    EXPECT_TRUE(config.ApplyWindowLayout(&probe, 500, skin));  // the new section is the window's rectangle
    EXPECT_EQ(RectInParent(probe).left, 10);
    EXPECT_EQ(RectInParent(probe).top, 10);
    EXPECT_EQ(RectInParent(probe).right, 210);
    EXPECT_EQ(RectInParent(probe).bottom, 110);
    EXPECT_NE(written.find("Title=Shop"), std::string::npos);

    // A window that has its section is laid out, not recorded.
    const std::string before = folder_.Read("ini/GUI.ini");
    // Moved away from its original rectangle, so that recording it by mistake would change the
    // file.
    ctrl_.MoveWindow(33, 44, 10, 10, FALSE);
    EXPECT_TRUE(config.ApplyWindowLayout(&ctrl_, 1001, skin));
    EXPECT_EQ(folder_.Read("ini/GUI.ini"), before);

    // Skin and rectangle go only into sections that exist.
    config.WriteSkinName(&ctrl_, 1001, "BtnSkin");
    config.SaveDialogRect(&ctrl_, 1001, 1, 2, 30, 40);
    // Id 77 has no section. Neither the name nor a new [0-77] may appear, even with write-back on.
    config.WriteSkinName(&main_, 77, "Nowhere");
    const std::string after = folder_.Read("ini/GUI.ini");
    EXPECT_NE(after.find("AniSection=BtnSkin"), std::string::npos);
    EXPECT_NE(after.find("w=30"), std::string::npos);
    EXPECT_EQ(after.find("Nowhere"), std::string::npos);
    EXPECT_EQ(after.find("[0-77]"), std::string::npos);
}

TEST_F(GuiConfigTest, WriteBackIsOffByDefault) {
    Layout("[0-999]\nx=1\n");
    CGuiConfig config;
    config.Reload();
    std::string skin;
    EXPECT_FALSE(config.ApplyWindowLayout(&dialog_, 500, skin));
    EXPECT_EQ(folder_.Read("ini/GUI.ini"), "[0-999]\nx=1\n");
    // Section [0-999] does exist, so it is the missing write-back setting that keeps the skin name
    // out of the file.
    config.WriteSkinName(&dialog_, 999, "x");
    EXPECT_EQ(folder_.Read("ini/GUI.ini"), "[0-999]\nx=1\n");
}

TEST_F(GuiConfigTest, MoveCtrlKeepsThePlaceForZeroZeroAndTheSizeForMinusOne) {
    struct Case {
        const char* keys;
        RECT want;
    };
    // The rules differ from those of ApplyWindowLayout. x and y of 0 together keep the place, but
    // (0, 5) is a real position. A -1 in either w or h keeps the whole size, so w=-1 with h=50
    // leaves 200 by 100 and gives 30 + 200 = 230 and 40 + 100 = 140.
    const Case cases[] = {
        {"x=0\ny=0\nw=100\nh=50\n", {10, 10, 110, 60}},
        {"x=-1\ny=20\nw=100\nh=50\n", {10, 20, 110, 70}},
        {"x=30\ny=40\nw=-1\nh=50\n", {30, 40, 230, 140}},
        {"x=30\ny=40\nw=100\nh=-1\n", {30, 40, 230, 140}},
        {"x=0\ny=5\nw=100\nh=50\n", {0, 5, 100, 55}},
    };
    for (const Case& c : cases) {
        dialog_.MoveWindow(10, 10, 200, 100, FALSE);
        // A section of -1 values moves nothing but registers the window, which MoveCtrl needs in
        // order to find it by id.
        Layout("[0-500]\nx=-1\ny=-1\nw=-1\nh=-1\n");
        CGuiConfig config;
        config.Reload();
        std::string skin;
        ASSERT_TRUE(config.ApplyWindowLayout(&dialog_, 500, skin));
        // The file is rewritten behind the configuration's back, so the move depends on the reload
        // in the next call.
        Layout(std::string("[0-500]\n") + c.keys);
        EXPECT_TRUE(config.ReloadAndMoveCtrl(0, 500)) << c.keys;
        const RECT r = RectInParent(dialog_);
        EXPECT_EQ(r.left, c.want.left) << c.keys;
        EXPECT_EQ(r.top, c.want.top) << c.keys;
        EXPECT_EQ(r.right, c.want.right) << c.keys;
        EXPECT_EQ(r.bottom, c.want.bottom) << c.keys;
    }
}

TEST_F(GuiConfigTest, MoveCtrlFindsTheWindowByItsParentsId) {
    Layout("[0-500]\nx=-1\ny=-1\nw=-1\nh=-1\n[500-1001]\nx=-1\ny=-1\nw=-1\nh=-1\n[0-1001]\nx=1\ny=1\nw=1\nh=1\n");
    CGuiConfig config;
    config.Reload();
    std::string skin;
    config.ApplyWindowLayout(&dialog_, 500, skin);
    config.ApplyWindowLayout(&ctrl_, 1001, skin);
    Layout("[0-500]\nx=-1\ny=-1\nw=-1\nh=-1\n[500-1001]\nx=2\ny=3\nw=4\nh=5\n[0-1001]\nx=1\ny=1\nw=1\nh=1\n");
    // The control's parent is the dialog, not the main window.
    EXPECT_FALSE(config.ReloadAndMoveCtrl(0, 1001));
    // No further reload is needed: the failed call above had already read the new file. The bottom
    // edge is then y 3 + height 5 = 8.
    EXPECT_TRUE(config.MoveCtrl(500, 1001));
    EXPECT_EQ(RectInParent(ctrl_).left, 2);
    EXPECT_EQ(RectInParent(ctrl_).bottom, 8);
    // No window was ever laid out as 1002.
    EXPECT_FALSE(config.MoveCtrl(500, 1002));
    // A window destroyed since is forgotten.
    ctrl_.DestroyWindow();
    EXPECT_FALSE(config.MoveCtrl(500, 1001));
}

TEST_F(GuiConfigTest, SwitchLayoutReadsTheSmallFileAndMovesEveryNamedWindow) {
    Layout("[0-500]\nx=-1\ny=-1\nw=-1\nh=-1\n[500-1001]\nx=-1\ny=-1\nw=-1\nh=-1\n");
    // The section [x-y] has no numeric ids and must be passed over without disturbing the others.
    folder_.Write("ini/GUI_800_600.ini", "[0-500]\nx=3\ny=4\nw=150\nh=80\n[500-1001]\nx=0\ny=0\nw=9\nh=9\n[x-y]\nx=1\n");
    CGuiConfig config;
    config.Reload();
    std::string skin;
    config.ApplyWindowLayout(&dialog_, 500, skin);
    config.ApplyWindowLayout(&ctrl_, 1001, skin);
    // A single call changes the file, reads it and moves the registered windows. They were laid
    // out from the large file, but their ids match sections in the small one.
    config.SwitchLayout(1);
    EXPECT_STREQ(config.GetFileName(), "ini/GUI_800_600.ini");
    EXPECT_EQ(RectInParent(dialog_).left, 3);
    EXPECT_EQ(RectInParent(dialog_).right, 153);
    EXPECT_EQ(RectInParent(ctrl_).left, 5);  // 0, 0 keeps the place
    // The place is kept at 5 while the size is applied: 5 + 9 = 14.
    EXPECT_EQ(RectInParent(ctrl_).right, 14);
    config.SwitchLayout(0);
    EXPECT_STREQ(config.GetFileName(), "ini/GUI.ini");
}

TEST_F(GuiConfigTest, DialogLayoutRecordsByVariant) {
    Layout("[0-500]\nOrderFrame=2\nAniGroup=3\nMoveable=1\nFrame=4\nOffsetX=-5\nOffsetY=6\nFlyDir=2\n"
           "AniSection=Back\nSoundOpen=open.wav\nSoundClose=close.wav\nBgEffect=bg\nFgEffect=fg\n"
           "OrderFrame_2=7\nAniSection_2=Back2\nSoundOpen_2=o2\nBgEffect_2=never\n"
           "x_2=11\ny_2=12\nw_2=130\nh_2=140\n"
           "OrderFrame_3=9\nx_3=50\ny_3=50\nw_3=130\n");
    folder_.Write("ini/AniGroup.ini", "[Fly]\nAmount=1\n");
    CGuiConfig config;
    config.Reload();
    GuiDialogLayout one;
    // Variant 1 reads the keys without a suffix; higher variants read the same names with _2, _3
    // and so on.
    ASSERT_TRUE(config.LoadDialogLayout(&dialog_, 500, 1, one));
    EXPECT_EQ(one.nOrderFrame, 2);
    EXPECT_EQ(one.nAniGroup, 3);
    EXPECT_EQ(one.nMoveable, 1);
    EXPECT_EQ(one.nFrame, 4);
    EXPECT_EQ(one.nOffsetX, -5);
    EXPECT_EQ(one.nOffsetY, 6);
    EXPECT_EQ(one.nFlyDir, 2);
    EXPECT_EQ(one.strAniSection, "Back");
    EXPECT_EQ(one.strSoundOpen, "open.wav");
    EXPECT_EQ(one.strSoundClose, "close.wav");
    EXPECT_EQ(one.strBgEffect, "bg");
    EXPECT_EQ(one.strFgEffect, "fg");
    EXPECT_EQ(RectInParent(dialog_).left, 10);  // variant 1 never moves

    GuiDialogLayout two;
    ASSERT_TRUE(config.LoadDialogLayout(&dialog_, 500, 2, two));
    EXPECT_EQ(two.nOrderFrame, 7);
    // The file has no AniGroup_2, and the variant does not fall back to the plain AniGroup=3.
    EXPECT_EQ(two.nAniGroup, 0);
    EXPECT_EQ(two.strAniSection, "Back2");
    EXPECT_EQ(two.strSoundOpen, "o2");
    EXPECT_EQ(two.strBgEffect, "");  // no effect keys for variants
    const RECT moved = RectInParent(dialog_);
    EXPECT_EQ(moved.left, 11);
    EXPECT_EQ(moved.top, 12);
    // Right and bottom follow from the variant's own keys: 11 + 130 and 12 + 140.
    EXPECT_EQ(moved.right, 141);
    EXPECT_EQ(moved.bottom, 152);

    // Variant 3 lacks a height: the dialog keeps its size and place.
    GuiDialogLayout three;
    ASSERT_TRUE(config.LoadDialogLayout(&dialog_, 500, 3, three));
    EXPECT_EQ(three.nOrderFrame, 9);
    // The rectangle is applied as a whole or not at all. With h_3 missing, x_3=50 is ignored and
    // the place set by variant 2 stays.
    EXPECT_EQ(RectInParent(dialog_).left, 11);
    EXPECT_EQ(RectInParent(dialog_).bottom, 152);

    // Variant numbers start at 1, and a dialog without a section has no layout to load.
    EXPECT_FALSE(config.LoadDialogLayout(&dialog_, 500, 0, one));
    EXPECT_FALSE(config.LoadDialogLayout(&dialog_, 600, 1, one));
}

TEST_F(GuiConfigTest, AnimationGroups) {
    Layout("[0-1]\nx=0\n");
    folder_.Write("ini/AniGroup.ini",
                  "[Fly]\nAmount=2\nFrame_1=3\nTop_1=-4\nLeft_1=5\nSection_1=FlyA\nFrame_2=6\nSection_2=FlyB\n"
                  "[Huge]\nAmount=999999999\n");
    CGuiConfig config;
    config.Reload();
    // Starts with one default item, so the two items of Fly must land at indexes 1 and 2 if
    // loading appends.
    std::vector<GuiAniGroupItem> items(1);
    ASSERT_TRUE(config.LoadAniGroup("Fly", items));
    ASSERT_EQ(items.size(), 3u);  // appended
    EXPECT_EQ(items[1].nFrame, 3);
    EXPECT_EQ(items[1].nTop, -4);
    EXPECT_EQ(items[1].nLeft, 5);
    EXPECT_EQ(items[1].strSection, "FlyA");
    EXPECT_EQ(items[2].nFrame, 6);
    // Top_2 is absent from the file and reads as 0.
    EXPECT_EQ(items[2].nTop, 0);
    EXPECT_EQ(items[2].strSection, "FlyB");
    std::vector<GuiAniGroupItem> none;
    // An unknown group is a success that adds nothing, whereas an empty or null name is refused.
    EXPECT_TRUE(config.LoadAniGroup("Missing", none));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(config.LoadAniGroup("", none));
    EXPECT_FALSE(config.LoadAniGroup(nullptr, none));
    // A broken amount is bounded, not a request for memory.
    std::vector<GuiAniGroupItem> huge;
    EXPECT_TRUE(config.LoadAniGroup("Huge", huge));
    EXPECT_LE(huge.size(), 4096u);
}

TEST_F(GuiConfigTest, LinksAreNumberedInTheWindowsUserData) {
    Layout("[0-500]\nx=-1\ny=-1\nw=-1\nh=-1\nlink=http://example.invalid/a\n"
           "[500-1001]\nx=-1\ny=-1\nw=-1\nh=-1\nlink=<LinkID=424242>\n"
           "[0-600]\nx=-1\ny=-1\nw=-1\nh=-1\nlink=\n");
    CGuiConfig config;
    config.Reload();
    std::string skin;
    ASSERT_TRUE(config.ApplyWindowLayout(&dialog_, 500, skin));
    ASSERT_EQ(config.GetLinks().size(), 1u);
    EXPECT_EQ(config.GetLinks()[0], "http://example.invalid/a");
    // The number is the link's index plus 1, so entry 0 is stored as 1 and a user data value of 0
    // means no link.
    EXPECT_EQ(GetWindowLongPtrA(dialog_.GetSafeHwnd(), GWLP_USERDATA), 1);
    // A link text the role data does not have ends the handling.
    ASSERT_TRUE(config.ApplyWindowLayout(&ctrl_, 1001, skin));
    EXPECT_EQ(config.GetLinks().size(), 1u);
    EXPECT_EQ(GetWindowLongPtrA(ctrl_.GetSafeHwnd(), GWLP_USERDATA), 0);
}

TEST_F(GuiConfigTest, TitleAidReportsTheWatchedWindowOnceThenTheOneUnderTheCursor) {
    Layout("[0-500]\nx=-1\ny=-1\nw=-1\nh=-1\n[500-1001]\nx=-1\ny=-1\nw=-1\nh=-1\n");
    CGuiConfig config;
    config.Reload();
    std::string skin;
    config.ApplyWindowLayout(&dialog_, 500, skin);
    config.ApplyWindowLayout(&ctrl_, 1001, skin);
    // Set to -1 so that the zeros expected next must have been written by the call.
    int nParent = -1, nId = -1;
    config.GetWindowUnderCursor(nParent, nId);
    EXPECT_EQ(nParent, 0);  // the aid is off
    EXPECT_EQ(nId, 0);
    // Win32 finds no hidden window under a point, so the whole chain is shown first.
    main_.ShowWindow(SW_SHOW);
    dialog_.ShowWindow(SW_SHOW);
    ctrl_.ShowWindow(SW_SHOW);
    // The watched window is reported by the next query wherever the cursor is, and the query after
    // that goes by the cursor.
    config.SetTitleAid(TRUE, dialog_.GetSafeHwnd());
    config.GetWindowUnderCursor(nParent, nId);
    EXPECT_EQ(nParent, 0);
    EXPECT_EQ(nId, 500);
    // Adds up the nested origins: main (100, 50), dialog (10, 10) and control (5, 6), then one
    // pixel inwards, which makes (116, 67).
    SetCursorPos(100 + 10 + 5 + 1, 50 + 10 + 6 + 1);  // over the control
    config.GetWindowUnderCursor(nParent, nId);
    EXPECT_EQ(nParent, 500);
    EXPECT_EQ(nId, 1001);
    config.SetTitleAidText("Dialog=[Back]");
    EXPECT_STREQ(config.GetTitleAidText(), "Dialog=[Back]");
    // Switching the aid off also clears its text.
    config.SetTitleAid(FALSE);
    EXPECT_STREQ(config.GetTitleAidText(), "");
}

TEST(GuiConfigLayoutString, AnsweredOnlyOnceTheMainWindowIsUp) {
    testkit::ShellKit kit("", false);
    kit.Folder().Write("ini/GUI.ini", "[0-102]\nSoundDepotPassOpen=depot.wav\n");
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, "#32770", "", 0, CRect(0, 0, 1024, 768), nullptr, 102));
    CGuiConfig config;
    config.Reload();
    // The section and key are already loaded, so this flag alone decides between null and the
    // string.
    kit.Dlg().m_bInitOk = FALSE;
    EXPECT_EQ(config.GetLayoutString(&main, 102, "SoundDepotPassOpen"), nullptr);
    kit.Dlg().m_bInitOk = TRUE;
    ASSERT_NE(config.GetLayoutString(&main, 102, "SoundDepotPassOpen"), nullptr);
    EXPECT_STREQ(config.GetLayoutString(&main, 102, "SoundDepotPassOpen"), "depot.wav");
    // "Sound" is merely the beginning of an existing key; the lookup must match the whole name.
    EXPECT_EQ(config.GetLayoutString(&main, 102, "Sound"), nullptr);
    EXPECT_EQ(config.GetLayoutString(&main, 103, "SoundDepotPassOpen"), nullptr);
    main.DestroyWindow();
}

}  // namespace

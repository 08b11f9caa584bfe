// Icon cells and icon grids: what they draw, what they post to the main
// window and the parent dialog, the drag record and the cool-down marks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "items/CoolingTimer.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "network/Network.h"
#include "role/Dummy.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pump.h"
#include "shell/MyShellDlg.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/DialogKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "tests/support/ShopKit.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

// Dialog 600 with its image 6004 and grid 6007 bound to the program's own controls.
class IconDialog : public testkit::TemplateDialog {
public:
    // The number 600 picks the dialog template that holds controls 6004 and 6007. The members stay
    // unbound until the dialog is created and runs its data exchange, which the fixture brings
    // about by adding it to the kit.
    IconDialog() : TemplateDialog(600) {}
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, 6004, m_img);
        DDX_Control(pDX, 6007, m_grid);
    }
    // Looks through what the dialog itself received, as opposed to the main window's commands.
    // Each comparison yields 0 or 1, so adding it counts the matches. A message that was posted
    // but not yet pumped is not in the list.
    int Posted(DWORD dwCmd) const {
        int n = 0;
        for (const auto& m : received) n += m.message == WM_MY_MESSAGE && m.wParam == dwCmd;
        return n;
    }
    CKvImage m_img;
    CKvGrid m_grid;
};

// The back buffer after a reset.
constexpr uint32_t kBlack = 0xff000000u;

// Extra sections for the control picture file, written as title, frame count, then ARGB colour and
// size for a frame. The 27 frames of skilltblq matter: the cool-down test computes its expected
// frame from that amount.
constexpr char kPictures[] =
    "[Image2]\nFrame0=#60FFFFFF 32x32\n"
    "[DialogNorMsg]\nFrame0=#E0203040 40x20\n"
    "[PublicSash32]\nFrame0=#FF404850 32x32\n"
    "[skilltblq]\nFrames=27\nFrame0=#80000000 8x8\n"
    "[skilllq]\nFrame0=#80FFFFFF 8x8\n"
    "[TestImage]\nFrame0=#FF3080C0 64x64\n";

// Shared ground for the icon and grid tests: a dialog with both controls, a known set of pictures
// and texts, and a main window whose commands can be read back. The program's globals are changed
// here, so whatever SetUp redirects has to be put back in TearDown.
class KvIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The new sections are appended to the text already in the file, because a plain write
        // would drop the pictures the controls take from it.
        m_kit.Folder().Write("ani/Control.Ani", m_kit.Folder().Read("ani/Control.Ani") + kPictures);
        m_kit.Folder().Write("data/text/icons.txt", "10533\tHead\n10585\t\n10312\tEmpty place\n");
        // Comes after both files are written, so that the libraries pick up their new content.
        platform::data::ReloadDataLibraries();
        SafeStrCopy(m_szOldControlAni, sizeof m_szOldControlAni, g_szControlAni);
        SafeStrCopy(g_szControlAni, sizeof g_szControlAni, "ani/Control.Ani");
        // Commands posted to g_hwnd end up in the kit's list, which MainCommands and MainData
        // read. Without this the tests could not see what a control tells the main window.
        g_hwnd = m_kit.MainWnd();
        g_bHoldingIcon = 0;
        m_kit.Add(m_dlg);
        platform::gfx::ResetForTest();
    }
    void TearDown() override {
        // The main window belongs to the kit, which is destroyed with the fixture, so the global
        // must not keep pointing at it. The holding flag is cleared as well, since a test that
        // sets it would otherwise change how the next one's presses are handled.
        g_hwnd = nullptr;
        g_bHoldingIcon = 0;
        SafeStrCopy(g_szControlAni, sizeof g_szControlAni, m_szOldControlAni);
    }
    // The main window's commands of one id.
    int MainCommands(DWORD dwCmd) {
        int n = 0;
        for (const auto& m : m_kit.Commands()) n += m.message == WM_MY_MESSAGE && m.wParam == dwCmd;
        return n;
    }
    // Gives the lParam values in the order of posting. Comparing the whole vector checks the
    // number of posts and their data at once. The list is not emptied between steps, so a later
    // expectation in the same test also includes the earlier posts.
    std::vector<DWORD> MainData(DWORD dwCmd) {
        std::vector<DWORD> out;
        for (const auto& m : m_kit.Commands())
            if (m.message == WM_MY_MESSAGE && m.wParam == dwCmd) out.push_back(static_cast<DWORD>(m.lParam));
        return out;
    }
    // Sets the cursor position as well as sending the move, because the controls may ask for the
    // cursor while drawing. With the message alone, a later draw could still find the cursor at
    // the old place and judge the hover wrongly.
    void MoveTo(int x, int y) {
        SetCursorPos(x, y);
        m_kit.Move(x, y);
    }
    // The rectangle is in screen coordinates, and the tests use the same numbers as back buffer
    // positions in Pixel.
    RECT Rect(CJxBaseWindow& w) {
        RECT rc{};
        w.GetWindowRect(&rc);
        return rc;
    }
    uint32_t Pixel(int x, int y) { return platform::gfx::BackBuffer().At(x, y); }

    testkit::DialogKit m_kit;
    IconDialog m_dlg;
    char m_szOldControlAni[64] = "";
};

// The cell's second id decides: with 7 and 0 the area is darkened, with 7 and 9 the background
// stays as it was. A grey background is painted first because darkening would not show on the
// black of a reset buffer.
TEST_F(KvIconTest, AMagicCellWithoutASecondIdIsDarkenedFirst) {
    CKvImage& img = m_dlg.m_img;
    img.SetIconKind(5);
    img.SetIcon("NULL", 7, 0, 0, 0);
    const RECT rc = Rect(img);
    constexpr uint32_t kGrey = 0xff808080u;
    CMyBitmap::ShowBlock(0, 0, 1024, 768, kGrey);
    img.ShowImage();
    EXPECT_NE(Pixel(rc.left + 37, rc.top + 37), kGrey);
    EXPECT_EQ(Pixel(rc.left + 39, rc.top + 39), kGrey);  // 38 by 38, no more
    // The first draw left a dark square behind, so the background has to be painted again before
    // the second case can prove that nothing was darkened.
    CMyBitmap::ShowBlock(0, 0, 1024, 768, kGrey);
    img.SetIcon("NULL", 7, 9, 0, 0);
    img.ShowImage();
    EXPECT_EQ(Pixel(rc.left + 37, rc.top + 37), kGrey);
}

// Both kind values get the hover frame, but the label appears for 3 and not for 55. For a cell at
// 100, 100 the label box starts at 99, 71 and the probe reads 101, 73, two pixels inside it and
// well clear of the frame.
TEST_F(KvIconTest, AnEmptyEquipmentCellShowsTheHoverFrameAndItsLabel) {
    CKvImage& img = m_dlg.m_img;
    img.SetIconStyle("NULL", 1, 0, nullptr);
    const RECT rc = Rect(img);
    const int x = rc.left + 4, y = rc.top + 4;
    // The label box lies above the cell: x - 6 + 5, y - 12 - 17.
    const int nBoxX = rc.left - 1 + 2, nBoxY = rc.top - 29 + 2;
    for (int nKindValue : {55, 3}) {
        img.SetKindValue(nKindValue);
        MoveTo(x, y);
        ASSERT_TRUE(img.IsHovered());
        // The buffer is cleared after the move and just before the draw, so a coloured pixel can
        // come only from this ShowImage call.
        platform::gfx::ResetForTest();
        img.ShowImage();
        EXPECT_NE(Pixel(rc.left + 2, rc.top + 2), kBlack) << nKindValue;  // the hover frame
        if (nKindValue == 55) {
            EXPECT_EQ(Pixel(nBoxX, nBoxY), kBlack);
        } else {
            EXPECT_NE(Pixel(nBoxX, nBoxY), kBlack);
        }
    }
}

// Entering posts command 11 once, and further moves inside stay silent while the cell counts as
// hovered. Leaving is noticed in ShowImage, which posts 12 and ends the hover; the next move
// inside then posts 11 again. That gives counts of 1, 1 and 2 in this order.
TEST_F(KvIconTest, ASecondMovePostsNothingUntilTheCursorLeftAndAFrameWasDrawn) {
    CKvImage& img = m_dlg.m_img;
    img.SetIconStyle("NULL", 8, 0, nullptr);
    img.SetIcon("NULL", 1, 2, 0, 0);
    img.SetKindValue(40);
    const RECT rc = Rect(img);
    MoveTo(rc.left + 5, rc.top + 5);
    MoveTo(rc.left + 6, rc.top + 6);
    EXPECT_EQ(MainCommands(11), 1);
    MoveTo(rc.right + 50, rc.bottom + 50);
    img.ShowImage();
    EXPECT_EQ(MainCommands(12), 1);
    MoveTo(rc.left + 5, rc.top + 5);
    EXPECT_EQ(MainCommands(11), 2);

    // The magic kinds tell the main window at every move.
    img.SetIconKind(13);
    MoveTo(rc.left + 7, rc.top + 7);
    MoveTo(rc.left + 8, rc.top + 8);
    EXPECT_EQ(MainCommands(15), 2);
}

// The refused case has to come first, since a successful press empties the cell and would leave
// nothing to test afterwards. The release in between ends the first press, so the second one
// starts afresh.
TEST_F(KvIconTest, APressOnAnItemCellLiftsItsIconButNotForKindValue161) {
    CKvImage& img = m_dlg.m_img;
    img.SetIconStyle("NULL", 1, 0, nullptr);
    img.SetIcon(nullptr, 11, 0, 0, 0);
    const RECT rc = Rect(img);
    img.SetKindValue(161);
    m_kit.Press(rc.left + 5, rc.top + 5);
    m_kit.Release(rc.left + 5, rc.top + 5);
    // Command 515 is posted to the dialog, not sent, so it arrives there only when the queue is
    // pumped. Without the pump a count of 0 would prove nothing.
    platform::ui::Pump();
    EXPECT_EQ(m_dlg.Posted(515), 0);
    EXPECT_TRUE(img.HasIcon());

    img.SetKindValue(12);
    m_kit.Press(rc.left + 5, rc.top + 5);
    platform::ui::Pump();
    EXPECT_EQ(m_dlg.Posted(515), 1);
    EXPECT_FALSE(img.HasIcon());
}

// The word "NULL" as a title reports success but loads no picture and keeps the stored title, even
// after ClearIcon. A title that is in no picture file reports failure instead, so callers can tell
// the two cases apart.
TEST_F(KvIconTest, ANullTitleChangesNothing) {
    CKvImage& img = m_dlg.m_img;
    EXPECT_TRUE(img.SetIconStyle("TestImage", 0, 0, nullptr));
    EXPECT_STREQ(img.GetTitle(), "TestImage");
    img.ClearIcon();
    EXPECT_TRUE(img.SetIconStyle("NULL", 0, 0, nullptr));
    EXPECT_FALSE(img.HasIcon());
    EXPECT_STREQ(img.GetTitle(), "TestImage");
    EXPECT_FALSE(img.SetIconStyle("NoSuchPicture", 0, 0, nullptr));
}

// The end of a hover is worked out during ShowImage. If a kind gave up for lack of a picture
// before looking at the cursor, its cell would stay hovered after the mouse had gone.
TEST_F(KvIconTest, TheHoverLeavesForEveryKindAlsoWithoutAPicture) {
    CKvImage& img = m_dlg.m_img;
    // Kinds 12, 24 and 18 find no picture here; the tip goes all the same.
    for (int nKind : {12, 24, 18}) {
        img.SetIconStyle("NULL", nKind, 0, nullptr);
        img.SetIcon(nullptr, 1, 999, 0, 0);
        const RECT rc = Rect(img);
        MoveTo(rc.left + 3, rc.top + 3);
        ASSERT_TRUE(img.IsHovered()) << nKind;
        MoveTo(rc.right + 40, rc.bottom + 40);
        img.ShowImage();
        EXPECT_FALSE(img.IsHovered()) << nKind;
    }
}

// An effect is known by its window and name together. An empty name is refused, and so is a second
// add of the same name, even when the last argument differs. Deleting by name makes the window
// free of it again.
TEST_F(KvIconTest, WindowEffectsAreAddedOnce) {
    EXPECT_FALSE(AddWindowEffect(&m_dlg.m_img, "", 0, false));
    EXPECT_TRUE(AddWindowEffect(&m_dlg.m_img, "GlowEffect", 0, false));
    EXPECT_FALSE(AddWindowEffect(&m_dlg.m_img, "GlowEffect", 0, true));
    EXPECT_TRUE(HasWindowEffect(&m_dlg.m_img, "GlowEffect"));
    DelWindowEffect(&m_dlg.m_img, "GlowEffect");
    EXPECT_FALSE(HasWindowEffect(&m_dlg.m_img, "GlowEffect"));
}

// Pictures of the role data for the kinds that draw them: each frame its own colour.
constexpr char kKindPictures[] =
    "[Bst1070010]\nFrames=6\nFrame0=#FF000010 64x64\nFrame1=#FF000011 64x64\nFrame2=#FF000012 64x64\n"
    "Frame3=#FF000013 64x64\nFrame4=#FF000014 64x64\nFrame5=#FF000015 64x64\n"
    "[Bst10700010]\nFrames=2\nFrame0=#FF000070 64x64\nFrame1=#FF000071 64x64\n"
    "[Face7]\nFrames=2\nFrame0=#FF000020 64x64\nFrame1=#FF000021 64x64\n"
    "[Look7]\nFrames=2\nFrame0=#FF000030 64x64\nFrame1=#FF000031 64x64\n"
    "[Talent7]\nFrames=2\nFrame0=#FF000040 64x64\nFrame1=#FF000041 64x64\n"
    "[Item1070010]\nFrame0=#FF000050 64x64\n"
    "[BstAttr_Phy]\nFrame0=#FFAA0000 4x4\n[BstAttr_Magic]\nFrame0=#FF0000AA 4x4\n";

class KvIconKindTest : public KvIconTest {
protected:
    void SetUp() override {
        // The base runs first because it writes the control picture file that is read and extended
        // below. Its reload happens before the role data exists, hence the second reload at the
        // end.
        KvIconTest::SetUp();
        m_kit.Folder().Write("ani/Kinds.Ani", kKindPictures);
        m_kit.Folder().Write("ani/control.ani", m_kit.Folder().Read("ani/Control.Ani") + kKindPictures);
        // Each row leads from a query to a picture file and a title pattern, where {1} stands for
        // the id asked for. QueryAni82 with id 1070010 gives the title Bst1070010, which is a
        // section of Kinds.Ani.
        m_kit.Folder().Write("data/roledata/aniref.tsv",
                             "Query\tMode\tFile\tTitle\n"
                             "QueryAni82\t1\tani/Kinds.Ani\tBst{1}\n"
                             "QueryAni83\t1\tani/Kinds.Ani\tTalent{1}\n"
                             "QueryAni85\t1\tani/Kinds.Ani\tLook{1}\n"
                             "QueryAni90\t1\tani/Kinds.Ani\tFace{1}\n"
                             "QueryAni68\t0\tani/Kinds.Ani\tItem{1}\n");
        // Two flags for a creature type: 1070010 is marked physical and 1070020 magic. The attack
        // mark in the corner of a creature cell follows from them.
        m_kit.Folder().Write("data/clientdata/24.tsv", "Type\tPhysical\tMagic\n1070010\t1\t0\n1070020\t0\t1\n");
        platform::data::ReloadDataLibraries();
    }
    // Draws one cell on a cleared buffer and reads the pixel 10 in from its corner. That lies
    // outside the 4 by 4 attack mark, so the colour belongs to the picture itself and tells which
    // section and frame was chosen.
    uint32_t DrawnAtOrigin(int nKind, DWORD dwData1, DWORD dwData2, int nMode) {
        CKvImage& img = m_dlg.m_img;
        img.SetIconKind(nKind);
        img.SetIcon(nullptr, dwData1, dwData2, nMode, 0);
        platform::gfx::ResetForTest();
        img.ShowImage();
        const RECT rc = Rect(img);
        return Pixel(rc.left + 10, rc.top + 10);
    }
    // Reads inside the 4 by 4 mark at the cell's corner. It draws nothing itself, so it reports on
    // the last DrawnAtOrigin call.
    uint32_t MarkPixel() {
        const RECT rc = Rect(m_dlg.m_img);
        return Pixel(rc.left + 1, rc.top + 1);
    }
};

// Kinds 4 and 7 take their id from the first value, the others here from the second. The mode
// picks the frame, differently by kind: for kind 10 the modes 0, 1, 2 and 3 give frames 3, 2, 4
// and 5, while kind 9 swaps 0 and 1. Kind 18 draws a Bst picture for 10700010 but an Item picture
// for the shorter 1070010, which is why it appears twice.
TEST_F(KvIconKindTest, TheRoleDataKindsDrawTheFramesOfTheirMode) {
    const struct {
        int nKind;
        DWORD dwData1, dwData2;
        int nMode;
        uint32_t colour;
    } kCases[] = {
        {4, 7, 0, 0, 0xff000021u},       {4, 7, 0, 1, 0xff000020u},      {7, 7, 0, 0, 0xff000030u},
        {9, 0, 1070010, 0, 0xff000011u}, {9, 0, 1070010, 1, 0xff000010u}, {10, 0, 1070010, 0, 0xff000013u},
        {10, 0, 1070010, 1, 0xff000012u}, {10, 0, 1070010, 2, 0xff000014u}, {10, 0, 1070010, 3, 0xff000015u},
        {29, 0, 7, 0, 0xff000040u},      {29, 0, 7, 1, 0xff000041u},      {18, 0, 10700010, 0, 0xff000071u},
        {27, 0, 10700010, 1, 0xff000070u}, {18, 0, 1070010, 0, 0xff000050u},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(DrawnAtOrigin(c.nKind, c.dwData1, c.dwData2, c.nMode), c.colour) << c.nKind << " mode " << c.nMode;
}

TEST_F(KvIconKindTest, CreatureCellsCarryTheAttackMarkOfTheirType) {
    DrawnAtOrigin(9, 0, 1070010, 0);
    EXPECT_EQ(MarkPixel(), 0xffaa0000u);
    DrawnAtOrigin(18, 0, 1070010, 0);
    EXPECT_EQ(MarkPixel(), 0xffaa0000u);
    // A type of neither kind has no mark; a magic type has the magic one.
    DrawnAtOrigin(10, 0, 1070010, 0);
    // The type is the same 1070010 that carried a mark above, so the difference lies in the cell
    // kind: kind 10 draws none, and the corner shows the picture's own frame 3.
    EXPECT_EQ(MarkPixel(), 0xff000013u);
    // Writing replaces the file, so the former sections are repeated in front of the new one.
    // Frame1 is the one that counts here, as kind 9 draws it in mode 0.
    m_kit.Folder().Write("ani/Kinds.Ani", std::string(kKindPictures) + "[Bst1070020]\nFrame0=#FF000060 64x64\n"
                                                                      "Frame1=#FF000061 64x64\n");
    platform::data::ReloadDataLibraries();
    DrawnAtOrigin(9, 0, 1070020, 0);
    EXPECT_EQ(MarkPixel(), 0xff0000aau);
}

TEST_F(KvIconKindTest, ShopAndViewedEquipmentCellsDrawTheirItemsIcon) {
    m_kit.Folder().Write("ani/ItemMinIcon.Ani", "[Item1010020]\nFrame0=#FF000080 64x64\n"
                                                "[Item1010030]\nFrame0=#FF000090 64x64\n");
    // Replaces the fixture's table, leaving a single query that now leads to the item icons.
    // Colours 80 and 90 in the last byte tell the two item types apart.
    m_kit.Folder().Write("data/roledata/aniref.tsv",
                         "Query\tMode\tFile\tTitle\nQueryAni68\t0\tani/ItemMinIcon.Ani\tItem{1}\n");
    platform::data::ReloadDataLibraries();
    ASSERT_TRUE(testkit::OpenShop(m_kit.Folder(), 44, 0, {{1010020, 10}, {1010030, 10}}));
    CKvImage& img = m_dlg.m_img;
    img.SetIconParam(0, 40);
    // Kind 11: by index, or by type for kind values 161 and 224.
    img.SetKindValue(0);
    // The two values disagree on purpose. Index 1 is the shop's second entry, 1010030, with colour
    // 90, while type 1010020 has colour 80. The result therefore shows which of the two the cell
    // went by.
    EXPECT_EQ(DrawnAtOrigin(11, 1, 1010020, 0), 0xff000090u);
    img.SetKindValue(161);
    EXPECT_EQ(DrawnAtOrigin(11, 1, 1010020, 0), 0xff000080u);
    // Kind 30: by type only; a type the shop does not list draws nothing.
    EXPECT_EQ(DrawnAtOrigin(30, 0, 1010030, 1), 0xff000090u);
    EXPECT_EQ(DrawnAtOrigin(30, 0, 1010040, 1), kBlack);
    // Kind 6: the viewed player's equipment at the kind value's position.
    CItem* pHelmet = new CItem(9001, 1010020);
    // The helmet sits at position 1 of the viewed player, and the kind value set next names that
    // position. Kind 28 with the same kind value finds nothing there and leaves the buffer black.
    ASSERT_TRUE(GetEquipViewDummy()->SetEquipment(1, pHelmet));
    img.SetKindValue(1);
    EXPECT_EQ(DrawnAtOrigin(6, 0, 0, 0), 0xff000080u);
    EXPECT_EQ(DrawnAtOrigin(28, 0, 0, 0), kBlack);
    // The viewed player and the shop list are globals that outlive this test, so both are emptied
    // before the next one runs.
    GetEquipViewDummy()->ReleaseEquipment();
    g_objShopList.Close();
}

class KvGridTest : public KvIconTest {
protected:
    void SetUp() override {
        KvIconTest::SetUp();
        // Four columns, two rows and grid code 84, the main bar. Cells are numbered row by row, so
        // column 3 of row 1 is index 3 + 4 * 1 = 7. Tests that need another code call PreSetParam
        // again and fill their cells after it.
        m_dlg.m_grid.PreSetParam(4, 2, 84);
    }
    POINT CellCentre(int nIndex) {
        POINT pt{};
        m_dlg.m_grid.GetCellCenter(nIndex, &pt);
        return pt;
    }
};

// The 2700 of the whole cool-down spread over 27 frames make 100 a frame. With 900 left, 1800 have
// passed, which is 18 full frames, and the effect stands at 19. Times of zero are refused unless
// the last argument is TRUE, which starts the skilllq effect instead. ClearCoolDown removes both
// effects from the cell.
TEST_F(KvGridTest, ACoolDownSpreadsItsTimeOverTheEffectsFrames) {
    CKvGrid& grid = m_dlg.m_grid;
    grid.SetCell(1, 0, 3001, 0, 2);
    EXPECT_TRUE(grid.SetCoolDown(3001, 2700, 900, FALSE));
    CGui3DEffect* pEffect = grid.GetCellEffect(1);
    ASSERT_NE(pEffect, nullptr);
    EXPECT_EQ(pEffect->GetFrameAmount("skilltblq"), 27);
    EXPECT_EQ(pEffect->GetFrame("skilltblq"), 19);
    EXPECT_FALSE(grid.SetCoolDown(3001, 0, 0, FALSE));
    grid.SetCoolDown(3001, 0, 0, TRUE);
    EXPECT_TRUE(pEffect->TestEffect("skilllq"));
    grid.ClearCoolDown(3001);
    EXPECT_FALSE(pEffect->TestEffect("skilllq"));
    EXPECT_FALSE(pEffect->TestEffect("skilltblq"));
}

// The limit lies at 300 milliseconds: exactly 300 still counts as short, 301 as long. A short
// press posts 905 with the slot counted from 1, so index 2 gives 3. A long one posts 18 with the
// grid code and 24 with the cell's id, and must not use the slot as well, which is why 905 still
// has one entry.
TEST_F(KvGridTest, AShortPressOnTheMainBarUsesTheSlotAndALongOneLiftsIt) {
    CKvGrid& grid = m_dlg.m_grid;
    grid.SetCell(2, 0, 5001, 0, 2);
    const POINT pt = CellCentre(2);
    MoveTo(pt.x, pt.y);
    m_kit.Press(pt.x, pt.y);
    m_kit.Clock().Advance(300);
    // A frame is drawn while the button is down, as happens in the running program, so that the
    // grid can take note of how long the press has lasted.
    grid.Show();
    m_kit.Release(pt.x, pt.y);
    EXPECT_EQ(MainData(905), std::vector<DWORD>{3});
    EXPECT_EQ(MainCommands(18), 0);

    m_kit.Press(pt.x, pt.y);
    m_kit.Clock().Advance(301);
    grid.Show();
    m_kit.Release(pt.x, pt.y);
    EXPECT_EQ(MainData(905).size(), 1u);
    EXPECT_EQ(MainData(18), std::vector<DWORD>{84});
    EXPECT_EQ(MainData(24), std::vector<DWORD>{5001});
}

// The cell was never filled, so the holding flag alone has to bring about command 19. Its data is
// 60 and not this grid's code 84.
TEST_F(KvGridTest, ARightPressWhileHoldingCancelsEvenOnAnEmptyCell) {
    g_bHoldingIcon = 1;
    const POINT pt = CellCentre(5);
    m_kit.RightClick(pt.x, pt.y);
    EXPECT_EQ(MainData(19), std::vector<DWORD>{60});
}

// AddItem takes the row before the column, the reverse of SetCell, and returns the index of the
// cell used or -1. Item 6 goes to row 1, column 2, which is index 6 again.
TEST_F(KvGridTest, AddItemFindsTheFirstFreeCellOrNone) {
    CKvGrid& grid = m_dlg.m_grid;
    EXPECT_EQ(grid.AddItem(0, 4, 1, 0, 0, FALSE), -1);  // column out of the grid
    EXPECT_EQ(grid.AddItem(2, 0, 1, 0, 0, FALSE), -1);  // row out of the grid
    for (int i = 0; i < 8; ++i) EXPECT_EQ(grid.AddItem(i / 4, i % 4, 100 + i, i, 0, FALSE), i);
    // The wanted cell is taken, and TRUE lets the grid look for another. In a full grid that still
    // fails; once row 0, column 2 is emptied, the same call lands at index 2 instead of the wanted
    // 5.
    EXPECT_EQ(grid.AddItem(1, 1, 200, 0, 0, TRUE), -1);
    grid.RemoveItem(0, 2, FALSE);
    EXPECT_EQ(grid.AddItem(1, 1, 200, 0, 0, TRUE), 2);
    EXPECT_EQ(grid.GetCellId(2), 200u);
}

// The label stands above the cell, so the probe is 14 pixels over its top edge. Both codes are
// tested while hovered and empty, which leaves the grid code as the one difference between the
// passes.
TEST_F(KvGridTest, OnlyCode68LabelsAnEmptyHoveredCell) {
    for (int nCode : {68, 61}) {
        CKvGrid& grid = m_dlg.m_grid;
        grid.PreSetParam(4, 2, nCode);
        const POINT pt = CellCentre(1);
        MoveTo(pt.x, pt.y);
        ASSERT_TRUE(grid.IsHovered()) << nCode;
        platform::gfx::ResetForTest();
        const POINT corner = grid.GetGridPnt(0, 1);
        grid.ShowGridBack(1, 0, corner.x, corner.y);
        const uint32_t label = Pixel(corner.x + 2, corner.y - 14);
        if (nCode == 68) {
            EXPECT_NE(label, kBlack);
        } else {
            EXPECT_EQ(label, kBlack);
        }
    }
}

// Key 128 is one past the last accepted index and -1 lies before the first. Reading 127 afterwards
// shows that the refused value did not end up in the last entry. A refusal changes no key and
// leaves a line in the debug log.
TEST_F(KvGridTest, KeysOutsideTheCellsAreRefusedWithTheAssertText) {
    CKvGrid& grid = m_dlg.m_grid;
    grid.SetCellKey(3, 77);
    grid.SetCellKey(128, 99);
    grid.SetCellKey(-1, 99);
    EXPECT_EQ(grid.GetCellKey(3), 77u);
    EXPECT_EQ(grid.GetCellKey(127), 0u);
    char szName[64];
    GetDebugLogName(szName, sizeof szName);
    const std::string log = m_kit.Folder().Read(szName);
    // The literal is split after its second byte because A is a hexadecimal digit: written in one
    // piece, the escape would run on into the word ASSERT.
    EXPECT_NE(log.find("\xa1\xef" "ASSERT(false) in "), std::string::npos);
    EXPECT_NE(log.find("MYSHELL\\KvGrid"), std::string::npos);
}

// With grid code 21 the press lifts at once, without waiting for a release or a hold time. The
// drag record takes the cell's id, its key 555 as the index, and its state, and the cell becomes
// free. RestoreDragCell relies on that record to put the item back in place.
TEST_F(KvGridTest, APressLiftsAnItemAndTheDragRecordKeepsIt) {
    CKvGrid& grid = m_dlg.m_grid;
    grid.PreSetParam(4, 2, 21);
    grid.SetCell(3, 1, 1000001, 7, 0);
    grid.SetCellKey(7, 555);
    const POINT pt = CellCentre(7);
    m_kit.Press(pt.x, pt.y);
    EXPECT_EQ(MainData(18), std::vector<DWORD>{21});
    EXPECT_EQ(grid.GetDragId(), 1000001u);
    EXPECT_EQ(grid.GetDragIndex(), 555u);
    EXPECT_EQ(grid.GetDragState(), 7u);
    EXPECT_FALSE(grid.IsGridUsed(7));
    grid.RestoreDragCell();
    EXPECT_TRUE(grid.IsGridUsed(7));
    EXPECT_EQ(grid.GetCellId(7), 1000001u);
}

TEST_F(KvGridTest, ShiftOnABagItemNamesItAndAPlainPressPlaysItsPickSound) {
    CKvGrid& grid = m_dlg.m_grid;
    grid.PreSetParam(4, 2, 21);
    CItem* pItem = new CItem(7101, 1000001);
    pItem->m_bGuideFlag = TRUE;
    testkit::PutInPackage(pItem);
    grid.SetCell(1, 0, 1000001, 0, 0);
    // The key is the item's own id, while the cell's id is its type. The commands below carry
    // 7101, so the two have to be linked through the key.
    grid.SetCellKey(1, 7101);
    const POINT pt = CellCentre(1);
    m_kit.Press(pt.x, pt.y, MK_SHIFT);
    // With shift held, the press posts three commands that carry the item's id, and the item stays
    // in its cell. That is why the plain press afterwards can still lift it.
    for (DWORD dwCmd : {669u, 4118u, 819u}) EXPECT_EQ(MainData(dwCmd), std::vector<DWORD>{7101}) << dwCmd;
    EXPECT_EQ(MainCommands(18), 0);  // nothing is lifted
    // Set up after the shift press, so the task's single step can be put down to the plain press.
    const testkit::WaitingTask task = testkit::WaitingTask::ForEvent(21);
    m_kit.Press(pt.x, pt.y);
    EXPECT_EQ(MainData(18), std::vector<DWORD>{21});
    EXPECT_EQ(MainData(273), std::vector<DWORD>{7101});
    EXPECT_EQ(task.Advanced(), 1) << "event 21 reached the running task";
    // The task manager and the hero's packages are globals, so the waiting task and the item must
    // not remain for later tests.
    GetBeginnerTaskManager().Reset();
    g_objHero.ClearPackages();
}

// Joining needs two stacks of the same type with room for more than one: both are 1000001 with a
// limit of 20. The held one is known through the shell's record and the holding flag, the target
// through the key of the cell under the cursor.
TEST_F(KvGridTest, AHeldStackDroppedOnAStackOfItsTypeAsksToJoinThem) {
    CKvGrid& grid = m_dlg.m_grid;
    grid.PreSetParam(4, 2, 21);
    CItem* pHeld = new CItem(7201, 1000001);
    CItem* pTarget = new CItem(7202, 1000001);
    pHeld->m_dwAmountLimit = pTarget->m_dwAmountLimit = 20;
    for (CItem* p : {pHeld, pTarget}) testkit::PutInPackage(p);
    grid.SetCell(2, 0, 1000001, 1, 0);
    grid.SetCellKey(2, 7202);
    // A local shell stands behind the global pointer while the press is handled. The pointer is
    // cleared at the end of the test, before the shell goes out of scope.
    CMyShellDlg shell;
    g_pShellDlg = &shell;
    shell.GetHeld().dwKey = 7201;
    shell.GetHeld().dwDragState = 0;
    g_bHoldingIcon = 1;
    testkit::LoopbackPeer peer;
    ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), peer.Port(), 5));
    ASSERT_TRUE(peer.Accept());
    const POINT pt = CellCentre(2);
    m_kit.Press(pt.x, pt.y);
    // The drop posts 20 with the grid code and 272 with the id of the held stack, not that of the
    // target.
    EXPECT_EQ(MainData(20), std::vector<DWORD>{21});
    EXPECT_EQ(MainData(272), std::vector<DWORD>{7201});
    // The combine request: the held stack's id, action 8, the target's id as data.
    g_objNetwork.Flush();
    const std::vector<std::string> sent = testkit::SplitPackets(peer.ReceiveAvailable());
    g_objNetwork.Destroy();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Type(), 1009u);
    // The two ids lie next to each other at offsets 4 and 8, so the second read needs no seek. The
    // action is a 16-bit value at offset 14.
    r.Seek(4);
    EXPECT_EQ(r.U32(), 7201u);
    EXPECT_EQ(r.U32(), 7202u);
    r.Seek(14);
    EXPECT_EQ(r.U16(), 8u);
    g_pShellDlg = nullptr;
    g_objHero.ClearPackages();
}

// The last argument of SetCell is the cell's kind and selects the query: kind 1 with id 5 leads to
// Skill5, kind 12 with id 6 to BstSkill6. Both are drawn in one pass, so the differing colours
// also show that the cells do not mix up their pictures.
TEST_F(KvGridTest, SkillAndCreatureSkillCellsDrawTheirRoleDataPictures) {
    m_kit.Folder().Write("ani/Kinds.Ani", "[Skill5]\nFrame0=#FF0000A1 32x32\n[BstSkill6]\nFrame0=#FF0000A2 32x32\n");
    m_kit.Folder().Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\n"
                                                     "QueryAni80\t0\tani/Kinds.Ani\tSkill{1}\n"
                                                     "QueryAni84\t0\tani/Kinds.Ani\tBstSkill{1}\n");
    platform::data::ReloadDataLibraries();
    CKvGrid& grid = m_dlg.m_grid;
    grid.PreSetParam(4, 2, 3);
    grid.SetCell(0, 0, 5, 0, 1);
    grid.SetCell(1, 0, 6, 0, 12);
    platform::gfx::ResetForTest();
    grid.Show();
    const POINT a = grid.GetGridPnt(0, 0), b = grid.GetGridPnt(0, 1);
    EXPECT_EQ(Pixel(a.x + 4, a.y + 4), 0xff0000a1u);
    EXPECT_EQ(Pixel(b.x + 4, b.y + 4), 0xff0000a2u);
}

TEST_F(KvGridTest, APotionInCoolDownShowsItsTimerOverTheCell) {
    CKvGrid& grid = m_dlg.m_grid;
    grid.PreSetParam(4, 2, 21);
    CItem* pItem = testkit::PutInPackage(7101, 1010005);
    grid.SetCell(0, 0, 1010005, 0, 0);
    grid.SetCellKey(0, 7101);
    CCoolingTimer* pTimer = g_objHero.GetCoolingTimer(0);
    pTimer->Start(0, 10);
    const POINT pt = grid.GetGridPnt(0, 0);
    // Copies a 64 by 64 area that reaches 16 pixels beyond the cell's corner to the left and
    // above. Comparing whole areas detects a timer wherever it is drawn, without fixing its exact
    // shape.
    auto drawCell = [&]() {
        platform::gfx::ResetForTest();
        grid.Show();
        std::vector<uint32_t> cell;
        for (int y = pt.y - 16; y < pt.y + 48; ++y)
            for (int x = pt.x - 16; x < pt.x + 48; ++x) cell.push_back(Pixel(x, y));
        return cell;
    };
    // A count of 0, or a type outside the potion ranges, shows no timer.
    const std::vector<uint32_t> plain = drawCell();
    pItem->GetInfo().sCoolingGroup = 3;
    EXPECT_EQ(pItem->GetCoolingTimerIndex(), 0);
    EXPECT_NE(drawCell(), plain);
    // The type decides which timer applies: 1010999 still gives 0, 1011000 gives 1, and both
    // 1009999 and 1012000 give -1, meaning none. The neighbours on both sides of the limits are
    // tried for that reason.
    pItem->SetTypeID(1012000);
    EXPECT_EQ(pItem->GetCoolingTimerIndex(), -1);
    pItem->SetTypeID(1011000);
    EXPECT_EQ(pItem->GetCoolingTimerIndex(), 1);
    pItem->SetTypeID(1010999);
    EXPECT_EQ(pItem->GetCoolingTimerIndex(), 0);
    pItem->SetTypeID(1009999);
    EXPECT_EQ(pItem->GetCoolingTimerIndex(), -1);
    pItem->SetTypeID(1010005);
    // Another grid code shows none.
    grid.PreSetParam(4, 2, 61);
    grid.SetCell(0, 0, 1010005, 0, 0);
    grid.SetCellKey(0, 7101);
    // Taken while the cooling group is still 3. When setting it to 0 changes nothing in the
    // picture, no timer was drawn under code 61 in the first place.
    const std::vector<uint32_t> other = drawCell();
    pItem->GetInfo().sCoolingGroup = 0;
    EXPECT_EQ(drawCell(), other);
    pTimer->Set(-1);
    g_objHero.ClearPackages();
}

TEST_F(KvGridTest, AMagicCellWritesTheRemainingCoolDownTheMainPanelReports) {
    m_kit.Folder().Write("data/text/cool.txt", "340001\t%d\n340005\t4 22\n340006\tff00ff00\n");
    platform::data::ReloadDataLibraries();
    CKvGrid& grid = m_dlg.m_grid;
    grid.SetCell(0, 0, 3001, 0, 2);
    const POINT pt = grid.GetGridPnt(0, 0);
    // Pixels of the green text (its glyphs' edges are blended).
    auto greenPixels = [&]() {
        platform::gfx::ResetForTest();
        grid.Show();
        int n = 0;
        for (int y = pt.y + 20; y < pt.y + 40; ++y) {
            for (int x = pt.x + 2; x < pt.x + 30; ++x) {
                const uint32_t p = Pixel(x, y);
                n += ((p >> 8) & 0xff) > 0xc0 && ((p >> 16) & 0xff) < 0x80;
            }
        }
        return n;
    };
    EXPECT_EQ(greenPixels(), 0);
    // The main panel reports the seconds left of a cooling skill of its quick bar.
    CDlgMain& dlgMain = GetDlgMain();
    CHero& hero = g_objHero;
    // Both skills are cooling, yet the cell stays without text while the quick slot names 3002.
    // The number appears only once the slot names 3001, the cell's own skill, so the text depends
    // on the main panel's report and not on the hero's cool-down alone.
    for (DWORD idMagic : {3001u, 3002u}) {
        hero.SetCoolDownTime(idMagic, 7500);
        hero.StartCoolDown(idMagic, timeGetTime());
    }
    HotkeyInfo entry;
    entry.nType = 2;
    entry.idObject = 3002;
    entry.nKey = 1;
    dlgMain.m_vecQuickSlot = {entry};
    EXPECT_EQ(greenPixels(), 0);
    dlgMain.m_vecQuickSlot[0].idObject = 3001;
    EXPECT_GT(greenPixels(), 5);
    // A role data picture cell (kind 3) writes none.
    grid.SetCell(0, 0, 3001, 0, 3);
    EXPECT_EQ(greenPixels(), 0);
    // The main panel and the hero are shared between tests, so the slot and the running cool-downs
    // are removed again.
    dlgMain.m_vecQuickSlot.clear();
    hero.ClearCoolDowns();
}

}  // namespace

namespace {

TEST_F(KvGridTest, TheExplanationIsPlacedByTypeOverACellAndDrawnThere) {
    CKvGrid& grid = m_dlg.m_grid;
    const RECT rc = Rect(grid);
    // The centre of a cell, from the grid's corner.
    auto centre = [&](int nColumn, int nRow) {
        const POINT pt = grid.GetGridPnt(1, nColumn + 4 * nRow);
        return POINT{pt.x - rc.left, pt.y - rc.top};
    };
    struct Case {
        const char* pszTexts;
        int nType, nColumn, nRow;
        POINT ptOffset;
    };
    // Type 1 centres the text over the column and takes its height from the text, with 0 turned
    // into -15. Type 2 starts at the cell's centre and moves 6 to the right. Type 3 uses the two
    // numbers as they are, except that a height of 0 becomes -5. The order matters for the last
    // case, which expects the place left by the one before it.
    const Case cases[] = {
        {"290460\t-20\n", 1, 2, 1, {centre(2, 1).x, -20}},
        {"290460\t0\n", 1, 3, 0, {centre(3, 0).x, -15}},
        {"340208\t6\n", 2, 1, 1, {centre(1, 1).x + 6, centre(1, 1).y}},
        {"290496\t3 0\n", 3, 2, 1, {3, -5}},
        {"290496\t4 7\n", 3, 0, 0, {4, 7}},
        {"290496\t4 7\n", 9, 0, 0, {4, 7}},  // an unknown type keeps the last place
    };
    for (const Case& c : cases) {
        m_kit.Folder().Write("data/text/explain.txt", c.pszTexts);
        platform::data::ReloadDataLibraries();
        grid.SetExplainOffsetByType(c.nType, c.nColumn, c.nRow);
        EXPECT_EQ(grid.GetExplainOffset().x, c.ptOffset.x) << c.pszTexts << c.nType;
        EXPECT_EQ(grid.GetExplainOffset().y, c.ptOffset.y) << c.pszTexts << c.nType;
    }
    // The grid draws the text at its place: beside the second row's second cell.
    m_kit.Folder().Write("data/text/explain.txt", "340208\t6\n");
    platform::data::ReloadDataLibraries();
    grid.SetExplain("Put it here", 0xffff00);
    grid.SetExplainOffsetByType(2, 1, 1);
    // The offset is relative to the grid, so the grid's corner is added to find the text in the
    // back buffer.
    const POINT at{rc.left + grid.GetExplainOffset().x, rc.top + grid.GetExplainOffset().y};
    auto inked = [&]() {
        int n = 0;
        for (int y = at.y; y < at.y + 14; ++y)
            for (int x = at.x; x < at.x + 60; ++x) {
                const uint32_t c = Pixel(x, y);
                n += ((c >> 16) & 0xff) > 0xc0 && ((c >> 8) & 0xff) > 0xc0 && (c & 0xff) < 0x40;  // yellow ink
            }
        return n;
    };
    platform::gfx::ResetForTest();
    grid.ShowWindow(SW_SHOW);
    grid.Show();
    EXPECT_GT(inked(), 10);
    // A null text removes the explanation while its offset stays set, so scanning the same box
    // again shows that nothing more is written there.
    grid.SetExplain(nullptr);
    platform::gfx::ResetForTest();
    grid.Show();
    EXPECT_EQ(inked(), 0);
}

}  // namespace

/*
 * Drives the dialog controls as a user and a dialog would, and checks what they report, store and
 * draw. DialogKit holds the dialogs, feeds in mouse input, draws and owns a clock that tests move
 * by hand; TemplateDialog builds its controls from a template number and counts the messages it
 * gets. Most tests use the AllKinds fixture, whose dialog 600 has the controls numbered from 6001.
 * To watch a hook or a handler, a test derives its own dialog or grid from the real class and
 * records the calls. The last tests need no dialog: they cover named effects over time and the
 * wrapping of text into lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/Gui3DEffect.h"
#include "platform/gui/JxButton.h"
#include "platform/gui/JxGrid.h"
#include "platform/gui/JxProgress.h"
#include "platform/gui/JxSlider.h"
#include "platform/gui/JxStatic.h"
#include "platform/gui/TextLines.h"
#include "tests/support/DialogKit.h"
#include "tests/support/TextTrace.h"

namespace {

using testkit::DialogKit;
using testkit::TemplateDialog;

// Gives each test a fresh kit and a fresh dialog. The dialog is declared after the kit and so is
// destroyed before it.
class AllKinds : public ::testing::Test {
protected:
    void SetUp() override { kit.Add(dlg); }
    // Fetches a control as its real class. A missing number or a control of another class both end
    // as null and are reported with the number.
    template <class T>
    T* Ctrl(int id) {
        T* ctrl = dynamic_cast<T*>(dlg.GetCtrl(id));
        EXPECT_NE(nullptr, ctrl) << id;
        return ctrl;
    }
    DialogKit kit;
    TemplateDialog dlg{600};
};

// The frames are 0 at rest, 1 pressed, 2 under the pointer and 3 disabled. The frame is read after
// AdjustFrame, which works it out from the button's current state.
TEST_F(AllKinds, ButtonFramesFollowTheState) {
    CJxButton* btn = Ctrl<CJxButton>(6001);
    btn->AdjustFrame();
    EXPECT_EQ(0, btn->GetCurFrame());
    kit.MoveToCtrl(dlg, 6001);
    btn->AdjustFrame();
    EXPECT_EQ(2, btn->GetCurFrame());
    POINT c = kit.CentreOf(dlg, 6001);
    kit.Press(c.x, c.y);
    btn->AdjustFrame();
    EXPECT_EQ(1, btn->GetCurFrame());
    // The pointer has not left the button, so letting go returns to frame 2, not to 0.
    kit.Release(c.x, c.y);
    btn->AdjustFrame();
    EXPECT_EQ(2, btn->GetCurFrame());
    // Being disabled outranks the pointer, which is still over the button.
    btn->EnableWindow(FALSE);
    btn->AdjustFrame();
    EXPECT_EQ(3, btn->GetCurFrame());
    // With the hold set, AdjustFrame leaves the chosen frame alone; the button is still disabled
    // and would otherwise go back to 3.
    btn->m_bFrameHold = 1;
    btn->SetCurFrame(0);
    btn->AdjustFrame();
    EXPECT_EQ(0, btn->GetCurFrame());
}

// Button and check captions draw a single '&' as Windows does: hidden (it
// marks the next character), "&&" as one '&'; static texts keep theirs.
TEST_F(AllKinds, ButtonCaptionsHideTheirPrefixMark) {
    const struct {
        const char* pszCaption;
        const char* pszShown;
    } cases[] = {
        {"复活宠兽&使用复活药", "复活宠兽使用复活药"},
        {"&Save", "Save"},
        {"Salt && pepper", "Salt & pepper"},
        {"end&", "end"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(CJxButton::ShownCaption(c.pszCaption), c.pszShown) << c.pszCaption;

    // The mark in "Buy & sell" stands before a space. Hiding it leaves the spaces on both sides,
    // so the drawn text has two in a row.
    Ctrl<CJxButton>(6001)->SetWindowTextA("Buy & sell");
    Ctrl<CJxCheck>(6002)->SetWindowTextA("&Mute");
    Ctrl<CJxStatic>(6003)->SetWindowTextA("Tea & cake");
    // The trace has to exist before the draw whose texts it is to collect.
    testkit::TextTrace trace;
    kit.Draw();
    EXPECT_TRUE(trace.Has("Buy  sell"));
    EXPECT_FALSE(trace.Has("Buy & sell"));
    EXPECT_TRUE(trace.Has("Mute"));
    EXPECT_TRUE(trace.Has("Tea & cake"));
}

// A text keeps a few pixels from the side it is aligned to, and wrapped lines
// from the top, where its box has the room; a text that fills its box starts
// at its edge.
TEST_F(AllKinds, TextsKeepRoomFromTheirBoxsEdgesWhereTheyHaveIt) {
    // The box is 240 wide and 22 high, and its characters are 6 wide and 12 high, so 40 of them
    // fill it exactly.
    CJxStatic* sta = Ctrl<CJxStatic>(6003);
    RECT rc{};
    sta->GetWindowRect(&rc);
    // "abcd" is 24 wide: aligned right it starts at 240 - 24 - 3 = 213, centred at 108. With 39
    // characters 6 pixels are left, enough for the usual 3; with 40 there are none and the text
    // starts at 0.
    const struct {
        int nFormat;
        std::string strText;
        int nX;  // from the box's left
    } cases[] = {
        {JX_FORMAT_LEFT, "abcd", 3},
        {JX_FORMAT_RIGHT, "abcd", 240 - 24 - 3},
        {JX_FORMAT_CENTER, "abcd", (240 - 24) / 2},
        {JX_FORMAT_LEFT, std::string(39, 'x'), 3},    // 6 pixels to spare
        {JX_FORMAT_LEFT, std::string(40, 'x'), 0},    // the box's width
        {JX_FORMAT_LEFT, std::string(41, 'x'), 0},    // past it
        {JX_FORMAT_RIGHT, std::string(40, 'x'), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strText + " format " + std::to_string(c.nFormat));
        sta->SetFontFormat(c.nFormat);
        sta->SetWindowTextA(c.strText.c_str());
        // A new trace for each case keeps the texts of earlier draws out of the count.
        testkit::TextTrace trace;
        kit.Draw();
        const std::vector<testkit::DrawnText> drawn = trace.Find(c.strText);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].x, rc.left + c.nX);
        EXPECT_EQ(drawn[0].y, rc.top + (22 - 12) / 2) << "one line stands in the middle of the height";
    }
    // Wrapped lines start in from the left and below the top; in a box they
    // would not fit with that room, they start at its corner.
    sta->SetFontFormat(JX_FORMAT_LEFT);
    sta->SetMutiLine(TRUE);
    // The 61 characters need 366 pixels, so they break at the space into two lines of 180.
    sta->SetWindowTextA((std::string(30, 'a') + " " + std::string(30, 'b')).c_str());
    // Gives the box a new height, draws, and returns the texts that start inside it. The 40 taken
    // off turns the screen position in rc back into the dialog's own coordinates, so the box keeps
    // its corner; the filter drops what other controls draw.
    auto linesIn = [&](int nHeight) {
        sta->MoveWindow(rc.left - 40, rc.top - 40, 240, nHeight, FALSE);
        testkit::TextTrace trace;
        kit.Draw();
        std::vector<testkit::DrawnText> out;
        for (const testkit::DrawnText& t : trace.Texts())
            if (t.x >= rc.left && t.x < rc.left + 240 && t.y >= rc.top && t.y < rc.top + nHeight) out.push_back(t);
        return out;
    };
    const std::vector<testkit::DrawnText> roomy = linesIn(60);
    ASSERT_EQ(roomy.size(), 2u);
    EXPECT_EQ(roomy[0].x, rc.left + 3);
    EXPECT_EQ(roomy[0].y, rc.top + 2);
    EXPECT_EQ(roomy[1].y, rc.top + 2 + 12);
    // Two lines of 12 need all 24 pixels, so starting 2 lower would push the second one out of the
    // box.
    const std::vector<testkit::DrawnText> tight = linesIn(24);
    ASSERT_EQ(tight.size(), 2u);
    EXPECT_EQ(tight[0].y, rc.top) << "two lines fill the height";
    EXPECT_EQ(tight[1].y, rc.top + 12);
}

TEST_F(AllKinds, ADisabledButtonIsNotClicked) {
    Ctrl<CJxButton>(6001)->EnableWindow(FALSE);
    // The click lands on the button, yet no command may reach the dialog.
    kit.ClickCtrl(dlg, 6001);
    EXPECT_EQ(0, dlg.Commands(6001));
}

TEST_F(AllKinds, AClickTogglesTheCheckBeforeTheDialogHears) {
    // Records the check's value at the moment the command arrives. Reading it after the click
    // would not show which came first, the toggle or the message.
    class Watch : public TemplateDialog {
    public:
        Watch() : TemplateDialog(600) {}
        void MessageMap() override {
            PushMsgMap(WM_COMMAND, 6002, [this] { seen.push_back(GetCtrl(6002)->GetCheckValue()); });
        }
        std::vector<int> seen;
    } watch;
    kit.Add(watch);
    kit.ClickCtrl(watch, 6002);
    kit.ClickCtrl(watch, 6002);
    // The first click is seen as 1 and the second as 0. If the dialog heard before the toggle, the
    // list would be 0, 1.
    EXPECT_EQ((std::vector<int>{1, 0}), watch.seen);
}

// By default AdjustFrame puts even a checked box back to frame 0. With the adjust status on, the
// checked box keeps frame 1.
TEST_F(AllKinds, AdjustStatusKeepsTheCheckedLook) {
    CJxCheck* check = Ctrl<CJxCheck>(6002);
    check->SetCheck(1);
    check->AdjustFrame();
    EXPECT_EQ(0, check->GetCurFrame());
    check->SetAdjustStatus(TRUE);
    check->AdjustFrame();
    EXPECT_EQ(1, check->GetCurFrame());
    // SetChecked changes the frame at once; no AdjustFrame is needed in between.
    check->SetChecked(0);
    EXPECT_EQ(0, check->GetCurFrame());
}

TEST_F(AllKinds, SliderTellsItsOwner) {
    CJxSlider* slider = Ctrl<CJxSlider>(6009);
    // The range ends at 50 and one step is 5, which the limit and the wheel below rely on.
    slider->PreSetParam(50, 5);
    TemplateDialog owner(502);
    kit.Add(owner, false);
    slider->SetOwner(&owner);
    // The second argument decides whether the owner is told.
    slider->SetSliderValue(20, TRUE);
    EXPECT_EQ(1, owner.Count(WM_VSCROLL, GUI_SLIDER_SET));
    // A value past the end is held at 50, and with FALSE the owner's message count stays at 1.
    slider->SetSliderValue(70, FALSE);
    EXPECT_EQ(50, slider->GetSliderValue());
    EXPECT_EQ(1, owner.Count(WM_VSCROLL));
    // One notch takes a single step down, from 50 to 45.
    kit.WheelCtrl(dlg, 6009, 1);
    EXPECT_EQ(45, slider->GetSliderValue());
    RECT r;
    slider->GetWindowRect(&r);
    // Drags the thumb from near the bottom up to the middle. The owner hears of the dragging and
    // of the release under separate codes.
    kit.Press(r.left + 8, r.bottom - 2);
    kit.Move(r.left + 8, r.top + 55, MK_LBUTTON);
    kit.Release(r.left + 8, r.top + 55);
    EXPECT_EQ(2, owner.Count(WM_VSCROLL, GUI_SLIDER_DRAG));
    EXPECT_EQ(1, owner.Count(WM_VSCROLL, GUI_SLIDER_RELEASE));
    EXPECT_EQ(25, slider->GetSliderValue());  // the middle of the travel
    // The slider belongs to the fixture's dialog and outlives the local owner, so the pointer is
    // cleared before the owner goes away.
    slider->SetOwner(nullptr);
    slider->SetSliderValue(1, TRUE);
    EXPECT_EQ(1, dlg.Count(WM_VSCROLL, GUI_SLIDER_SET));  // no owner: the dialog
}

TEST_F(AllKinds, ProgressKeepsItsRange) {
    CJxProgress* bar = Ctrl<CJxProgress>(6008);
    bar->PreSetParam(0, 100, 10, 0, nullptr);
    EXPECT_EQ(10, bar->GetStep());
    // Written straight into the field, past any range check, so that ResetValue has something to
    // pull back: 150 becomes 120, the new maximum.
    bar->m_nValue = 150;
    bar->ResetValue(0, 120);
    EXPECT_EQ(120, bar->m_nValue);
    EXPECT_EQ(120, bar->GetMax());
    // Show also stores the value it is given, so 60 replaces the 120.
    EXPECT_TRUE(bar->Show(60, 60, 0));
    EXPECT_EQ(60, bar->m_nValue);
}

TEST_F(AllKinds, GridCellsByPointPitchAndEnable) {
    CJxGrid* grid = Ctrl<CJxGrid>(6007);  // 200 x 80 at (360, 110)
    grid->PreSetParam(4, 2);
    grid->SetGridSpace(4, 0);  // cells (200 - 12) / 4 = 47 wide, 40 high
    int columns = 0, rows = 0;
    grid->GetLineAndRow(&columns, &rows);
    EXPECT_EQ(4, columns);
    EXPECT_EQ(2, rows);
    EXPECT_EQ(8, grid->GetGridAmount());
    EXPECT_FLOAT_EQ(47.0f, grid->GetCellWidth());
    // Cells are numbered row by row: column 1 in row 1 is 1 * 4 + 1 = 5. A column outside the grid
    // gives -1 instead of running on into the next row.
    EXPECT_EQ(5, grid->GetGridIndex(1, 1));
    EXPECT_EQ(-1, grid->GetGridIndex(4, 0));
    EXPECT_EQ(0, grid->GetGridIndex(POINT{360, 110}));
    EXPECT_EQ(-1, grid->GetGridIndex(POINT{360 + 48, 110}));  // in the pitch
    EXPECT_EQ(1, grid->GetGridIndex(POINT{360 + 51, 110}));
    // Columns repeat every 47 + 4 = 51 pixels. An offset of 103 falls in column 2, and 45 down
    // falls in row 1, so the cell is 1 * 4 + 2 = 6.
    EXPECT_EQ(6, grid->GetGridIndex(POINT{360 + 2 * 51 + 1, 155}));
    EXPECT_EQ(-1, grid->GetGridIndex(POINT{359, 110}));
    // The first argument picks the point: 0 gives the cell's top left corner, 1 its centre, where
    // half of 47 is rounded down to 23.
    POINT corner = grid->GetGridPnt(0, 5);
    EXPECT_EQ(360 + 51, corner.x);
    EXPECT_EQ(150, corner.y);
    POINT centre = grid->GetGridPnt(1, 5);
    EXPECT_EQ(360 + 51 + 23, centre.x);
    EXPECT_TRUE(grid->GetGridEnable(3));
    grid->SetGridEnable(3, FALSE);
    EXPECT_FALSE(grid->GetGridAble(3));
    // Setting a cell outside the grid is ignored, and reading it back gives false rather than the
    // default of true.
    grid->SetGridEnable(99, FALSE);  // outside: nothing
    EXPECT_FALSE(grid->GetGridEnable(99));
    grid->SetGridUsed(2, TRUE);
    EXPECT_TRUE(grid->IsGridUsed(2));
    EXPECT_EQ(nullptr, grid->GetCellEffect(-1));
    // Effects are added by column and row but looked up by index; column 1 in row 0 is cell 1.
    EXPECT_TRUE(grid->AddFgEffect(1, 0, "GlowEffect"));
    EXPECT_TRUE(grid->FindCellEffect(1)->TestEffect("GlowEffect"));
    EXPECT_TRUE(grid->DeleteFgEffect(1, 0, "GlowEffect"));
    // Deleting the effect leaves the cell's set in place, so it can still be asked.
    EXPECT_FALSE(grid->FindCellEffect(1)->TestEffect("GlowEffect"));
}

TEST_F(AllKinds, GridHooksSeeEveryCell) {
    // Stands in for the plain grid and notes each hook call. The item hook leaves the position
    // out, so its last two numbers are plain zeros.
    class Counting : public CJxGrid {
    public:
        void ShowGridBack(int c, int r, int x, int y) override { back.push_back({c, r, x, y}); }
        void ShowGridItem(int c, int r, int, int) override { items.push_back({c, r, 0, 0}); }
        std::vector<std::vector<int>> back, items;
    };
    class Dlg : public TemplateDialog {
    public:
        Dlg() : TemplateDialog(600) {}
        // Ties the template's control 6007 to the member, so the dialog works with the counting
        // grid.
        void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 6007, m_grid); }
        void PreSetParam() override {
            m_grid.PreSetParam(2, 2);
            m_grid.SetGridSpace(10, 10);
        }
        Counting m_grid;
    } d;
    kit.Add(d);
    d.m_grid.Show();
    ASSERT_EQ(4u, d.m_grid.back.size());
    EXPECT_EQ(4u, d.m_grid.items.size());
    // With gaps of 10 a cell is (200 - 10) / 2 = 95 wide and (80 - 10) / 2 = 35 high, so columns
    // start 105 apart and rows 45 apart. The second call is column 1 of row 0, which shows that a
    // row is finished before the next begins.
    EXPECT_EQ((std::vector<int>{1, 0, 360 + 105, 110}), d.m_grid.back[1]);
    EXPECT_EQ((std::vector<int>{0, 1, 360, 110 + 45}), d.m_grid.back[2]);
}

// A cell's background effects are a set of their own beside the foreground
// one, and each cell draws them after its background and before its item.
TEST_F(AllKinds, CellBackgroundEffectsAreTheirOwnSetDrawnBeneathTheItem) {
    // Writes down the order in which the hooks run. The effect hook still calls the base class, so
    // the effect is handled as usual besides being noted.
    class Ordered : public CJxGrid {
    public:
        void ShowGridBack(int c, int r, int, int) override { order.push_back("back " + Cell(c, r)); }
        void ShowGridBgEffect(int c, int r, int x, int y) override {
            // A cell without background effects may have no set at all, so the pointer is checked
            // before the set is asked whether it is empty.
            if (const CGui3DEffect* effect = FindCellBgEffect(GetGridIndex(c, r)); effect && !effect->IsEmpty())
                order.push_back("effect " + Cell(c, r));
            CJxGrid::ShowGridBgEffect(c, r, x, y);
        }
        void ShowGridItem(int c, int r, int, int) override { order.push_back("item " + Cell(c, r)); }
        static std::string Cell(int c, int r) { return std::to_string(c) + "," + std::to_string(r); }
        std::vector<std::string> order;
    };
    class Dlg : public TemplateDialog {
    public:
        Dlg() : TemplateDialog(600) {}
        void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 6007, m_grid); }
        void PreSetParam() override { m_grid.PreSetParam(2, 1); }
        Ordered m_grid;
    } d;
    kit.Add(d);
    CJxGrid& grid = d.m_grid;
    EXPECT_TRUE(grid.AddBgEffect(1, 0, "teach_2"));
    EXPECT_TRUE(grid.TestBgEffect(1, 0, "teach_2"));
    EXPECT_FALSE(grid.TestBgEffect(0, 0, "teach_2"));
    // Null, not an empty set: adding a background effect must not create a foreground one.
    EXPECT_EQ(nullptr, grid.FindCellEffect(1)) << "the foreground set is untouched";
    grid.AddFgEffect(1, 0, "GlowEffect");
    EXPECT_FALSE(grid.FindCellBgEffect(1)->TestEffect("GlowEffect"));
    EXPECT_FALSE(grid.AddBgEffect(2, 0, "teach_3")) << "outside the grid";
    EXPECT_FALSE(grid.TestBgEffect(-1, 0, "teach_2"));
    grid.Show();
    // Cell 0,0 has no effect and so no "effect" entry. Cell 1,0 is handled as a whole after it,
    // with the effect between back and item.
    EXPECT_EQ((std::vector<std::string>{"back 0,0", "item 0,0", "back 1,0", "effect 1,0", "item 1,0"}), d.m_grid.order);
    EXPECT_TRUE(grid.DeleteBgEffect(1, 0, "teach_2"));
    EXPECT_FALSE(grid.TestBgEffect(1, 0, "teach_2"));
    EXPECT_FALSE(grid.DeleteBgEffect(0, 0, "teach_2")) << "a cell that never had one";
    grid.AddBgEffect(0, 0, "teach_1");
    // Clears both kinds for all cells. The foreground set of cell 1 is gone as well, whereas
    // deleting a single effect would leave the set behind.
    grid.ClearCellEffects();
    EXPECT_FALSE(grid.TestBgEffect(0, 0, "teach_1"));
    EXPECT_EQ(nullptr, grid.FindCellEffect(1));
}

TEST_F(AllKinds, TipsAndExplanationsAreKept) {
    CJxCtrl* text = dlg.GetCtrl(6003);
    text->SetTipShow("tip", 0xFFFFFFFF, "more");
    EXPECT_EQ("tip", text->GetTipText());
    // Null clears the text, and the getter then gives an empty string; the explanation below
    // follows the same rule.
    text->SetTipShow(nullptr);
    EXPECT_EQ("", text->GetTipText());
    text->SetExplain("x", -1);
    EXPECT_EQ("x", text->GetExplain());
    text->SetExplain(nullptr);
    EXPECT_EQ("", text->GetExplain());
}

TEST_F(AllKinds, EffectsOfAWindowByName) {
    CJxCtrl* image = dlg.GetCtrl(6004);
    // An empty name is refused, so it cannot become an entry.
    EXPECT_FALSE(image->AddFgEffect(""));
    EXPECT_TRUE(image->AddFgEffect("GlowEffect", FALSE, TRUE));
    EXPECT_TRUE(image->AddFgEffect("Other"));
    EXPECT_TRUE(image->TestFgEffect("GlowEffect"));
    EXPECT_FALSE(image->TestBgEffect("GlowEffect"));
    EXPECT_TRUE(image->DeleteFgEffect("GlowEffect"));
    EXPECT_FALSE(image->TestFgEffect("GlowEffect"));
    // A null name removes all foreground effects, here the remaining "Other".
    EXPECT_TRUE(image->DeleteFgEffect(nullptr));
    EXPECT_FALSE(image->TestFgEffect("Other"));
    EXPECT_TRUE(image->SetBackGroundAni("TestImage"));
    EXPECT_STREQ("TestImage", image->GetBackGroundAni());
}

TEST(Gui3DEffect, OneShotEffectsEndAndLoopingOnesGoOn) {
    // The effect object stands alone here; the kit is needed for its clock and for the fixture's
    // pictures.
    DialogKit kit;
    CGui3DEffect effect;
    effect.Add("GlowEffect", FALSE);  // 3 frames in the fixture
    effect.Add("Unknown", TRUE);       // no picture: 16 frames
    EXPECT_EQ(3, effect.GetFrameAmount("GlowEffect"));
    EXPECT_EQ(16, effect.GetFrameAmount("Unknown"));
    // 250 ms bring the effect to frame 2, the last of 0, 1 and 2. The next 100 ms carry it past
    // its end, and Process then removes it.
    kit.Clock().Advance(250);
    effect.Process();
    EXPECT_EQ(2, effect.GetFrame("GlowEffect"));
    kit.Clock().Advance(100);
    effect.Process();
    EXPECT_FALSE(effect.TestEffect("GlowEffect"));
    // Long enough for the 16 frames to run out several times; the looping effect has to survive
    // that.
    kit.Clock().Advance(5000);
    effect.Process();
    EXPECT_TRUE(effect.TestEffect("Unknown"));
}

TEST(Gui3DEffect, FramesIntervalsAndEverPlay) {
    DialogKit kit;
    // The factory hands over an object that the caller must delete, which the smart pointer takes
    // care of.
    std::unique_ptr<CGui3DEffect> effect(GameCreateGui3DEffect());
    effect->Add("skilltblq", FALSE);
    effect->SetFrameInterval("skilltblq", 50);
    effect->SetFrame("skilltblq", 10);
    // At 50 ms a frame, 120 ms are two whole steps, so the frame goes from 10 to 12.
    kit.Clock().Advance(120);
    effect->Process();
    EXPECT_EQ(12, effect->GetFrame("skilltblq"));
    // Turns an effect added as a one-shot into one that goes on: a further second, 20 steps of 50
    // ms, does not end it.
    effect->EverPlay("skilltblq");
    kit.Clock().Advance(1000);
    effect->Process();
    EXPECT_TRUE(effect->TestEffect("skilltblq"));
    // Null deletes everything held, after which an effect no longer there reports 0 frames.
    EXPECT_TRUE(effect->Delete(nullptr));
    EXPECT_TRUE(effect->IsEmpty());
    EXPECT_EQ(0, effect->GetFrameAmount("skilltblq"));
}

}  // namespace

namespace {

TEST(TextLines, WrappedEnglishBreaksBetweenWordsAndChineseAnywhere) {
    // Size 10: a single-byte character is 5 pixels wide, a pair 10.
    EXPECT_EQ(platform::gui::WrapLines("open the gates", 40, 10),
              (std::vector<std::string>{"open the", "gates"}));
    // A width of 40 holds 8 characters. Above, "open the" fits exactly and the space at the break
    // is dropped; a word with no space in it is cut at the width instead.
    EXPECT_EQ(platform::gui::WrapLines("abcdefghijkl", 40, 10), (std::vector<std::string>{"abcdefgh", "ijkl"}));
    // Of the two spaces the one at the break is swallowed, and the other stays at the end of the
    // first line.
    EXPECT_EQ(platform::gui::WrapLines("ab  cd", 20, 10), (std::vector<std::string>{"ab ", "cd"}));
    // Spelled out as bytes, so the pairs do not depend on the encoding of this source. Four pairs
    // of 10 fill the 40 pixels, so the cut comes after 8 bytes, between two pairs.
    const std::string strPairs = "\xB3\xC7\xB1\xA4\xB3\xC7\xB1\xA4\xB3\xC7";  // five pairs
    EXPECT_EQ(platform::gui::WrapLines(strPairs, 40, 10),
              (std::vector<std::string>{strPairs.substr(0, 8), strPairs.substr(8)}));
}

}  // namespace

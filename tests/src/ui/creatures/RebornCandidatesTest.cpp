// The rebirth window's card strip and candidate list: pages, the reasons
// and marks of refused creatures, and the presses that pick one up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "creatures/RebornBestionItem.h"
#include "hero/BestionRebornSelect.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "platform/gfx/Screen.h"
#include "platform/gfx/Surface.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/MagicTables.h"
#include "tests/support/Packet.h"
#include "tests/support/RebornCreatures.h"
#include "tests/support/TextTrace.h"
#include "ui/creatures/CreatureDialogs.h"

namespace reborn_candidates_test {

using testkit::RebornCreature;

// Command and data must match in the same entry; the right command with another panel's number
// does not count.
bool Has(const std::vector<std::pair<DWORD, DWORD>>& got, DWORD dwCmd, DWORD dwData) {
    return std::find(got.begin(), got.end(), std::make_pair(dwCmd, dwData)) != got.end();
}

// The card strip and the candidate list are parts of one shared main window. A test puts creatures
// in bag 1, opens the window with command 1199 and then presses cards or cells. Picking a creature
// goes through the shell's drag manager, and picking a main turns strip and list from mode 0 to
// mode 1, where they offer deputies.
class RebornCandidatesTest : public ::testing::Test {
protected:
    RebornCandidatesTest() : commands(kit) { g_objHero.SetLevel(50); }
    // Window, selection, drag and bag outlive the test, so each is put back; a drag left running
    // would still hold a creature of this test.
    ~RebornCandidatesTest() override {
        Main().ShowWindow(SW_HIDE);
        GetBestionRebornSelect()->Reset();
        kit.Shell().Dlg().GetDragMgr().CancelDrag();
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static CDlgBestionRebornMain& Main() { return GetDlgBestionRebornMain(); }
    static CDlgRebornEchelon& Strip() { return Main().m_dlgEchelon; }
    static CDlgRebornList& List() { return Main().m_dlgList; }
    // The ids run on from idFirst and the other fields keep the defaults of RebornCreature, which
    // the tests rely on for creatures that may be picked.
    void PutCreatures(DWORD idFirst, int nAmount) {
        for (int i = 0; i < nAmount; ++i) testkit::PutRebornCreature(RebornCreature{idFirst + static_cast<DWORD>(i)});
    }
    void Open() {
        kit.Command(1199, 0);
        kit.RunFrames(1);
    }
    // The kit has to stand before commands: members are built in the order of their declaration,
    // and commands is built from the kit.
    testkit::GalleryKit kit;
    testkit::NewCommands commands;
};

TEST_F(RebornCandidatesTest, PagesHoldFiveCardsAndTwentyCells) {
    const struct {
        int nCreatures;
        int nStripPages, nListPages;
    } kCases[] = {{0, 1, 1}, {5, 1, 1}, {6, 2, 1}, {20, 4, 1}, {21, 5, 2}};
    DWORD idNext = 2000;
    // Pages are rounded up and are at least one. 21 creatures need five strip pages of five and
    // two list pages of twenty; an empty bag still shows 1/1 in both.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nCreatures);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        PutCreatures(idNext, c.nCreatures);
        // Each case gets its own block of a hundred ids, so no creature of an earlier case can be
        // taken for one of this case.
        idNext += 100;
        // The window is hidden first so that Open() shows it anew, on its first page and with the
        // list closed.
        Main().ShowWindow(SW_HIDE);
        Open();
        EXPECT_EQ(Strip().GetPageAmount(), c.nStripPages);
        char szPages[16];
        std::snprintf(szPages, sizeof szPages, "1/%d", c.nStripPages);
        EXPECT_EQ(Strip().PageText().GetWindowTextString(), std::string(szPages));
        EXPECT_FALSE(Strip().PrevButton().IsWindowEnabled());
        // IsWindowEnabled() gives a BOOL, and comparing it with FALSE turns it into a bool that
        // can be compared with the condition.
        EXPECT_EQ(Strip().NextButton().IsWindowEnabled() != FALSE, c.nStripPages > 1);
        kit.ClickCtrl(Strip(), CDlgRebornEchelon::IDC_ALL);
        ASSERT_TRUE(List().IsWindowVisible());
        EXPECT_EQ(List().GetPageAmount(), c.nListPages);
        std::snprintf(szPages, sizeof szPages, "1/%d", c.nListPages);
        EXPECT_EQ(List().PageText().GetWindowTextString(), std::string(szPages));
        EXPECT_FALSE(List().PrevButton().IsWindowEnabled());
        EXPECT_EQ(List().NextButton().IsWindowEnabled() != FALSE, c.nListPages > 1);
        EXPECT_EQ(List().Cell(0).IsShown() != FALSE, c.nCreatures > 0);
        // The next button is disabled with a single page, so the rest is for the case of 21, whose
        // last creature stands alone on the second page.
        if (c.nListPages < 2) continue;
        kit.ClickCtrl(List(), CDlgRebornList::IDC_NEXT);
        EXPECT_TRUE(List().Cell(0).IsShown());
        EXPECT_FALSE(List().Cell(1).IsShown()) << "the second page holds one cell";
        kit.ClickCtrl(List(), CDlgRebornList::IDC_BACK);
        EXPECT_EQ(Main().GetMode(), 0);
    }
}

TEST_F(RebornCandidatesTest, RefusedCreaturesShowTheirReasonAndMark) {
    RebornCreature low{2101};
    low.dwRebirth = 25;  // below the main's 30
    testkit::PutRebornCreature(low);
    Open();
    CRebornCard& card = Strip().Card(0);
    ASSERT_EQ(card.GetItemId(), 2101u);
    // The flags are compared as a whole, so the card must be refused for its level and for nothing
    // else.
    EXPECT_EQ(card.GetFlags(), static_cast<DWORD>(CRebornBestionItem::CHECK_MAIN_LEVEL));
    EXPECT_EQ(card.Reason().GetWindowTextString(), std::string("Lv30+"));
    EXPECT_TRUE(card.Mark().IsWindowVisible()) << "the level shortcut in main mode";
    EXPECT_STREQ(card.Mark().GetBackGroundAni(), "AttributeM_PetCrystalPic");

    // As deputies: one below the deputy level, one locked by flag 8.
    testkit::PutRebornCreature(RebornCreature{2102});
    RebornCreature young{2103};
    young.dwRebirth = 12;
    testkit::PutRebornCreature(young);
    CItem* pLocked = testkit::PutRebornCreature(RebornCreature{2104});
    // The level of this creature is left at its default, so the lock is the reason its card must
    // give.
    pLocked->GetPetInfo()->usBits = 8;
    // These creatures came into the bag after the window was opened; the refresh takes them in
    // before one of them is chosen as main.
    Main().Refresh();
    Main().SelectMain(2102);
    ASSERT_EQ(Strip().GetMode(), 1);
    // The order of the cards is not assumed: the loop looks for each id, and the two marks fail
    // the test if a card was never found and its checks never ran.
    bool bSawYoung = false, bSawLocked = false;
    for (int i = 0; i < CDlgRebornEchelon::CARDS; ++i) {
        CRebornCard& c = Strip().Card(i);
        if (c.GetItemId() == 2103) {
            bSawYoung = true;
            // The creature has 12 and a deputy needs 20. The limit for a main is 30, so the reason
            // text follows the mode.
            EXPECT_EQ(c.Reason().GetWindowTextString(), std::string("Lv20+"));
            EXPECT_STREQ(c.Mark().GetBackGroundAni(), "AttributeM_PetCrystalPic") << "flag 2 in deputy mode";
        }
        if (c.GetItemId() == 2104) {
            bSawLocked = true;
            EXPECT_EQ(c.Reason().GetWindowTextString(), std::string(GameText(170160)));
            EXPECT_STREQ(c.Mark().GetBackGroundAni(), "PetAnimalocked");
        }
    }
    EXPECT_TRUE(bSawYoung);
    EXPECT_TRUE(bSawLocked);
}

// The pixels of the presented frame inside a rectangle.
std::vector<uint32_t> ScreenPixels(const RECT& rc) {
    // The rectangle is cut to the screen, so one that hangs over an edge gives fewer pixels, and
    // one outside gives none. Pixels come row by row, which lets two readings of the same
    // rectangle be compared by index.
    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    std::vector<uint32_t> out;
    for (int y = std::max(0L, static_cast<long>(rc.top)); y < std::min<long>(rc.bottom, screen.height); ++y)
        for (int x = std::max(0L, static_cast<long>(rc.left)); x < std::min<long>(rc.right, screen.width); ++x)
            out.push_back(screen.pixels[static_cast<size_t>(y) * screen.width + x]);
    return out;
}

TEST_F(RebornCandidatesTest, ACarriedCreatureIsDrawnAsItsFigureUnderThePointer) {
    PutCreatures(2251, 1);
    Open();
    // The pointer is brought to the card and a frame is run before the press, as in the other drag
    // tests here.
    kit.MoveToCtrl(Strip(), CDlgRebornEchelon::kCardIds[0].nBack);
    kit.RunFrames(1);
    kit.PressCtrl(Strip(), CDlgRebornEchelon::kCardIds[0].nBack);
    ASSERT_TRUE(kit.Shell().Dlg().GetDragMgr().IsDragging());
    // Held over the candidate area, the frame shows the figure above the pointer.
    RECT rc{};
    Main().GetWindowRect(&rc);
    // Twenty pixels above the lower edge and halfway across the main window.
    const POINT pt{(rc.left + rc.right) / 2, rc.bottom - 20};
    kit.Shell().MoveAsApplication(pt.x, pt.y);
    kit.RunFrames(2);
    // The figure stands on the pointer's cell, a little right of it.
    const RECT rcAround{pt.x, pt.y - 80, pt.x + 100, pt.y - 5};
    // The rectangle is 100 by 75 pixels. It ends five pixels above the pointer.
    const std::vector<uint32_t> carried = ScreenPixels(rcAround);
    // The same frames without the figure: the place is otherwise still.
    kit.Shell().Dlg().GetDragMgr().SetPreviewDrawer(nullptr);
    kit.RunFrames(1);
    const std::vector<uint32_t> bare = ScreenPixels(rcAround);
    kit.RunFrames(1);
    // Counts the places where two readings differ, up to the end of the shorter one.
    auto differing = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    };
    // Two frames without the figure must be equal. Otherwise an animation in the background could
    // account for the difference counted for the figure.
    const size_t nStill = differing(ScreenPixels(rcAround), bare);
    const size_t nFigure = differing(carried, bare);
    EXPECT_EQ(nStill, 0u) << "nothing else moves there";
    EXPECT_GT(nFigure, 200u) << "the figure is drawn by the pointer";
    kit.Shell().Dlg().GetDragMgr().CancelDrag();
}

// A creature carried from the strip or the list and dropped on either of
// them (command 19 on an empty card, 710 on a filled one) is let go.
TEST_F(RebornCandidatesTest, ACarriedCreatureDroppedOnTheStripOrTheListIsLetGo) {
    PutCreatures(2261, 2);
    Open();
    CDragMgr& drag = kit.Shell().Dlg().GetDragMgr();
    const struct {
        DWORD dwCmd, dwPanel;
    } kCases[] = {{19, 236}, {710, 236}, {19, 237}, {710, 237}};
    // Each command is tried on the strip, panel 236, and on the list, panel 237. The creature is
    // picked up from the first card of the strip each time.
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.dwCmd << " " << c.dwPanel);
        kit.MoveToCtrl(Strip(), CDlgRebornEchelon::kCardIds[0].nBack);
        kit.RunFrames(1);
        kit.PressCtrl(Strip(), CDlgRebornEchelon::kCardIds[0].nBack);
        ASSERT_TRUE(drag.IsDragging());
        kit.Command(c.dwCmd, c.dwPanel);
        EXPECT_FALSE(drag.IsDragging());
        // Letting go ends the drag but does not wipe its record, so the source can still be read
        // afterwards.
        EXPECT_EQ(drag.GetSourceId(), 236) << "the carried record stays";
        // The command ended the drag while the mouse button was still down; the release lets the
        // next round press again.
        kit.ReleaseCtrl(Strip(), CDlgRebornEchelon::kCardIds[0].nBack);
    }
    // A drop on a panel of another window's drag leaves that drag alone.
    drag.StartDrag(1, DragInfo{811, 2261, DRAG_KIND_CREATURE, 0, 0, 0});
    kit.Command(19, 236);
    EXPECT_TRUE(drag.IsDragging());
    drag.CancelDrag();
}

TEST_F(RebornCandidatesTest, APressOnAnAllowedCardPicksItUpAndADoubleClickTakesIt) {
    PutCreatures(2201, 2);
    Open();
    CRebornCard& card = Strip().Card(0);
    ASSERT_TRUE(card.IsPickable());
    // The id is read from the card, because the test does not assume which creature comes first.
    const DWORD idItem = card.GetItemId();
    kit.MoveToCtrl(Strip(), CDlgRebornEchelon::kCardIds[0].nBack);
    kit.RunFrames(1);
    // Empties the list of commands, so that the 18 found below comes from the press.
    commands();
    kit.PressCtrl(Strip(), CDlgRebornEchelon::kCardIds[0].nBack);
    EXPECT_TRUE(Has(commands(), 18, 236));
    EXPECT_TRUE(kit.Shell().Dlg().GetDragMgr().IsDragging()) << "command 18 starts the drag";
    EXPECT_EQ(kit.Shell().Dlg().GetDragMgr().GetItemId(), idItem);
    // The release goes to the main slot's figure and not back to the card, which makes the drop
    // choose the main.
    kit.ReleaseCtrl(Main().m_dlgMainSlot, CDlgRebornMainSlot::IDC_FIGURE);
    EXPECT_EQ(Main().m_dlgMainSlot.GetMainId(), idItem) << "released over the main figure";

    // Without a main the window offers candidates for main again, so the list can be tried the
    // same way.
    Main().SelectMain(0);
    kit.ClickCtrl(Strip(), CDlgRebornEchelon::IDC_ALL);
    kit.MoveToCtrl(List(), CDlgRebornList::kCellIds[1].nBack);
    kit.RunFrames(1);
    commands();
    kit.PressCtrl(List(), CDlgRebornList::kCellIds[1].nBack);
    EXPECT_TRUE(Has(commands(), 18, 237));
    // The press on the cell also picks the creature up; the drag is ended here so that the double
    // click starts without one.
    kit.Shell().Dlg().GetDragMgr().CancelDrag();
    const DWORD idCell = List().Cell(1).GetItemId();
    RECT rc{};
    List().Cell(1).Back().GetWindowRect(&rc);
    // The double click goes to the middle of the cell in screen coordinates, straight through the
    // shell.
    kit.Shell().DoubleClickAsApplication((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    kit.RunFrames(1);
    EXPECT_EQ(Main().m_dlgMainSlot.GetMainId(), idCell);
    EXPECT_EQ(List().GetMode(), 1) << "the list goes on with deputies";
}

}  // namespace reborn_candidates_test

namespace reborn_settle_test {

using testkit::RebornCreature;

// Tests of the settlement page, which compares a creature's record before and after a rebirth.
// Skills are added to the creature skill table first; ShowSettlement() then opens the page and
// gives it both records and both scores, and the test reads icons, effects or the text drawn.
class RebornSettleTest : public ::testing::Test {
protected:
    RebornSettleTest() { g_objHero.SetLevel(50); }
    ~RebornSettleTest() override {
        Main().ShowWindow(SW_HIDE);
        GetBestionRebornSelect()->Reset();
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        // Ten stars set hero flag 26, and the added skills stay in the global magic data. The
        // table is emptied before Load(), since loading first would bring the skills back.
        g_objHero.DelFlag(26);
        kit.Shell().Folder().Write("ini/MagicTypeBst.ini", "");
        g_objMagicData.Load();
    }
    static CDlgBestionRebornMain& Main() { return GetDlgBestionRebornMain(); }
    static CDlgRebornSettle& Settle() { return Main().m_dlgSettle; }
    // The settlement of a creature whose after record has the given stored score.
    void ShowSettlement(int nBefore, int nAfter) {
        // The id is always 2301, so a test that calls this again clears the bag first.
        testkit::PutRebornCreature(RebornCreature{2301});
        kit.Command(1199, 0);
        Main().SetMode(CDlgBestionRebornMain::MODE_SETTLE);
        CRebornRecord before, after;
        before.SetItemId(2301);
        after.SetItemId(2301);
        // Both records are copied from the same live creature. The old grade has to be set and
        // copied before the new one is written, or both would hold the same score.
        g_objHero.FindItem(2301, 1)->GetPetInfo()->nGrade = nBefore;
        before.CopyFrom(*GetRebornBestionItem()->GetRecord(2301));
        g_objHero.FindItem(2301, 1)->GetPetInfo()->nGrade = nAfter;
        after.CopyFrom(*GetRebornBestionItem()->GetRecord(2301));
        Settle().SetRecords(&before, &after);
        // The scores are passed apart from the records, with the same two numbers.
        Settle().SetScores(static_cast<DWORD>(nBefore), static_cast<DWORD>(nAfter));
    }
    // A creature skill of the creature table: the kind it suits (creature
    // type column), the creature-skill flag and the stars it needs.
    void AddSkill(DWORD idType, DWORD dwForKind, DWORD dwStars, DWORD dwCreatureSkill = 1,
                  const char* pszDescription = "NULL") {
        // Each pair is a column and its text: 18 holds the kind, 26 the creature-skill flag, 27
        // the stars needed and 38 the description. The columns not given here are left to the
        // helper.
        testkit::AppendMagicTableLine(kit.Shell().Folder(),
                                      {{1, std::to_string(idType)},
                                       {3, "Skill" + std::to_string(idType)},
                                       {8, "2"},
                                       {18, std::to_string(dwForKind)},
                                       {26, std::to_string(dwCreatureSkill)},
                                       {27, std::to_string(dwStars)},
                                       {38, pszDescription}},
                                      "ini/MagicTypeBst.ini");
    }
    // The accessor is passed as a member pointer, so one loop serves both the offered and the
    // gained skills. Hidden slots are skipped and the ids come in slot order.
    static std::vector<DWORD> ShownIcons(CKvImage& (CDlgRebornSettle::*icon)(int)) {
        std::vector<DWORD> ids;
        for (int i = 0; i < CDlgRebornSettle::SKILLS; ++i)
            if ((Settle().*icon)(i).IsWindowVisible()) ids.push_back((Settle().*icon)(i).GetIconData2());
        return ids;
    }
    testkit::GalleryKit kit;
};

TEST_F(RebornSettleTest, TheNewStarsOfferTheSkillsOfTheirTableLevelForTheKind) {
    // Five stars are skill star level 2 in the sample's table 71.
    const DWORD dwKind = testkit::kRebornFourType / 10 * 10;
    AddSkill(4201, dwKind, 2);
    AddSkill(4202, dwKind, 3);                                    // another level
    AddSkill(4203, testkit::kRebornOtherKindType / 10 * 10, 2);  // another kind
    AddSkill(4204, dwKind, 2, 0);                                 // not a creature skill
    // Kinds 9999 and 0 are not this creature's kind, yet both skills must be offered, so these two
    // values suit any creature.
    AddSkill(4205, 9999, 2);
    AddSkill(4206, 0, 2);
    // 5200 is five stars, which the table turns into skill level 2. Of the six skills 4201, 4205
    // and 4206 pass both tests, the level and the kind.
    ShowSettlement(4500, 5200);
    EXPECT_EQ(ShownIcons(&CDlgRebornSettle::StarSkill), (std::vector<DWORD>{4201, 4205, 4206}));
    EXPECT_TRUE(Settle().GetCtrl(CDlgRebornSettle::IDC_STAR_HEADING)->IsWindowVisible());
    char szText[64] = "";
    Settle().GetCtrl(CDlgRebornSettle::IDC_STAR_HEADING)->GetWindowTextA(szText, sizeof szText);
    // The heading names the level found in the table, 2, and not the five stars of the score.
    EXPECT_STREQ(szText, "Skills of 2 stars");
    EXPECT_TRUE(ShownIcons(&CDlgRebornSettle::GainSkill).empty());
    EXPECT_FALSE(Settle().GetCtrl(CDlgRebornSettle::IDC_GAIN_HEADING)->IsWindowVisible());

    // Nine skills show eight; a score of no table row (six stars) shows none.
    for (DWORD id = 4207; id < 4213; ++id) AddSkill(id, 9999, 2);
    g_objHero.GetPackage(1)->Clear(TRUE);
    ShowSettlement(4500, 5200);
    EXPECT_EQ(ShownIcons(&CDlgRebornSettle::StarSkill).size(), 8u);
    g_objHero.GetPackage(1)->Clear(TRUE);
    ShowSettlement(4500, 6100);
    EXPECT_TRUE(ShownIcons(&CDlgRebornSettle::StarSkill).empty());
    EXPECT_FALSE(Settle().GetCtrl(CDlgRebornSettle::IDC_STAR_HEADING)->IsWindowVisible());
}

TEST_F(RebornSettleTest, TheHoveredSkillTellsItsLevelDescriptionAndForAnOfferedOneTheStarsItNeeds) {
    AddSkill(4301, 9999, 2, 1, "Burns#twice");
    AddSkill(4302, 9999, 6, 1, "Cools");
    // Asks for the step from five to six stars: 4302 needs six and is gained, while 4301 needs two
    // and is not. The kind is passed without its last digit.
    GetMagicData()->CollectGainedSkills(6, 5, testkit::kRebornFourType / 10);
    ShowSettlement(4500, 5200);
    ASSERT_EQ(ShownIcons(&CDlgRebornSettle::GainSkill), (std::vector<DWORD>{4302}));
    testkit::TextTrace trace;
    kit.RunFrames(1);
    EXPECT_FALSE(trace.Has("Lv 3 Skill4301")) << "no tip without the pointer over an icon";

    kit.MoveToCtrl(Settle(), CDlgRebornSettle::kStarSkillIds[0]);
    // The trace is cleared after the move, so it holds the text of one frame and the title must be
    // found exactly once.
    trace.Clear();
    kit.RunFrames(1);
    const std::vector<testkit::DrawnText> title = trace.Find("Lv 3 Skill4301");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].dwColor, 0xFFFFFF00u);
    RECT rc{};
    Settle().StarSkill(0).GetWindowRect(&rc);
    EXPECT_EQ(title[0].y, rc.top);
    EXPECT_GT(title[0].x, rc.left - 100) << "right of the tip's icon";
    // "Burns#" and "twice": two body lines, then the requirement in red.
    ASSERT_TRUE(trace.Has("Burns#"));
    ASSERT_TRUE(trace.Has("twice"));
    const std::vector<testkit::DrawnText> need = trace.Find("Needs 2 stars");
    ASSERT_EQ(need.size(), 1u);
    EXPECT_EQ(need[0].dwColor, 0xFFFF0000u);
    EXPECT_GT(need[0].y, trace.Find("twice")[0].y);

    kit.MoveToCtrl(Settle(), CDlgRebornSettle::kGainSkillIds[0]);
    trace.Clear();
    kit.RunFrames(1);
    EXPECT_TRUE(trace.Has("Lv 3 Skill4302"));
    EXPECT_TRUE(trace.Has("Cools"));
    // Skill 4302 does need six stars in the table, so the line would be there if the tip treated
    // it like an offered skill.
    EXPECT_FALSE(trace.Has("Needs 6 stars")) << "a gained skill names no requirement";
}

TEST_F(RebornSettleTest, ScoresShowAsStarsAndNumbersAndTenStarsMarkTheHero) {
    const struct {
        int nBefore, nAfter;
        bool bFlag;
    } kCases[] = {{4500, 5200, false}, {9000, 9999, false}, {9000, 10000, true}};
    // The flag comes with ten full stars: 9999 is one point short and must not set it, 10000 must.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nAfter);
        // Cleared in each round, so that a flag found later was set by this settlement.
        g_objHero.DelFlag(26);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        ShowSettlement(c.nBefore, c.nAfter);
        ASSERT_TRUE(Settle().IsWindowVisible());
        EXPECT_EQ(Settle().GetOldScore(), static_cast<DWORD>(c.nBefore));
        EXPECT_EQ(g_objHero.TestFlag(26) != FALSE, c.bFlag);
    }
}

TEST_F(RebornSettleTest, WithoutAStarRiseTheScoreGlowsAndHidingForgetsTheSkills) {
    AddSkill(4101, 9999, 5);
    // Skill 4101 needs five stars, so the step from four to five gains it. It is collected before
    // the page is shown, which then displays it in the first place.
    GetMagicData()->CollectGainedSkills(5, 4, testkit::kRebornFourType / 10);
    // Both records score the same stars (the sample has no score tables).
    ShowSettlement(5100, 5600);
    // 5100 and 5600 are both five stars, so the score rises without a new star: the effects belong
    // on the score, and the stars and the page itself stay without theirs.
    EXPECT_FALSE(Settle().IsStarRise());
    EXPECT_TRUE(Settle().Scores().TestFgEffect("graclew"));
    EXPECT_TRUE(Settle().Scores().TestFgEffect("balintgra"));
    EXPECT_FALSE(Settle().Stars().TestFgEffect("starinsist"));
    EXPECT_FALSE(Settle().TestFgEffect("updinslet"));
    EXPECT_TRUE(Settle().GainSkill(0).IsWindowVisible());
    EXPECT_FALSE(Settle().GainSkill(1).IsWindowVisible());
    EXPECT_FALSE(Settle().StarSkill(0).IsWindowVisible()) << "no skills for the new stars";

    Main().SetMode(CDlgBestionRebornMain::MODE_SLOTS);
    EXPECT_FALSE(Settle().IsWindowVisible());
    // Leaving the page empties the list of gained skills, so they cannot turn up in the next
    // settlement.
    EXPECT_EQ(GetMagicData()->GetGainedSkill(0), nullptr);
}

TEST_F(RebornSettleTest, TheComparisonShowsTheValuesTheCreatureAttributeMessageBrought) {
    testkit::PutRebornCreature(RebornCreature{2301});
    kit.Command(1199, 0);
    Main().SetMode(CDlgBestionRebornMain::MODE_SETTLE);
    CRebornRecord before, after;
    before.SetItemId(2301);
    // The old values are copied before the message arrives, because the message changes the
    // creature itself.
    before.CopyFrom(*GetRebornBestionItem()->GetRecord(2301));
    // The server's new values of the hero's creature (message 2037, the
    // creature bag): initial life 40, packed initial attack 15 and 23, life
    // growth 1.5 and attack low growth 0.25.
    kit.Receive(testkit::PacketWriter(2037)
                    .U32(1)
                    .U32(2301)
                    .U32(4)
                    .U32(29).U32(40)
                    .U32(26).U32(1523)
                    .U32(34).U32(1500)
                    .U32(30).U32(250)
                    .Build());
    // A frame is run after the message and before the new record is copied.
    kit.RunFrames(1);
    after.SetItemId(2301);
    after.CopyFrom(*GetRebornBestionItem()->GetRecord(2301));
    Settle().SetRecords(&before, &after);
    testkit::TextTrace trace;
    kit.RunFrames(1);
    ASSERT_TRUE(Settle().IsWindowVisible());
    const struct {
        const char* pszName;
        const char* pszValue;
    } kRows[] = {
        {"Life", "10 > 40 (+30)"},
        {"Attack low", "0 > 15 (+15)"},
        {"Attack high", "0 > 23 (+23)"},
        {"Life growth", "0.000 > 1.500 (+1.500)"},
        {"Attack low growth", "0.000 > 0.250 (+0.250)"},
    };
    // A row reads old value, new value and the gain in brackets: life goes from 10 to 40, so it
    // gains 30. Growth is shown with three decimals.
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_TRUE(trace.Has(row.pszName));
        EXPECT_TRUE(trace.Has(row.pszValue));
    }
    EXPECT_FALSE(trace.Has("Defence")) << "values that did not rise are left out";
}

TEST_F(RebornSettleTest, OkReturnsToTheSlotsWithoutAMain) {
    ShowSettlement(4500, 5200);
    kit.ClickCtrl(Settle(), CDlgRebornSettle::IDC_OK);
    // The page goes back to mode 0 with no main chosen, so the next rebirth starts from an empty
    // main slot.
    EXPECT_EQ(Main().GetMode(), 0);
    EXPECT_EQ(Main().m_dlgMainSlot.GetMainId(), 0u);
    EXPECT_FALSE(Settle().IsWindowVisible());
}

}  // namespace reborn_settle_test

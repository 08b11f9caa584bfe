// The character window's skill page as the player reaches it: the main bar's
// skill button opens it on the normal tree; the cells show the hero's skills
// from the skill tree table; clicks open the teaching task, buy a level or
// choose an F-key; the tabs switch trees.
#include <string>
#include <utility>
#include <vector>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "gui/SmallPrompts.h"
#include "hero/Hero.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/SkillTreeTables.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/character/DlgSkillTabs.h"
#include "ui/main/DlgMain.h"

namespace {

using testkit::SkillTreeRow;

class SkillTreeTest : public ::testing::Test {
protected:
    SkillTreeTest() : kit(TreeSetup()) {
        g_objHero.SetProfession(10);
        g_objHero.SetLevel(20);
        g_objHero.SetUserAttrib(87, 0);
        g_objHero.ClearMagic();
        testkit::WriteSkillTreeLayout(kit.Shell().Folder());
    }
    ~SkillTreeTest() override {
        g_objHero.ClearMagic();
        GetDlgMain().m_vecQuickSlot.clear();
    }
    static testkit::GalleryKitSetup TreeSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "290344\tPoints %d\n290408\tToo low\n290350\t%d points: %s to %d\n";
        // Solid digits, so that a test sees where each one is drawn.
        setup.prepare = [](testkit::ClientFolder& folder) {
            std::string strDigits;
            for (const auto& digit : {std::make_pair(9, "FFFF0000"), std::make_pair(1, "FF00FF00"),
                                      std::make_pair(0, "FF0000FF")}) {
                strDigits += "[SkillTree_" + std::to_string(digit.first) + "Pic]\n";
                for (int k = 0; k < 10; ++k) strDigits += "Frame" + std::to_string(k) + "=#" + digit.second + " 6x8\n";
            }
            folder.Write("ani/Control.Ani", strDigits + folder.Read("ani/Control.Ani"));
        };
        return setup;
    }
    void Tree(std::initializer_list<SkillTreeRow> rows) { testkit::WriteSkillTree(kit.Shell().Folder(), rows); }
    // The main bar's skill button, then a frame.
    void Open() {
        kit.ClickCtrl(GetDlgMain(), 1022);
        kit.RunFrames(2);
        commands();
    }
    CDlgSkillTabs& Tabs() { return GetDlgSkillTabs(); }
    CDlgSkillTreeNormal& Normal() { return Tabs().m_dlgTreeNormal; }
    CJxCtrl& Ctrl(int nId) { return *Normal().GetCtrl(nId); }
    CKvImage& Cell(int nCell) { return static_cast<CKvImage&>(Ctrl(1767 + nCell)); }
    std::vector<std::pair<DWORD, DWORD>> Commands() { return commands(); }
    bool Posted(DWORD dwCmd, DWORD dwData) {
        for (const auto& c : commands())
            if (c.first == dwCmd && c.second == dwData) return true;
        return false;
    }

    testkit::GalleryKit kit;
    testkit::NewCommands commands{kit};
};

TEST_F(SkillTreeTest, AnEmptyTreeHidesEveryCellAndKeepsThePointsText) {
    Tree({});
    Open();
    ASSERT_TRUE(Normal().IsWindowVisible());
    for (int e = 0; e < 16; ++e) {
        EXPECT_FALSE(Cell(e).IsWindowVisible()) << e;
        EXPECT_FALSE(Ctrl(5526 + e).IsWindowVisible()) << e;
    }
    EXPECT_EQ(Ctrl(5542).GetWindowTextString(), "Skill points");
}

TEST_F(SkillTreeTest, CellsShowLearntTopUnlearntAndFixedSkills) {
    // 1101 known at its top level 2; 1102 known at level 1 of 2; 1005 (fixed)
    // known at level 1 of 2; 1103 unknown, level 1 needs hero level 30.
    Tree({{1, 1101, 1, 0, 0}, {2, 1101, 2, 0, 0}, {3, 1102, 1, 1, 0}, {4, 1102, 2, 1, 0},
          {5, 1005, 1, 2, 0}, {6, 1005, 2, 2, 0}, {7, 1103, 1, 3, 0, 30}, {8, 1104, 1, 0, 1, 5}});
    testkit::GiveHeroMagic(1101, 1);
    testkit::GiveHeroMagic(1102, 0);
    testkit::GiveHeroMagic(1005, 0);
    g_objHero.SetUserAttrib(87, 7);
    Open();
    EXPECT_EQ(Ctrl(5542).GetWindowTextString(), "Points 7");
    struct Case {
        int nCell;
        int nFrame;
        bool bFull;
        bool bUpgrade;
        DWORD dwStyle;
    } const kCases[] = {
        {0, 2, true, false, 0},    // top level
        {1, 0, false, true, 0},    // a level to go
        {2, 0, false, false, 0},   // never upgraded by points
        {3, 1, false, false, 300}, // out of reach
        {4, 0, false, false, 300}, // learnable
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.nCell);
        ASSERT_TRUE(Cell(c.nCell).IsWindowVisible());
        EXPECT_EQ(Cell(c.nCell).GetFrame(), c.nFrame);
        EXPECT_EQ(Cell(c.nCell).TestBgEffect("skico_full") != 0, c.bFull);
        EXPECT_EQ(Ctrl(5526 + c.nCell).IsWindowVisible() != 0, c.bUpgrade);
        EXPECT_EQ(Cell(c.nCell).GetIconData(), c.dwStyle);
    }
    // Only the learnt active skills have a quick button.
    EXPECT_TRUE(Ctrl(5359).IsWindowVisible());
    EXPECT_FALSE(Ctrl(5362).IsWindowVisible());
    // Cells 5 to 15 hold nothing.
    for (int e = 5; e < 16; ++e) EXPECT_FALSE(Cell(e).IsWindowVisible()) << e;
}

TEST_F(SkillTreeTest, ClicksOpenTheTeachingTaskOrRefuseAnUnmetLevel) {
    Tree({{1, 1103, 1, 0, 0, 30, 0, 7001}, {2, 1104, 1, 1, 0, 5, 0, 7002}});
    Open();
    kit.ClickCtrl(Normal(), 1767);
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Too low");
    EXPECT_FALSE(Ctrl(5510).IsWindowVisible());
    EXPECT_FALSE(Posted(830, 7001));
    kit.ClickCtrl(Normal(), 1768);
    EXPECT_TRUE(Posted(830, 7002));
    EXPECT_TRUE(Ctrl(5511).IsWindowVisible());  // selected
    EXPECT_FALSE(Ctrl(5510).IsWindowVisible());
}

TEST_F(SkillTreeTest, TheUpgradeButtonAsksToBuyTheNextLevel) {
    Tree({{1, 1102, 1, 0, 0}, {2, 1102, 2, 0, 0, 0, 4}});
    testkit::GiveHeroMagic(1102, 0);
    g_objHero.SetUserAttrib(87, 3);
    Open();
    ASSERT_TRUE(Ctrl(5526).IsWindowVisible());
    EXPECT_FALSE(Ctrl(5526).IsWindowEnabled());  // 3 points, the level costs 4
    g_objHero.SetUserAttrib(87, 4);
    PostCmd(4031, 33);
    kit.RunFrames(1);
    ASSERT_TRUE(Ctrl(5526).IsWindowEnabled());
    kit.ClickCtrl(Normal(), 5526);
    kit.RunFrames(1);
    const CDlgAgreePrompt& prompt = GetDlgAgreePrompt();
    EXPECT_TRUE(prompt.IsWindowVisible());
    EXPECT_EQ(prompt.m_aData[0], 1102);
    EXPECT_EQ(prompt.m_aData[1], 1);
    EXPECT_EQ(prompt.m_aData[2], 4);
    // The offer names the cost, the skill and the level bought.
    EXPECT_EQ(prompt.GetText(), "4 points: Whirlwind to 2");
}

TEST_F(SkillTreeTest, LevelDigitsSitByTheirCount) {
    // Level 9 is one digit at x + 38; level 10 two digits at x + 20 and x + 30.
    std::vector<SkillTreeRow> rows;
    for (int lv = 1; lv <= 10; ++lv) rows.push_back({static_cast<DWORD>(lv), 1101, lv, 0, 0});
    for (int lv = 1; lv <= 11; ++lv) rows.push_back({static_cast<DWORD>(20 + lv), 1102, lv, 1, 0});
    testkit::WriteSkillTree(kit.Shell().Folder(), {});
    std::string text = "Entry\tMagicType\tLevel\tColumn\tProfession\n";
    for (const SkillTreeRow& r : rows)
        text += std::to_string(r.idEntry) + "\t" + std::to_string(r.idType) + "\t" + std::to_string(r.nLevel) + "\t" +
                std::to_string(r.nColumn) + "\t1\n";
    kit.Shell().Folder().Write("data/clientdata/skilltree.tsv", text);
    platform::data::ReloadClientData();
    testkit::GiveHeroMagic(1101, 8);  // tree level 9 reached
    testkit::GiveHeroMagic(1102, 9);  // tree level 10 reached
    Open();
    kit.RunFrames(1);
    const platform::gfx::Surface& s = platform::gfx::ScreenImage();
    RECT rc9{}, rc10{};
    Cell(0).GetWindowRect(&rc9);
    Cell(1).GetWindowRect(&rc10);
    EXPECT_EQ(s.At(rc9.left + 38 + 2, rc9.bottom - 11 + 2), 0xFFFF0000u);
    EXPECT_EQ(s.At(rc10.left + 20 + 2, rc10.bottom - 11 + 2), 0xFF00FF00u);
    EXPECT_EQ(s.At(rc10.left + 30 + 2, rc10.bottom - 11 + 2), 0xFF0000FFu);
}

TEST(SkillTipShift, TheTipStaysOnTheScreen) {
    SkillTreeLayout layout{};
    layout.nCellWidth = 40;
    struct Case {
        int x, y, w, h;
        const SkillTreeLayout* pLayout;
        POINT shift;
    } const kCases[] = {
        {400, 100, 305, 200, &layout, {315, 0}},    // left of the cell, fits
        {300, 100, 305, 200, &layout, {-40, 0}},    // no room on the left: from the right edge
        {300, 100, 305, 200, nullptr, {-42, 0}},
        {400, 700, 305, 200, &layout, {315, 162}},  // lifted to end 30 above the bottom of 768
        {400, 300, 305, 900, &layout, {315, 300}},  // never above the top
    };
    for (const Case& c : kCases) {
        const POINT shift = SkillTipShift(c.x, c.y, c.w, c.h, c.pLayout, 768);
        EXPECT_EQ(shift.x, c.shift.x) << c.x << "," << c.y;
        EXPECT_EQ(shift.y, c.shift.y) << c.x << "," << c.y;
    }
}

TEST_F(SkillTreeTest, TabsSwitchTreesAndAlwaysKeepOneChecked) {
    Tree({});
    Open();
    EXPECT_EQ(Tabs().GetCurrentPage(), 0);
    kit.ClickCtrl(Tabs(), 5509);  // the shown tab again
    EXPECT_TRUE(Tabs().m_chkNormal.GetCheckValue());
    EXPECT_TRUE(Normal().IsWindowVisible());
    kit.ClickCtrl(Tabs(), 1618);
    EXPECT_EQ(Tabs().GetCurrentPage(), 2);
    EXPECT_TRUE(Tabs().m_dlgTreeState.IsWindowVisible());
    EXPECT_FALSE(Normal().IsWindowVisible());
    EXPECT_FALSE(Tabs().m_chkNormal.GetCheckValue());
    // Closing and opening again shows the normal tree with only its tab down.
    GetDlgRoleFrame().ShowWindow(SW_HIDE);
    kit.RunFrames(1);
    EXPECT_TRUE(Posted(191, 829));
    Open();
    EXPECT_EQ(Tabs().GetCurrentPage(), 0);
    EXPECT_TRUE(Normal().IsWindowVisible());
    EXPECT_FALSE(Tabs().m_dlgTreeState.IsWindowVisible());
    EXPECT_TRUE(Tabs().m_chkNormal.GetCheckValue());
    EXPECT_FALSE(Tabs().m_chkState.GetCheckValue());
    EXPECT_FALSE(Tabs().m_chkSpirit.GetCheckValue());
}

TEST_F(SkillTreeTest, TheSideBarPutsAnActiveSkillOnTheChosenKey) {
    Tree({{1, 1101, 1, 0, 0}, {2, 1102, 1, 1, 0}});
    testkit::GiveHeroMagic(1101, 0);
    Open();
    kit.ClickCtrl(Normal(), 5359);  // the quick button of cell 0
    CDlgFKeyBarNormal& bar = Normal().m_dlgFKeyBar;
    ASSERT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(Normal().GetPendingQuickSkill(), 1101u);
    kit.ClickCtrl(bar, 5434);  // F3
    EXPECT_FALSE(bar.IsWindowVisible());
    kit.RunFrames(1);
    const HotkeyInfo* pEntry = GetDlgMain().FindQuickEntryBySlot(2);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->idObject, 1101u);
}

TEST_F(SkillTreeTest, PassiveAndXpSkillsStayOffTheKeys) {
    Tree({{1, 1101, 1, 0, 0}, {2, 1102, 1, 1, 0}});
    testkit::GiveHeroMagic(1101, 0, TRUE);
    testkit::GiveHeroMagic(1102, 0, FALSE, 1);
    Open();
    // Neither has a quick button; a side bar key for a pending passive skill places nothing.
    EXPECT_FALSE(Ctrl(5359).IsWindowVisible());
    EXPECT_FALSE(Ctrl(5360).IsWindowVisible());
    EXPECT_EQ(Cell(0).GetIconData(), 100u);
    EXPECT_EQ(Cell(1).GetIconData(), 200u);
    PostCmd(825, 3);
    kit.RunFrames(1);
    const HotkeyInfo* pEntry = GetDlgMain().FindQuickEntryBySlot(2);
    EXPECT_TRUE(!pEntry || pEntry->idObject == 0);
}

TEST_F(SkillTreeTest, AnFKeyOverASkillBindsTheSkillUnderTheCursor) {
    Tree({{1, 1101, 1, 0, 0}});
    CMagic* pMagic = testkit::GiveHeroMagic(1101, 0);
    ASSERT_NE(pMagic, nullptr);
    Open();
    kit.MoveToCtrl(Normal(), 1767);
    kit.RunFrames(1);
    ASSERT_TRUE(Tabs().IsCursorOverSkill());
    EXPECT_EQ(Tabs().GetHoveredSkillType(), 1101u);
    kit.Shell().Clock().Advance(1000);
    platform::ui::NoteKey(0x72, true);
    kit.Shell().Dlg().PostMessage(WM_KEYDOWN, 0x72, 0);
    kit.Shell().Pump();
    platform::ui::NoteKey(0x72, false);
    EXPECT_EQ(kit.Shell().Dlg().m_nQuickSlotKind, 29);
    EXPECT_EQ(kit.Shell().Dlg().m_nQuickSlotId, 1101u);
}

TEST_F(SkillTreeTest, ALearntSkillGlowsOnceOnTheShownTree) {
    Tree({{1, 1101, 1, 0, 0}, {2, 1101, 2, 0, 0}});
    testkit::GiveHeroMagic(1101, 0);
    Open();
    PostCmd(3963, 1101);
    PostCmd(4031, 33);
    kit.RunFrames(1);
    EXPECT_TRUE(Cell(0).TestFgEffect("magictree_learn") || Cell(0).TestBgEffect("magictree_learn"));
    EXPECT_EQ(Normal().GetLearnedMark(), 0u);
    // A mark for a skill not on the tree is dropped when the page hides.
    PostCmd(3963, 4242);
    kit.RunFrames(1);
    GetDlgRoleFrame().ShowWindow(SW_HIDE);
    kit.RunFrames(1);
    EXPECT_EQ(Normal().GetLearnedMark(), 0u);
}

}  // namespace

// The main panel's own window: the experience bar under the mouse, the window
// region it sets when shown, the quick bars' tips and the skill page a drop
// on the skill bar opens, where an entry sits on the skill bar and where a
// mine magic may be placed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/Magic.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapInfo.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/ui/main/MainPanelFixture.h"
#include "tests/support/SampleMap.h"
#include "ui/character/DlgRoleFrame.h"

namespace {

class MainPanelWindowTest : public testkit::MainPanelFixture {
protected:
    MainPanelWindowTest()
        : MainPanelFixture("300395\tthe XP cell\n340176\ta skill cell\n340177\tan item cell\n340105\tmasked\n"
                           "340106\ttoo close\n340107\ttoo far\n") {}
    // A point of the panel in screen pixels.
    POINT PanelPoint(int x, int y) {
        RECT rc;
        Panel().GetWindowRect(&rc);
        return POINT{rc.left + x, rc.top + y};
    }
};

TEST_F(MainPanelWindowTest, CrossingTheExperienceBarTellsTheMainWindowOnceEachWay) {
    const RECT& rcHot = Panel().m_rcExpBar;
    ASSERT_GT(rcHot.right, rcHot.left);
    const int nMidX = (rcHot.left + rcHot.right) / 2;
    Commands();
    // Over the panel beside the bar, then along the bar, then off it again.
    const POINT ptBeside = PanelPoint(rcHot.left - 3, rcHot.top + 2);
    kit.MoveGui(ptBeside.x, ptBeside.y);
    for (int dx : {0, 10, 20, 30}) {
        const POINT pt = PanelPoint(nMidX + dx, rcHot.top + 2);
        kit.MoveGui(pt.x, pt.y);
    }
    kit.MoveGui(ptBeside.x, ptBeside.y);
    kit.MoveGui(ptBeside.x, ptBeside.y + 1);
    EXPECT_EQ(CommandsWithData(), (std::vector<std::pair<DWORD, DWORD>>{{14, 7}, {12, 0}}));
    // A press on the bar, and one below it within its 10 extra pixels.
    for (int y : {rcHot.top + 2, rcHot.bottom - 4}) {
        const POINT pt = PanelPoint(nMidX, y);
        kit.ClickGui(pt.x, pt.y);
        const std::vector<DWORD> commands = Commands();
        EXPECT_EQ(std::count(commands.begin(), commands.end(), 115u), 1) << y;
    }
    // Below the hot rectangle: no click on the bar.
    const POINT ptBelow = PanelPoint(nMidX, rcHot.bottom + 1);
    kit.ClickGui(ptBelow.x, ptBelow.y);
    const std::vector<DWORD> commands = Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 115u), 0);
}

TEST_F(MainPanelWindowTest, TheRegionIsThePanelWithThePkModeAndBattlePowerButtons) {
    Panel().ShowWindow(SW_HIDE);
    Panel().ShowWindow(SW_SHOW);
    RECT rcPanel, rcPk, rcPower;
    Panel().GetWindowRect(&rcPanel);
    Panel().m_btnPkMode.GetWindowRect(&rcPk);
    Panel().m_btnBattlePower.GetWindowRect(&rcPower);
    auto rel = [&](const RECT& rc) {
        return RECT{rc.left - rcPanel.left, rc.top - rcPanel.top, rc.right - rcPanel.left, rc.bottom - rcPanel.top};
    };
    const std::vector<RECT>& region = Panel().GetWindowRgn();
    ASSERT_EQ(region.size(), 3u);
    const RECT expected[] = {RECT{0, 0, rcPanel.right - rcPanel.left, rcPanel.bottom - rcPanel.top}, rel(rcPk),
                             rel(rcPower)};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(region[i].left, expected[i].left) << i;
        EXPECT_EQ(region[i].top, expected[i].top) << i;
        EXPECT_EQ(region[i].right, expected[i].right) << i;
        EXPECT_EQ(region[i].bottom, expected[i].bottom) << i;
    }
}

TEST_F(MainPanelWindowTest, TheQuickBarTipsByCell) {
    CKvGrid& skills = Panel().m_gridQuick;
    const struct {
        int nValue;
        const char* pszTip;
    } cases[] = {{8, "the XP cell"}, {0, "a skill cell"}, {7, "a skill cell"}, {9, ""}, {-1, ""}};
    for (const auto& c : cases) {
        Panel().SetQuickBarTip2(c.nValue);
        EXPECT_EQ(skills.GetTipText(), c.pszTip) << c.nValue;
        EXPECT_EQ(Panel().IsQuickBarTip2Shown() != FALSE, *c.pszTip != '\0') << c.nValue;
    }
    // With no tip shown, an outside value leaves whatever the grid shows.
    skills.SetTipShow("the grid's own");
    Panel().SetQuickBarTip2(9);
    EXPECT_EQ(skills.GetTipText(), "the grid's own");
    // The grids post their hovered cell; the main window hands it on.
    PostCmd(907, 3);
    PostCmd(922, 2);
    kit.Pump();
    EXPECT_EQ(skills.GetTipText(), "a skill cell");
    EXPECT_EQ(Panel().m_gridQuick2.GetTipText(), "an item cell");
    PostCmd(922, 4);
    kit.Pump();
    EXPECT_EQ(Panel().m_gridQuick2.GetTipText(), "");
}

// A drop on an empty skill cell opens the character window on its skill
// page while the bar's tip shows, and leaves a shown skill page open.
TEST_F(MainPanelWindowTest, ADropOnTheSkillBarOpensTheSkillPageWhileItsTipShows) {
    CDlgRoleFrame& frame = GetDlgRoleFrame();
    const struct {
        int nTipCell;  // -1: no tip
        int nShownPage;  // -1: the window hidden
        bool bSkillPage;
    } cases[] = {{3, -1, true}, {-1, -1, false}, {3, CDlgRoleFrame::PAGE_SKILL, true},
                 {3, CDlgRoleFrame::PAGE_EQUIP, true}, {-1, CDlgRoleFrame::PAGE_EQUIP, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tip " << c.nTipCell << " page " << c.nShownPage);
        frame.ShowWindow(SW_HIDE);
        kit.Pump();
        if (c.nShownPage >= 0) {
            Panel().OnBtnSkill();
            if (c.nShownPage != CDlgRoleFrame::PAGE_SKILL) {
                RECT rc{};
                frame.m_chkEquip.GetWindowRect(&rc);
                kit.ClickAsApplication((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
                kit.Pump();
            }
            ASSERT_TRUE(frame.IsWindowVisible());
            ASSERT_EQ(frame.GetPage(), c.nShownPage);
        }
        Panel().SetQuickBarTip2(c.nTipCell);
        PostCmd(908, 0);
        kit.Pump();
        EXPECT_EQ(frame.IsSkillPageShown() != FALSE, c.bSkillPage);
    }
    Panel().SetQuickBarTip2(-1);
    frame.ShowWindow(SW_HIDE);
}

TEST_F(MainPanelWindowTest, WhereAnEntrySitsForTheGuide) {
    HotkeyInfo normal;
    normal.nSlot = 3;
    normal.idObject = 1102;
    HotkeyInfo xp;
    xp.nSlot = 8;
    xp.idObject = 1103;
    Panel().m_vecQuickSlot = {normal, xp};
    const struct {
        DWORD id;
        BOOL bLast;
        BOOL bFound;
        int nOther, nSlot;
    } cases[] = {{1102, FALSE, TRUE, 0, 3}, {1102, TRUE, TRUE, 1, -1}, {1103, TRUE, TRUE, 0, 8},
                 {1103, FALSE, TRUE, 1, -1}, {4711, FALSE, FALSE, 0, -1}};
    for (const auto& c : cases) {
        int nOther = -1, nSlot = -1;
        EXPECT_EQ(Panel().FindQuickEntry(&nOther, &nSlot, c.id, c.bLast), c.bFound) << c.id << " " << c.bLast;
        EXPECT_EQ(nOther, c.nOther) << c.id << " " << c.bLast;
        EXPECT_EQ(nSlot, c.nSlot) << c.id << " " << c.bLast;
    }
    Panel().m_vecQuickSlot.clear();
}

class MinePlacementTest : public MainPanelWindowTest {
protected:
    MinePlacementTest() {
        for (const auto& file : testkit::SampleMapFiles()) kit.Folder().Write(file.first, file.second);
        kit.Folder().Write("data/roledata/18.tsv", "Kind\tRadius\tFile0\tFile1\tFile2\n7\t4\tmine_a\tmine_b\tmine_c\n");
        platform::data::ReloadDataLibraries();
        ClearMapInfoCache();
        EXPECT_TRUE(GetGameMap()->Create(testkit::kSampleMapDoc));
        g_objHero.SetLayer(GetGameMap()->GetInteractiveLayer());
        g_objHero.CRole::SetCellPos(6, 6);
        // The mine magic on key 4 of the quick bar: cast distance 3.
        MagicTypeRecord info{};
        info.idMagicType = 5300;
        info.dwSort = 253;
        info.dwDistance = 3;
        g_objHero.InsertMagic(new CMagic(info), 0);
        HotkeyInfo entry;
        entry.nSlot = 3;
        entry.nType = 2;
        entry.idObject = 5300;
        entry.nKey = 4;
        Panel().m_vecQuickSlot = {entry};
        Panel().SetMineMark(TRUE, 4);
    }
    ~MinePlacementTest() override {
        Panel().SetMineMark(FALSE, 0);
        Panel().m_vecQuickSlot.clear();
        g_objHero.m_vecPlacedMagic.clear();
        g_objHero.ClearMagic();
        g_objHero.SetLayer(nullptr);
        ClearMapInfoCache();
    }
};

TEST_F(MinePlacementTest, TheCellMustBeFreeInRangeAndApartFromThePlacedMines) {
    const OBJID idMap = GetGameMap()->GetDocID();
    // A mine of radius 4 placed at (6, 9).
    g_objHero.m_vecPlacedMagic = {CHero::CPlacedMagic{7, 6, 9, idMap}};
    const struct {
        const char* pszName;
        POINT ptCell;
        BOOL bPlaceable;
        DWORD idRefusal;
    } cases[] = {
        {"at the cast distance on the hero's row", {9, 6}, TRUE, 0},
        {"one cell further", {10, 6}, FALSE, 340107},
        {"the river's masked bed", {18, 6}, FALSE, 340105},
        {"on the placed mine", {6, 9}, FALSE, 340106},
        {"twice the distance equals the radius", {6, 7}, FALSE, 340106},
        {"just out of the radius", {3, 6}, TRUE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        ClearChat();
        EXPECT_EQ(Panel().CanPlaceMine(c.ptCell, TRUE), c.bPlaceable);
        if (c.idRefusal) {
            EXPECT_EQ(RedLines(c.idRefusal), 1u);
        }
        // The silent form, as the mark asks each frame, adds no line.
        ClearChat();
        EXPECT_EQ(Panel().CanPlaceMine(c.ptCell, FALSE), c.bPlaceable);
        EXPECT_TRUE(testkit::ChatLines().empty());
    }
    // A placed mine of another map is no neighbour.
    g_objHero.m_vecPlacedMagic = {CHero::CPlacedMagic{7, 6, 7, idMap + 1}};
    EXPECT_TRUE(Panel().CanPlaceMine(POINT{6, 6}, FALSE));
    // Without the magic on the bar the silent form leaves the placement.
    Panel().m_vecQuickSlot.clear();
    kit.Dlg().SetOperateMode(49);
    EXPECT_FALSE(Panel().CanPlaceMine(POINT{7, 6}, FALSE));
    EXPECT_EQ(kit.Dlg().GetOperateMode(), 1000);
    EXPECT_FALSE(Panel().m_bMineMark);
}

}  // namespace

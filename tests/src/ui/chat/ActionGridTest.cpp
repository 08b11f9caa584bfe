// The emote selector's action grid in the sample client: ten actions in four
// columns, the cell under the cursor, and a click that plays the action
// after the kind's command, or is refused by the hero's state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "role/CommandInfo.h"
#include "tests/support/ChatKit.h"
#include "ui/main/DlgEmoteSelect.h"

namespace {

using testkit::ChatRoad;

CDlgActionGrid& Grid() { return GetDlgEmoteSelect().m_dlgActionGrid; }

// The selector opens on its emotes; the grid is on the action tab.
void OpenGrid(ChatRoad& road) {
    GetDlgEmoteSelect().ShowWindow(SW_SHOW);
    road.Kit().ClickCtrl(GetDlgEmoteSelect(), CDlgEmoteSelect::IDC_TAB_ACTIONS);
    road.Frames(1);
}

// The screen point at the centre of a 1-based cell.
POINT CellCentre(int nCell) {
    RECT rc{0, 0, 0, 0};
    Grid().GetWindowRect(&rc);
    const int nIndex = nCell - 1;
    return POINT{rc.left + 8 + (nIndex % 4) * 44 + 22, rc.top + 8 + (nIndex / 4) * 44 + 22};
}

TEST(ActionGrid, TenActionsInFourColumnsMakeThreeRows) {
    ChatRoad road;
    OpenGrid(road);
    EXPECT_EQ(Grid().GetRows(), 3);
    const struct {
        POINT pt;
        int nCell;
    } cases[] = {{{9, 9}, 1}, {{8, 30}, -1}, {{60, 9}, 2}, {{180, 100}, 12}, {{184, 100}, -1}, {{30, 140}, -1}};
    for (const auto& c : cases) EXPECT_EQ(Grid().CellAt(c.pt), c.nCell) << c.pt.x << "," << c.pt.y;
    GetDlgEmoteSelect().ShowWindow(SW_HIDE);
}

TEST(ActionGrid, AClickPlaysTheActionAfterItsKindsCommand) {
    ChatRoad road;
    g_objHero.SetStatus(0, 0, 0, 0);
    OpenGrid(road);
    struct Case {
        int nCell;
        int nAction;  // 0: nothing played
        DWORD dwCmd;  // 0: none
    };
    const Case cases[] = {{1, 60, 0}, {3, 62, 802}, {4, 63, 801}, {6, 65, 810}, {11, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCell);
        // A pick ends in its operate mode with the selector closed: open it again.
        road.Kit().Shell().Dlg().SetOperateMode(0);
        if (!GetDlgEmoteSelect().IsWindowVisible()) OpenGrid(road);
        g_objHero.PlayAction(0, nullptr);
        road.Take();
        const POINT pt = CellCentre(c.nCell);
        road.Kit().Shell().MoveAsApplication(pt.x, pt.y);
        road.Kit().Shell().ClickAsApplication(pt.x, pt.y);
        EXPECT_EQ(g_objHero.GetCommand().nData, c.nAction);
        const std::vector<DWORD> ids = road.TakeCommandIds();
        for (DWORD dwCmd : {802u, 801u, 810u, 803u, 804u})
            EXPECT_EQ(testkit::CountOf(ids, dwCmd), dwCmd == c.dwCmd ? 1 : 0) << dwCmd;
        road.Frames(1);
        EXPECT_EQ(GetDlgEmoteSelect().IsWindowVisible() == FALSE, c.dwCmd != 0) << "a pick closes the selector";
    }
    GetDlgEmoteSelect().ShowWindow(SW_HIDE);
}

TEST(ActionGrid, TheHerosStatesRefuseTheAction) {
    ChatRoad road;
    OpenGrid(road);
    struct Case {
        DWORD adwStatus[4];
        DWORD dwText;
    };
    const Case cases[] = {{{0, 0, 0, 0x40000000}, 161772}, {{0x80000000, 0, 0, 0}, 290217}, {{0, 0x00000100, 0, 0}, 300327}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dwText);
        g_objHero.SetStatus(c.adwStatus[0], c.adwStatus[1], c.adwStatus[2], c.adwStatus[3]);
        g_objHero.PlayAction(0, nullptr);
        road.Take();
        const POINT pt = CellCentre(1);
        road.Kit().Shell().ClickAsApplication(pt.x, pt.y);
        g_objHero.SetStatus(0, 0, 0, 0);
        EXPECT_EQ(g_objHero.GetCommand().nData, 0);
        EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 1197), (std::vector<DWORD>{c.dwText}));
    }
    // Status bit 120 says so in the chat.
    g_objHero.SetStatus(0, 0, 0, 0x01000000);
    const POINT pt = CellCentre(1);
    road.Kit().Shell().ClickAsApplication(pt.x, pt.y);
    g_objHero.SetStatus(0, 0, 0, 0);
    EXPECT_EQ(testkit::LastChatLine(), "You cannot act now.");
    GetDlgEmoteSelect().ShowWindow(SW_HIDE);
}

TEST(ActionGrid, AStateRefusesWithItsOwnTextOfTheKind) {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "220137\tnot while fallen: the kiss\n220143\tnot during the embrace\n";
    ChatRoad road(setup);
    OpenGrid(road);
    // Status bit 65 and the kiss of cell 6 (kind 4): the kind's text of base 220135.
    g_objHero.SetStatus(0, 0, 0x2, 0);
    g_objHero.PlayAction(0, nullptr);
    road.Take();
    POINT pt = CellCentre(6);
    road.Kit().Shell().ClickAsApplication(pt.x, pt.y);
    g_objHero.SetStatus(0, 0, 0, 0);
    EXPECT_NE(g_objHero.GetCommand().nData, 65) << "the kiss is not played";
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 1197), (std::vector<DWORD>{220137}));

    // A pair action of kind 5 holding the hero refuses any action with its kind's text.
    CPairActionManager* pPair = GetPairActionManager();
    *pPair->GetPairBlock() = CPairActionManager::CPairBlock{testkit::GalleryKit::HERO_ID, 1000500, 3, 1, 5};
    pt = CellCentre(3);
    road.Kit().Shell().ClickAsApplication(pt.x, pt.y);
    pPair->Reset();
    EXPECT_NE(g_objHero.GetCommand().nData, 62);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 1197), (std::vector<DWORD>{220143}));
    GetDlgEmoteSelect().ShowWindow(SW_HIDE);
}

}  // namespace

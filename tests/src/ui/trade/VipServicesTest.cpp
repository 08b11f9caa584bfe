// The VIP services window as the VIP level window's button opens it
// (command 519): each service hands the hero to its NPC and posts that NPC's
// command, the level and map tests refuse with their texts, and the quick
// lottery's tests in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgVip.h"
#include "ui/trade/DlgVipLevel.h"

namespace vipservicestest {

using testkit::RelationRoad;

// The sample's service NPCs: number n is role 2000100 + n.
constexpr OBJID kNpcBase = 2000100;

// Fixture for the services window and the level window: tests open them by command, press buttons,
// and read the posted commands, the hero's NPC and the refusal texts.
class VipServicesTest : public ::testing::Test {
protected:
    VipServicesTest() { m_dwStones = g_objHero.GetMagicStone(); }
    ~VipServicesTest() override {
        GetDlgVip().ShowWindow(SW_HIDE);
        GetDlgVipLevel().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        g_objHero.SetVipLevel(0);
        g_objHero.SetInteractRoleId(0);
        g_objHero.ClearPackages();
        SetStones(m_dwStones);
        // SetFlag takes the 64-bit flag as its low and high halves, so the saved value is split
        // again.
        if (CGameMap* pMap = GetGameMap()) pMap->SetFlag(static_cast<DWORD>(m_u64Flag), static_cast<DWORD>(m_u64Flag >> 32));
    }
    static void SetStones(DWORD dwStones) {
        g_objHero.AddEMoney(dwStones - g_objHero.GetMagicStone());
    }
    void Open(DWORD dwLevel) {
        g_objHero.SetVipLevel(dwLevel);
        // Hidden first, so that a window still open from the previous case can't pass the
        // visibility check. The command's 1 asks for the services; 0 opens the level window.
        GetDlgVip().ShowWindow(SW_HIDE);
        road.Post(519, 1);
        ASSERT_TRUE(GetDlgVip().IsWindowVisible());
        road.Take();
    }
    // The button pressed: the commands the window posted to the main window.
    std::vector<DWORD> Press(int nButton) {
        road.Click(GetDlgVip(), nButton);
        return road.TakeCommandIds();
    }
    // Looks anywhere in the list, because a press may post more than the command in question.
    static bool Has(const std::vector<DWORD>& cmds, DWORD dwCmd) {
        return std::find(cmds.begin(), cmds.end(), dwCmd) != cmds.end();
    }
    void BarRemoteServices(bool bBar) {
        CGameMap* pMap = GetGameMap();
        ASSERT_NE(pMap, nullptr);
        // Saved before it is overwritten, for the destructor to put back. Call this once a test: a
        // second call would save the changed flag.
        m_u64Flag = pMap->GetFlag();
        pMap->SetFlag(bBar ? 0x100000 : 0, 0);
    }
    RelationRoad road;
    DWORD m_dwStones = 0;
    unsigned long long m_u64Flag = 0;
};

TEST_F(VipServicesTest, EachServiceHandsTheHeroToItsNpcAndPostsItsCommand) {
    const struct {
        int nButton;
        int nNpc;
        DWORD dwCmd;
    } kCases[] = {
        {2400, 1, 1104}, {2401, 4, 1113}, {2402, 5, 1113}, {2403, 7, 1113}, {2404, 2, 1226},
        {2405, 8, 1415}, {2406, 6, 1113}, {2407, 3, 1113}, {2412, 3, 1110}, {2415, 6, 1110},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nButton);
        // Opened anew each turn because the service hides the window; level 5 is high enough for
        // every row.
        Open(5);
        const std::vector<DWORD> cmds = Press(c.nButton);
        EXPECT_TRUE(Has(cmds, c.dwCmd));
        // NPC 4 is role 2000104. Some rows share an NPC and differ only in the command, as 2407
        // and 2412 do with NPC 3, so both are checked.
        EXPECT_EQ(g_objHero.GetInteractRoleId(), kNpcBase + c.nNpc);
        EXPECT_FALSE(GetDlgVip().IsWindowVisible()) << "it hands over and hides";
    }
}

TEST_F(VipServicesTest, LevelsBelowAServiceRefuseWithItsText) {
    // The advanced creature depot: level 4 gets a message box, 5 its NPC.
    Open(4);
    // The same button posts 424 with a box at level 4, and 428 with role 2000110 at level 5.
    EXPECT_TRUE(Has(Press(2409), 424));
    EXPECT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), GameText(160366));
    EXPECT_TRUE(GetDlgVip().IsWindowVisible());
    testkit::CloseBox();
    Open(5);
    EXPECT_TRUE(Has(Press(2409), 428));
    EXPECT_EQ(g_objHero.GetInteractRoleId(), kNpcBase + 10);

    const struct {
        int nButton;
        DWORD dwLevel, idText;
    } kLow[] = {{2408, 3, 129271}, {2410, 3, 129271}, {2413, 4, 127232}};
    for (const auto& c : kLow) {
        SCOPED_TRACE(c.nButton);
        Open(c.dwLevel);
        // The press at level 5 above left an NPC set, so it is cleared to show that a refusal sets
        // none.
        g_objHero.SetInteractRoleId(0);
        Press(c.nButton);
        // These three refuse with a text line, not with a message box like the depot's.
        EXPECT_EQ(goodskit::LastLine(), GameText(c.idText));
        EXPECT_EQ(g_objHero.GetInteractRoleId(), 0u);
        EXPECT_TRUE(GetDlgVip().IsWindowVisible());
    }
}

TEST_F(VipServicesTest, AMapThatBarsRemoteServicesStopsOnlyTheButtonsThatTestIt) {
    BarRemoteServices(true);
    Open(5);
    // The barred button posts 1197 with its box in place of its usual 1104, and the window stays
    // open.
    EXPECT_TRUE(Has(Press(2400), 1197));
    EXPECT_EQ(testkit::BoxMessage(), GameText(129357));
    EXPECT_TRUE(GetDlgVip().IsWindowVisible());
    testkit::CloseBox();
    const struct {
        int nButton;
        DWORD dwCmd;
    } kFree[] = {{2404, 1226}, {2405, 1415}, {2408, 28}, {2410, 1193}};
    for (const auto& c : kFree) {
        SCOPED_TRACE(c.nButton);
        Open(5);
        EXPECT_TRUE(Has(Press(c.nButton), c.dwCmd));
        // Empties panel slot 2, so that what one button opened isn't still there on the next turn.
        GetDlgMain().ClosePanel(2);
    }
}

TEST_F(VipServicesTest, TheQuickLotteryTestsLevelDrawsBagAndStonesInThatOrder) {
    Open(2);
    // One stone below the limit, with an empty bag, so the text can only be about stones.
    SetStones(27);
    EXPECT_FALSE(Has(Press(2418), 720));
    EXPECT_EQ(testkit::BoxMessage(), GameText(161628)) << "27 stones";
    testkit::CloseBox();
    // A full main package comes first.
    for (int i = 0; i < CHero::GetPackageCapacity(0); ++i) {
        CItem* pItem = new CItem(9500 + i, 1090101);
        pItem->Create(9500 + i, 1090101);
        testkit::PutInPackage(pItem);
    }
    // Enough stones now, so the full bag is the only reason left to refuse.
    SetStones(28);
    EXPECT_FALSE(Has(Press(2418), 720));
    EXPECT_EQ(testkit::BoxMessage(), GameText(161627));
    testkit::CloseBox();
    g_objHero.ClearPackages();
    EXPECT_TRUE(Has(Press(2418), 720)) << "28 stones pass";
    EXPECT_FALSE(GetDlgVip().IsWindowVisible());
}

TEST_F(VipServicesTest, TheVipLevelWindowShowsTheLevelsTextAndLeadsToTheServices) {
    g_objHero.SetVipLevel(3);
    road.Post(519, 0);
    CDlgVipLevel& level = GetDlgVipLevel();
    ASSERT_TRUE(level.IsWindowVisible());
    // Both windows use panel slot 2: kind 177 is the level window and 137 the services, which take
    // its place after the click.
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 177);
    EXPECT_EQ(level.m_staTitle.GetWindowTextString(), GameText(128202));
    road.Click(level, CDlgVipLevel::IDC_OK);
    EXPECT_TRUE(GetDlgVip().IsWindowVisible());
    EXPECT_FALSE(level.IsWindowVisible()) << "the services close the level window's slot";
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 137);
}

}  // namespace vipservicestest

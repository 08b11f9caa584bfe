// The VIP function bar: what each button posts, the rows of four that grow
// upwards from the marker and fold back, the page dialog, the blinking
// experience-ball button and the item-mall button's alert look.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "platform/gui/DiZarMgr.h"
#include "tests/support/GalleryKit.h"
#include "ui/trade/DlgVipBar.h"
#include "ui/trade/DlgVipBarPage.h"

namespace vipbartest {

constexpr int kMarker = 2337;
constexpr int kShop = 5629, kVip = 5308, kMulti = 5307, kExpIncome = 5306, kExpBall = 3489;
constexpr uint16_t kMsgAction = 1010;

class VipBarTest : public ::testing::Test {
protected:
    explicit VipBarTest(std::string texts = "") : m_kit(Setup(std::move(texts))) {}
    void SetUp() override {
        m_nOldAction = g_objHero.m_Info.nAction;
        m_nOldPk = g_nPkMode;
        ASSERT_TRUE(Bar().IsWindowVisible());
    }
    void TearDown() override {
        g_objHero.m_Info.nAction = m_nOldAction;
        g_nPkMode = m_nOldPk;
    }
    static testkit::GalleryKitSetup Setup(std::string texts) {
        testkit::GalleryKitSetup setup;
        setup.strTexts = std::move(texts);
        return setup;
    }
    CDlgVipBar& Bar() { return GetDlgVipBar(); }
    CJxCtrl& Ctrl(int nId) { return *Bar().GetCtrl(nId); }
    bool Shown(int nId) { return Ctrl(nId).IsWindowVisible(); }
    POINT Pos(int nId) { return Ctrl(nId).GetPos(); }
    std::vector<int> ShownList() {
        std::vector<int> out;
        for (int nId : {kShop, kVip, kMulti, kExpIncome, kExpBall})
            if (Shown(nId)) out.push_back(nId);
        return out;
    }
    // The hero's current action set to the role-data value of an item.
    // (The hero's own frame moves it on, so each tick puts it back.)
    void HeroInState(int nItem) {
        m_nFightItem = nItem;
        g_objHero.m_Info.nAction = g_objHero.GetRoleData(nItem);
    }
    void HeroIdle() {
        m_nFightItem = 0;
        g_objHero.m_Info.nAction = g_objHero.GetRoleData(8);
    }
    // Half-second frames, so that the alert timer ticks once each.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            if (m_nFightItem) HeroInState(m_nFightItem);
            m_kit.Shell().RunFrames(1, 500);
        }
    }
    int m_nFightItem = 0;

    testkit::GalleryKit m_kit;
    int m_nOldAction = 0;
    int m_nOldPk = 0;
};

TEST_F(VipBarTest, EachButtonPostsItsCommand) {
    m_kit.Command(1414, 1);  // a VIP level shows the VIP button
    m_kit.Command(895);      // and a second row takes the fifth button
    ASSERT_EQ(ShownList().size(), 5u);
    const struct {
        int nCtrl;
        DWORD dwCmd, dwData;
    } rows[] = {{1615, 892, 0}, {5305, 893, 0}, {kExpIncome, 894, 0}, {kMulti, 745, 0},
                {kVip, 897, 0},  {kExpBall, 827, 0}, {kShop, 1101, 1}};
    testkit::NewCommands commands(m_kit);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nCtrl);
        commands();
        m_kit.ClickCtrl(Bar(), row.nCtrl);
        const auto got = commands();
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.front(), std::make_pair(row.dwCmd, row.dwData));
    }
}

TEST_F(VipBarTest, RowsOfFourGrowUpwardsFromTheMarkerAndFoldBack) {
    const POINT marker = Pos(kMarker);
    // Four list buttons (no VIP level yet): one row at the marker, no page dialog.
    EXPECT_EQ(ShownList(), (std::vector<int>{kShop, kMulti, kExpIncome, kExpBall}));
    EXPECT_FALSE(GetDlgVipBarPage().IsWindowVisible());

    m_kit.Command(1414, 2);
    EXPECT_EQ(ShownList(), (std::vector<int>{kShop, kVip, kMulti, kExpIncome}));
    ASSERT_TRUE(GetDlgVipBarPage().IsWindowVisible());
    EXPECT_TRUE(GetDlgVipBarPage().GetCtrl(1477)->IsWindowVisible());
    EXPECT_FALSE(GetDlgVipBarPage().GetCtrl(1478)->IsWindowVisible());

    // The page dialog's up button: the fifth goes to a second row above.
    m_kit.ClickCtrl(GetDlgVipBarPage(), 1477);
    m_kit.RunFrames(1);
    EXPECT_EQ(Bar().GetRowsShown(), 2);
    ASSERT_TRUE(Shown(kExpBall));
    EXPECT_EQ(Pos(kExpBall).x, marker.x);
    EXPECT_EQ(Pos(kExpBall).y, marker.y - (4 + 36));
    EXPECT_EQ(Pos(kShop).y, marker.y);
    // The row above answers clicks: it lies in the bar's shape.
    testkit::NewCommands commands(m_kit);
    commands();
    m_kit.ClickCtrl(Bar(), kExpBall);
    EXPECT_FALSE(commands().empty());

    // A second press folds back to one row.
    m_kit.Command(895);
    EXPECT_EQ(Bar().GetRowsShown(), 1);
    EXPECT_FALSE(Shown(kExpBall));

    // Two rows, then the VIP button goes: four left, and the next press folds.
    m_kit.Command(895);
    m_kit.Command(1414, 0);
    EXPECT_EQ(ShownList().size(), 4u);
    EXPECT_FALSE(GetDlgVipBarPage().IsWindowVisible());
    m_kit.Command(895);
    EXPECT_EQ(Bar().GetRowsShown(), 1);

    // The page dialog's down button command hides the bar.
    m_kit.Command(896);
    EXPECT_FALSE(Bar().IsWindowVisible());
}

class VipBarWideTest : public VipBarTest {
protected:
    VipBarWideTest() : VipBarTest("290376\t40\n290375\t5\n") {}
};

TEST_F(VipBarWideTest, ColumnsFollowTheWidthAndTheGapOfTheDataSet) {
    const POINT marker = Pos(kMarker);
    const int lefts[] = {Pos(kShop).x, Pos(kMulti).x, Pos(kExpIncome).x, Pos(kExpBall).x};
    EXPECT_EQ(lefts[0], marker.x);
    EXPECT_EQ(lefts[1], marker.x + 40);
    EXPECT_EQ(lefts[2], marker.x + 85);
    EXPECT_EQ(lefts[3], marker.x + 130);
    RECT rc{};
    Ctrl(kShop).GetClientRect(&rc);
    EXPECT_EQ(rc.right - rc.left, 40);
}

TEST_F(VipBarTest, TheExperienceBallBlinksForThirtySecondsOrUntilClicked) {
    auto& ball = dynamic_cast<CKvFlashButton&>(Ctrl(kExpBall));
    m_kit.RunFrames(2);
    EXPECT_TRUE(ball.IsPressedOnce());  // at rest before the family task asks

    m_kit.Command(3965);
    EXPECT_TRUE(Bar().IsBlinking());
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        m_kit.Shell().RunFrames(1, 500);
        frames.push_back(ball.GetCurFrame());
    }
    EXPECT_NE(frames[0], frames[1]);
    m_kit.Shell().RunFrames(60, 500);
    EXPECT_FALSE(Bar().IsBlinking());
    m_kit.RunFrames(1);
    EXPECT_TRUE(ball.IsPressedOnce());

    m_kit.Command(3965);
    m_kit.RunFrames(1);
    ASSERT_TRUE(Bar().IsBlinking());
    m_kit.ClickCtrl(Bar(), kExpBall);
    EXPECT_FALSE(Bar().IsBlinking());
}

TEST_F(VipBarTest, CombatTurnsTheShopButtonIntoTheAlertLookUntilTheFightIsOver) {
    auto& shop = dynamic_cast<CJxButton&>(Ctrl(kShop));
    CDiZarMgr* pMgr = Bar().GetGuiMgr();
    ASSERT_NE(pMgr, nullptr);
    EXPECT_STREQ(shop.GetBackGroundAni(), "Vip");

    HeroInState(119);
    g_nPkMode = 1;
    m_kit.Sent();
    m_kit.Command(3806, 1);
    EXPECT_FALSE(Bar().IsShopLook());
    EXPECT_STREQ(shop.GetBackGroundAni(), "PK_ReturnBtn");
    EXPECT_EQ(shop.GetTipText(), "In combat: click to go back to the item mall");
    EXPECT_TRUE(pMgr->TestGuiState(4));
    EXPECT_EQ(Bar().GetAlertKind(), 0);
    // The hero in PK mode 1 asks for mode 3.
    const auto sent = m_kit.Sent(kMsgAction);
    ASSERT_EQ(sent.size(), 1u);
    uint16_t usAction = 0;
    ASSERT_GE(sent[0].size(), 26u);
    std::memcpy(&usAction, sent[0].data() + 24, 2);
    EXPECT_EQ(usAction, 9556);

    // Still fighting: the timer keeps the look; a click does nothing.
    Ticks(3);
    EXPECT_EQ(Bar().GetAlertIdle(), 0);
    testkit::NewCommands commands(m_kit);
    commands();
    m_kit.ClickCtrl(Bar(), kShop);
    EXPECT_TRUE(commands().empty());
    EXPECT_FALSE(Bar().IsShopLook());

    // The fight ends: at idle 2 or 3 a click still does nothing.
    HeroIdle();
    Ticks(2);
    EXPECT_FALSE(Bar().IsAlertActive());
    EXPECT_EQ(Bar().GetAlertIdle(), 2);
    m_kit.ClickCtrl(Bar(), kShop);
    EXPECT_FALSE(Bar().IsShopLook());
    Ticks(1);
    EXPECT_EQ(Bar().GetAlertIdle(), 3);
    m_kit.ClickCtrl(Bar(), kShop);
    EXPECT_FALSE(Bar().IsShopLook());

    // From idle 4 the look lasts the data set's 10 seconds, then the shop is back.
    Ticks(1 + 18);
    EXPECT_FALSE(Bar().IsShopLook());
    Ticks(3);
    EXPECT_TRUE(Bar().IsShopLook());
    EXPECT_STREQ(shop.GetBackGroundAni(), "Vip");
    EXPECT_FALSE(pMgr->TestGuiState(4));
    commands();
    m_kit.ClickCtrl(Bar(), kShop);
    const auto got = commands();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), std::make_pair(DWORD{1101}, DWORD{1}));
}

TEST_F(VipBarTest, AStartedAlertIsKeptAndAClickAfterIdleFourEndsIt) {
    auto& shop = dynamic_cast<CJxButton&>(Ctrl(kShop));
    HeroInState(97);
    m_kit.Command(3806, 0);
    EXPECT_EQ(Bar().GetAlertKind(), 1);
    ASSERT_FALSE(Bar().IsShopLook());
    // Again during the alert: the kind is looked at again, the look stays.
    HeroInState(202);
    m_kit.Command(3806, 0);
    EXPECT_EQ(Bar().GetAlertKind(), 0);
    EXPECT_STREQ(shop.GetBackGroundAni(), "PK_ReturnBtn");

    HeroIdle();
    Ticks(4);
    ASSERT_EQ(Bar().GetAlertIdle(), 4);
    m_kit.ClickCtrl(Bar(), kShop);
    EXPECT_TRUE(Bar().IsShopLook());
    EXPECT_FALSE(Bar().GetGuiMgr()->TestGuiState(4));
}

}  // namespace vipbartest

// Rows of the last dispatcher posted to the sample client: a castle
// building's upgrade, a placement taken back, the eco-time target's command,
// the confirm box's text as string action 174, an item type's named box, the
// creature window's list page and the way back to the login screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/ItemTypeData.h"
#include "login/DlgLogin.h"
#include "messages/MsgAction.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "shell/ClientState.h"
#include "social/CastleManager.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationKit.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgEcoTimeBuy.h"

namespace {

testkit::GalleryKitSetup NamedBoxTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "127318\tYou got %s.\n";
    return setup;
}

class LastDispatcherCommandsTest : public ::testing::Test {
protected:
    LastDispatcherCommandsTest() : kit(NamedBoxTexts()) {}
        ~LastDispatcherCommandsTest() override {
        testkit::CloseBox();
        GetCastleManager()->Reset();
        GetCastleManager()->SetTargetId(0);
        GetKeyedDataMgr()->SetVipActive(FALSE);
    }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
};

TEST_F(LastDispatcherCommandsTest, AnUnknownBuildingOrPlacementIsLeftAlone) {
    CCastleManager& castle = *GetCastleManager();
    const int nFlags = castle.GetEffectFlags();
    const int nPlacements = castle.GetPlacementAmount();
    kit.Sent();
    kit.ClearCommands();
    Post(586, 4000000099u);
    EXPECT_EQ(castle.GetEffectFlags(), nFlags) << "no such building: no upgrade request";
    EXPECT_TRUE(kit.Sent(1032).empty());
    EXPECT_FALSE(kit.GotCommand(1197));
    Post(589, 9999);
    EXPECT_EQ(castle.GetPlacementAmount(), nPlacements);
}

TEST_F(LastDispatcherCommandsTest, TheEcoTimeWindowGoesOffOnlyForTargetTwo) {
    CDlgEcoTimeBuy& eco = GetDlgEcoTimeBuy();
    for (const auto& c : {std::pair<OBJID, bool>{7, true}, std::pair<OBJID, bool>{2, false}}) {
        SCOPED_TRACE(c.first);
        eco.EnableWindow(TRUE);
        GetCastleManager()->SetTargetId(c.first);
        Post(590);
        EXPECT_EQ(eco.IsWindowEnabled() != FALSE, c.second);
    }
    eco.EnableWindow(FALSE);
}

TEST_F(LastDispatcherCommandsTest, TheBooksClaimGoesOutOnceAgreedUnlessTheHerosStateRefusesIt) {
    const struct {
        int nState;
        size_t nSent;
        DWORD idRefusal;  // 0: none
    } kCases[] = {{0, 1, 0}, {1, 0, 170107}, {2, 0, 170108}};
    const int nState = g_objHero.m_bSpecialState;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nState);
        g_objHero.m_bSpecialState = c.nState;
        kit.Sent();
        kit.ClearCommands();
        Post(594);
        size_t nClaims = 0;
        for (const std::string& strSent : kit.Sent(CMsgAction::MSG_TYPE))
            if (strSent.size() >= 26 && testkit::Word(strSent, 24) == 9843) ++nClaims;
        EXPECT_EQ(nClaims, c.nSent);
        EXPECT_EQ(kit.GotCommand(1197, c.idRefusal), c.idRefusal != 0);
    }
    g_objHero.m_bSpecialState = nState;
}

TEST_F(LastDispatcherCommandsTest, TheConfirmBoxsTextGoesOutAsStringAction174) {
    GetDlgConfirm().SetMessage("Brook");
    kit.Sent();
    Post(596, 31);
    const std::vector<std::string> sent = kit.Sent(CMsgStringAction::MSG_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Word(sent[0], 8), 174);
    EXPECT_EQ(testkit::Dword(sent[0], 4), 31u);
    ASSERT_GE(sent[0].size(), 12u + 5u);
    EXPECT_EQ(static_cast<unsigned char>(sent[0][11]), 5u);
    EXPECT_EQ(sent[0].substr(12, 5), "Brook");
}

TEST_F(LastDispatcherCommandsTest, AnItemTypesNameOpensItsTypedBoxAndAnUnknownTypeNone) {
    testkit::CloseBox();
    Post(597, 4294967295u);
    EXPECT_FALSE(testkit::BoxShown());
    ItemTypeInfo info{};
    info.SetName("Lotus");
    GetItemTypeData()->SetItemType(3990001, info);
    Post(597, 3990001);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::Box().GetConfirmType(), 444);
    EXPECT_EQ(testkit::BoxMessage(), "You got Lotus.");
}

TEST_F(LastDispatcherCommandsTest, TheCreatureWindowOpensOnItsListPage) {
    CDlgBestionMain& bestion = GetDlgBestionMain();
    bestion.ShowWindow(SW_HIDE);
    Post(650);
    ASSERT_TRUE(bestion.IsWindowVisible()) << "opened through the panel's creature button";
    EXPECT_EQ(bestion.GetView(), CDlgBestionMain::VIEW_LIST);
    // Shown on another view: back to the list's first page.
    kit.ClickCtrl(bestion, CDlgBestionMain::IDC_DETAIL);
    kit.RunFrames(1);
    ASSERT_EQ(bestion.GetView(), CDlgBestionMain::VIEW_DETAIL);
    Post(650);
    EXPECT_TRUE(bestion.IsWindowVisible());
    EXPECT_EQ(bestion.GetView(), CDlgBestionMain::VIEW_LIST);
    EXPECT_EQ(bestion.GetPage(), 0);
    bestion.ShowWindow(SW_HIDE);
}

TEST_F(LastDispatcherCommandsTest, AnAlternateCharacterClientGoesBackToTheLoginScreenReadyToTryAgain) {
    CDlgLogin& login = GetDlgLogin();
    login.ShowWindow(SW_HIDE);
    login.SetAttemptUnderWay(TRUE);
    login.SetLastAttempt(1);
    GetKeyedDataMgr()->SetVipActive(TRUE);
    const int nStatus = g_nStatus;
    kit.RunFrames(1);
    const DWORD dwNow = timeGetTime();
    Post(734);
    EXPECT_TRUE(login.IsWindowVisible());
    EXPECT_FALSE(login.IsAttemptUnderWay());
    EXPECT_GE(login.GetLastAttempt(), dwNow);
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    login.ShowWindow(SW_HIDE);
    g_nStatus = nStatus;
}

}  // namespace

// The one-step commands between 100 and 199 posted to the sample client as
// its windows post them: stacks split, items sold, the equipment view mode,
// the main bar's buttons let up, the leader's orders, the proposal and the
// tutor queries that open no window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "gui/KvButton.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "role/Player.h"
#include "ui/trade/DlgTrade.h"
#include "tests/support/ConfirmBox.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/RelationDialogs.h"

namespace {

// The id must fit into 16 bits, because the split command carries it in the low half of its data.
constexpr DWORD kStack = 7101;

// The hero and the chat lines are global, so the constructor empties the packages, the lines and
// the sent packets. The destructor puts the mode and the guild rank back, which the tests of the
// modes and the leader change.
class OneStepCommandsTest : public ::testing::Test {
protected:
    OneStepCommandsTest() {
        g_objHero.ClearPackages();
        g_objChatMsgManager.ClearLines(1);
        kit.Sent();
    }
    ~OneStepCommandsTest() override {
        g_objHero.ClearPackages();
        kit.Shell().Dlg().SetOperateMode(0);
        // The hero may have no guild manager, so the pointer is tested before the rank is reset.
        if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->SetRank(0);
    }
    // The item message's id (at 4, or the data at 8) and action of each 1009 sent.
    std::vector<std::pair<DWORD, int>> ItemRequests(int nIdAt = 4) {
        std::vector<std::pair<DWORD, int>> out;
        // Sent takes the packets it returns, so each call lists only the requests made since the
        // last one.
        for (const std::string& p : kit.Sent(1009)) {
            testkit::PacketReader r(p);
            r.Seek(static_cast<size_t>(nIdAt));
            const DWORD idItem = r.U32();
            // Seek counts from the start of the packet, so the action is read at 14 whether the id
            // was read at 4 or at 8.
            r.Seek(14);
            out.emplace_back(idItem, r.U16());
        }
        return out;
    }
    // The lambda is called on the spot, so the text is already in the setup when the kit is built,
    // before the constructor's body runs.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "160255\tpick the member\n";
        return setup;
    }()};
};

// With 5 in the stack, 4 can be split off, while 5, 6 and 0 send nothing.
TEST_F(OneStepCommandsTest, AStackSplitsOnlyForLessThanItHolds) {
    CItem* pStack = testkit::PutInPackage(kStack, 1000030);
    pStack->SetAmount(5);
    const struct {
        int nAmount;
        bool bSent;
    } kCases[] = {{5, false}, {6, false}, {0, false}, {4, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nAmount);
        // The amount goes into the high 16 bits and the item's id into the low ones: 4 of item
        // 7101 is 4 * 65536 + 7101 = 269245.
        kit.Command(136, static_cast<DWORD>(c.nAmount) << 16 | kStack);
        const auto sent = ItemRequests();
        if (!c.bSent) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        // A split is action 7, with the id of the stack at byte 4.
        EXPECT_EQ(sent[0], std::make_pair(kStack, 7));
    }
}

TEST_F(OneStepCommandsTest, AnItemOfTheHeroIsSoldAndAMissingOneIsNot) {
    testkit::PutInPackage(kStack, 1000030);
    // The next id belongs to no item of the hero, so the command must end without a request.
    kit.Command(110, kStack + 1);
    EXPECT_TRUE(ItemRequests().empty());
    kit.Command(110, kStack);
    // In a sale the item's id stands at byte 8, hence the argument, and the action is 2. Byte 4 is
    // left for the shop.
    EXPECT_EQ(ItemRequests(8), (std::vector<std::pair<DWORD, int>>{{kStack, 2}})) << "no shop open: shop id 0";
}

// The first 109 enters mode 18 and closes both views, the second returns to mode 0. The creature
// window is opened again in between to show that only entering the mode closes it.
TEST_F(OneStepCommandsTest, TheEquipmentViewModeTogglesAndPutsTheViewsAway) {
    CMyShellDlg& dlg = kit.Shell().Dlg();
    CDlgBestionMain& creatures = GetDlgBestionMain();
    GetDlgViewEquip().ShowWindow(SW_SHOW);
    creatures.SetSource(1);
    creatures.ShowWindow(SW_SHOW);
    kit.Command(109);
    EXPECT_EQ(dlg.GetOperateMode(), 18);
    EXPECT_FALSE(GetDlgViewEquip().IsWindowVisible());
    EXPECT_FALSE(creatures.IsWindowVisible());
    creatures.ShowWindow(SW_SHOW);
    kit.Command(109);
    EXPECT_EQ(dlg.GetOperateMode(), 0);
    EXPECT_TRUE(creatures.IsWindowVisible()) << "leaving the mode hides nothing";
    creatures.ShowWindow(SW_HIDE);
    // The creature window is global, so the source set above is put back as well.
    creatures.SetSource(0);
}

// The data of 191 is the id of the closed window. Several windows may share a button, as 117 and
// 123 do with 1012 and 200 and 737 with 1027.
TEST_F(OneStepCommandsTest, TheClosedWindowsButtonIsLetUpAndOtherIdsLeaveTheBar) {
    const struct {
        DWORD dwWindow;
        int nButton;  // 0: every button stays down
    } kCases[] = {{117, 1012}, {123, 1012}, {192, 1005}, {193, 1007}, {195, 1009}, {196, 1024}, {197, 1026},
                  {198, 1010}, {199, 1011}, {200, 1027}, {737, 1027}, {201, 1008}, {829, 1022}, {194, 0}, {5, 0}};
    const int kButtons[] = {1005, 1007, 1008, 1009, 1010, 1011, 1012, 1022, 1024, 1026, 1027};
    CDlgMain& panel = GetDlgMain();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwWindow);
        // All buttons are pressed again for each row, so that exactly one may be up after the
        // command. In the rows with 0 no id matches and all of them must stay down.
        for (int nId : kButtons) panel.GetMainButton(nId)->SetChecked(TRUE);
        kit.Command(191, c.dwWindow);
        for (int nId : kButtons) EXPECT_EQ(panel.GetMainButton(nId)->GetCheckValue() != 0, nId != c.nButton) << nId;
    }
    for (int nId : kButtons) panel.GetMainButton(nId)->SetChecked(FALSE);
}

// The same orders are given with rank 990 and then with 1000. At 990 they leave no mode, packet or
// chat line behind; at 1000, 162 enters mode 22 with a hint in the chat and 166 sends its packet.
TEST_F(OneStepCommandsTest, OnlyTheLeaderGivesTheLeadersOrders) {
    CMyShellDlg& dlg = kit.Shell().Dlg();
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    ASSERT_NE(pSyn, nullptr);
    pSyn->SetRank(990);
    kit.Command(162);
    kit.Command(166, 42);
    EXPECT_EQ(dlg.GetOperateMode(), 0);
    EXPECT_TRUE(kit.Sent(1107).empty());
    EXPECT_TRUE(testkit::ChatLines().empty());

    pSyn->SetRank(1000);
    kit.Command(162);
    EXPECT_EQ(dlg.GetOperateMode(), 22);
    // The last line is read next, and back() on an empty list is undefined, so the test must stop
    // here if nothing was written.
    ASSERT_FALSE(testkit::ChatLines().empty());
    EXPECT_EQ(testkit::ChatLines().back().strText, "pick the member");
    kit.Command(166, 0);
    EXPECT_TRUE(kit.Sent(1107).empty()) << "nothing for 0";
    kit.Command(166, 42);
    EXPECT_EQ(kit.Sent(1107).size(), 1u);
}

// The same id is tried before and after the player is added, so the player's presence is the only
// difference between no packet and one.
TEST_F(OneStepCommandsTest, TheProposalGoesToAPlayerInViewOnly) {
    kit.Command(100, 1000555);
    EXPECT_TRUE(kit.Sent(1022).empty());
    kit.AddPlayer(1000555, "Ysolde");
    kit.Command(100, 1000555);
    const auto sent = kit.Sent(1022);
    ASSERT_EQ(sent.size(), 1u);
}

// Each switch is first set to the opposite of what its command should leave, so a command that did
// nothing would fail.
TEST_F(OneStepCommandsTest, SmallSwitchesOfTheMainWindow) {
    CMyShellDlg& dlg = kit.Shell().Dlg();
    kit.Command(114, 1);
    EXPECT_TRUE(dlg.m_bShowItemName);
    kit.Command(114, 0);
    EXPECT_FALSE(dlg.m_bShowItemName);

    GetDlgTutorBoardMine().SetOwnNotice(1);
    kit.Command(143);
    EXPECT_EQ(GetDlgTutorBoardMine().GetOwnNotice(), 0);

    g_objHero.m_bTutorQuerySilent = 0;
    kit.Command(148);
    EXPECT_EQ(g_objHero.m_bTutorQuerySilent, 1) << "the answer opens no window";
    // The hero outlives the test, so the flag must not stay set for later ones.
    g_objHero.m_bTutorQuerySilent = 0;

    GetDlgViewEquip().SetBoxChecked(TRUE);
    kit.Command(186);
    EXPECT_EQ(GetDlgViewEquip().GetCtrl(CDlgViewEquip::IDC_CREATURES)->GetCheckValue(), 0);
}

}  // namespace

namespace {

// An item offered to the trade by its command (310).
class TradeItemCommandTest : public ::testing::Test {
protected:
    // The trade is set up by hand as if it had been accepted: partner, open flag and window. The
    // partner starts at level 69, one short of the 70 that the creature asks for.
    TradeItemCommandTest() {
        g_objHero.ClearPackages();
        m_pPartner = kit.AddPlayer(kPartner, "Tamsin");
        m_pPartner->SetLevel(69);
        g_objHero.GetTrade().idPartner = kPartner;
        g_objHero.GetTrade().bOpen = TRUE;
        GetDlgTrade().ShowWindow(SW_SHOW);
    }
    ~TradeItemCommandTest() override {
        // The offer holds bare item pointers, so it is emptied before the packages that the items
        // lie in.
        g_objHero.GetTrade().vecOwnItem.clear();
        g_objHero.GetTrade().idPartner = 0;
        g_objHero.GetTrade().bOpen = FALSE;
        GetDlgTrade().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        g_objHero.ClearPackages();
    }
    // A creature of so many stars in the creature package.
    void StarCreature(DWORD dwStars) {
        CItem* pItem = new CItem(kCreature, 10700001);
        pItem->SetName("Rufus");
        CItemBestionAttr attr;
        // The stars are stored in thousands: 20 stars become 20000, and the message shows 20
        // again.
        attr.dwF5 = dwStars * 1000;
        pItem->SetBestionAttr(attr);
        testkit::PutInPackage(pItem, 1);
    }
    static constexpr OBJID kPartner = 1000611;
    static constexpr DWORD kCreature = 7601;
    CPlayer* m_pPartner = nullptr;
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "160514\ta %u-star creature needs a partner of level 70\n";
        return setup;
    }()};
};

TEST_F(TradeItemCommandTest, AFullOfferTakesNothingAndAStarCreatureNeedsAGrownPartner) {
    StarCreature(20);
    std::vector<CItem*>& offer = g_objHero.GetTrade().vecOwnItem;
    // Only the number of entries matters here, so the 48 places are filled with null pointers.
    offer.assign(48, nullptr);
    ASSERT_TRUE(GetDlgTrade().IsWindowVisible());
    kit.Command(310, kCreature);
    // The partner is still at level 69, so the missing box also shows that a full offer is turned
    // down before the level is looked at.
    EXPECT_FALSE(testkit::BoxShown()) << "48 items: nothing more";
    offer.clear();

    kit.Command(310, kCreature);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "a 20-star creature needs a partner of level 70");
    // The refusal must leave the offer as it was, not just show the message.
    EXPECT_TRUE(offer.empty());

    testkit::CloseBox();
    // Level 70 itself is enough. Only the missing box is checked, not what is then put into the
    // offer.
    m_pPartner->SetLevel(70);
    kit.Command(310, kCreature);
    EXPECT_FALSE(testkit::BoxShown());
}

}  // namespace

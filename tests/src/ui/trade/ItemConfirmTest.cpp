// The item confirm (command 1087 in its two modes): the item put into the
// slot, the money its paid mode needs, the item action it sends and its
// refusals; and the tip with Confirm and Close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgItemConfirm.h"
#include "ui/trade/DlgTipConfirmClose.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;

constexpr DWORD kItemId = 8300001;

// Each test starts with one item in the package that may be confirmed. The dialog is shared, so
// TearDown resets it and closes the bag that opened with it.
class ItemConfirmTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        g_objHero.ClearPackages();
        CItem* pItem = testkit::PutInPackage(kItemId, 1050001);
        // The slot accepts an item with 1 here; with 0 it is refused, as a later test shows.
        pItem->m_ucProperty = 1;
        g_objHero.m_server.dwStarValue = 4321;
    }
    void TearDown() override {
        Confirm().Reset();
        GetDlgItemBag().ShowWindow(SW_HIDE);
    }
    CDlgItemConfirm& Confirm() { return GetDlgItemConfirm(); }
    // Opens the dialog in a mode and puts the item in as the player drops it.
    void OpenWithItem(DWORD dwMode, DWORD idItem = kItemId) {
        // The item id is set directly in place of a drag from the bag, and the click on control
        // 1480 then puts it into the slot. The commands are cleared between the two, so what a
        // test finds afterwards was posted by that click.
        m_kit.Command(1087, dwMode);
        ASSERT_TRUE(Confirm().IsWindowVisible());
        Confirm().SetItemId(idItem);
        m_kit.ClearCommands();
        m_kit.ClickCtrl(Confirm(), 1480);
    }
    // Control 1480 has to be a CKvImage, since the result of the cast is used directly.
    bool SlotShows() { return dynamic_cast<CKvImage*>(Confirm().GetCtrl(1480))->HasIcon() != FALSE; }

    testkit::GalleryKit m_kit;
};

// The mode is taken only when the dialog opens. The second command comes while it is shown and
// changes nothing; after control 1258 has closed it, the same command brings up mode 1, whose hint
// is empty because it costs nothing.
TEST_F(ItemConfirmTest, TheCommandOpensItWithTheBagAndTheModesHint) {
    m_kit.Command(1087, 0);
    EXPECT_TRUE(Confirm().IsWindowVisible());
    EXPECT_TRUE(GetDlgItemBag().IsWindowVisible());
    EXPECT_EQ(Confirm().GetMode(), 0);
    EXPECT_EQ(Confirm().GetCtrl(1708)->GetWindowTextString(), "Confirming costs 100 gold.");
    EXPECT_TRUE(Confirm().GetCtrl(1929)->TestFgEffect("interface018"));
    m_kit.Command(1087, 1);
    EXPECT_EQ(Confirm().GetMode(), 0) << "a shown dialog is left as it is";
    m_kit.ClickCtrl(Confirm(), 1258);
    EXPECT_FALSE(Confirm().GetCtrl(1929)->TestFgEffect("interface018"));
    m_kit.Command(1087, 1);
    EXPECT_EQ(Confirm().GetCtrl(1708)->GetWindowTextString(), "");
}

TEST_F(ItemConfirmTest, OkSendsTheItemActionUnlessThePaidModeLacksMoney) {
    // Mode 0 costs 100 gold, so 99 is refused and 100 is just enough. Mode 1 sends its request
    // even with no gold at all.
    const struct {
        DWORD dwMode;
        DWORD dwMoney;
        bool bSent;
    } kCases[] = {{0, 99, false}, {0, 100, true}, {1, 0, true}};
    for (const auto& c : kCases) {
        // Joins mode and gold into one number for the trace: 99 and 100 stand for mode 0, and 1000
        // for mode 1 without gold.
        SCOPED_TRACE(c.dwMode * 1000 + c.dwMoney);
        testkit::SetHeroGold(c.dwMoney);
        OpenWithItem(c.dwMode);
        ASSERT_TRUE(SlotShows());
        EXPECT_TRUE(m_kit.GotCommand(19, 60)) << "the carried icon goes back";
        // Empties the recorded item messages, so the list read after the click holds only what OK
        // sent.
        m_kit.Sent(kMsgItem);
        m_kit.ClickCtrl(Confirm(), 1114);
        const std::vector<ItemRequest> sent = ItemRequests(m_kit.Sent(kMsgItem));
        if (!c.bSent) {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(m_kit.GotCommand(133, 10024));
            EXPECT_TRUE(Confirm().IsWindowVisible());
            GetDlgConfirm().ShowWindow(SW_HIDE);
            // A refusal leaves the dialog open with its item. It is reset here because a shown
            // dialog ignores the opening command of the next case.
            Confirm().Reset();
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].dwId, kItemId);
        EXPECT_EQ(sent[0].dwValue, c.dwMode);
        EXPECT_EQ(sent[0].usAction, 16);
        EXPECT_FALSE(Confirm().IsWindowVisible());
        EXPECT_EQ(Confirm().GetItemId(), CDlgItemConfirm::NO_ITEM);
    }
}

TEST_F(ItemConfirmTest, TheSlotTakesOnlyAnItemThatMayBeConfirmedAndOnlyOnce) {
    // The item is first made unfit, so the slot stays empty and the dialog forgets the id. Made
    // fit again, the same item goes in. A press with another id then leaves the first item's icon
    // in place.
    g_objHero.FindItem(kItemId, true)->m_ucProperty = 0;
    OpenWithItem(1);
    EXPECT_FALSE(SlotShows());
    EXPECT_TRUE(m_kit.GotCommand(133, 10025));
    EXPECT_EQ(Confirm().GetItemId(), CDlgItemConfirm::NO_ITEM);
    GetDlgConfirm().ShowWindow(SW_HIDE);
    g_objHero.FindItem(kItemId, true)->m_ucProperty = 1;
    Confirm().SetItemId(kItemId);
    m_kit.ClickCtrl(Confirm(), 1480);
    ASSERT_TRUE(SlotShows());
    // The accepted drop has posted command 19 itself, so it must be cleared before the check that
    // the second press posts none.
    m_kit.ClearCommands();
    Confirm().SetItemId(kItemId + 1);
    m_kit.ClickCtrl(Confirm(), 1480);
    EXPECT_FALSE(m_kit.GotCommand(19)) << "a filled slot ignores a second press";
    EXPECT_EQ(dynamic_cast<CKvImage*>(Confirm().GetCtrl(1480))->GetIconData(), kItemId);
}

TEST_F(ItemConfirmTest, AnItemGoneBeforeOkIsToldInTheServersMode) {
    // Mode 1 needs no gold, so the missing item is the only reason left for a refusal. The package
    // is emptied after the slot took the item, which shows that OK looks it up again and does not
    // rely on the earlier check.
    OpenWithItem(1);
    ASSERT_TRUE(SlotShows());
    g_objHero.ClearPackages();
    m_kit.Sent(kMsgItem);
    m_kit.ClickCtrl(Confirm(), 1114);
    EXPECT_TRUE(m_kit.Sent(kMsgItem).empty());
    EXPECT_EQ(LastLine(), "That item is no longer in your bag.");
}

TEST(TipConfirmClose, TheTipIsFilledOnlyWhileShownAndConfirmAsksToJoin) {
    testkit::GalleryKit kit;
    CDlgTipConfirmClose& tip = GetDlgTipConfirmClose();
    tip.SetTip(1, "War tonight", 5);
    EXPECT_EQ(tip.GetKind(), 0) << "hidden: nothing changes";
    tip.ShowWindow(SW_SHOW);
    tip.SetTip(1, "War tonight", 5);
    EXPECT_EQ(tip.GetCtrl(2302)->GetWindowTextString(), "War tonight");
    EXPECT_EQ(tip.GetData(), 5u);
    tip.SetTip(2, "Other", 0);
    EXPECT_EQ(tip.GetCtrl(2302)->GetWindowTextString(), "") << "only kind 1 shows its text";
    // A null text is allowed and shows as an empty one.
    tip.SetTip(1, nullptr, 0);
    EXPECT_EQ(tip.GetCtrl(2302)->GetWindowTextString(), "");
    kit.ClearCommands();
    kit.ClickCtrl(tip, 2234);
    EXPECT_TRUE(kit.GotCommand(578));
    EXPECT_FALSE(tip.IsWindowVisible());
    // The tip has to be shown again before SetTip, because a hidden one ignores it. With kind 2
    // the Confirm button then posts no 578.
    tip.ShowWindow(SW_SHOW);
    tip.SetTip(2, "x", 0);
    kit.ClearCommands();
    kit.ClickCtrl(tip, 2234);
    EXPECT_FALSE(kit.GotCommand(578));
    tip.ShowWindow(SW_SHOW);
    kit.ClickCtrl(tip, 1180);
    EXPECT_FALSE(tip.IsWindowVisible());
}

}  // namespace

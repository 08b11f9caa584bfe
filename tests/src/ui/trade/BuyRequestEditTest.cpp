// The hero's own purchase request: the fee a change needs by currency, the
// value box bounded by the kind's maximum and three decimals, the change and
// the withdrawal with its question and its money limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/trade/DlgBuyRequestEdit.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;

// Sample kind 501 (look 2101): attribute 1 (row 0, whole, maximum 100) and
// attribute 9 (row 8, hundredths, maximum 5.00).

class BuyRequestEditTest : public ::testing::Test {
protected:
    // The hero and the chat lines are global and outlive a test, so the purse, the request list
    // and chat channel 1 start empty here. A test then sets just the money it needs.
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        g_objHero.ClearPurchaseRequests();
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
    }
    // Puts the globals back so that neither money, a request nor an open question box reaches the
    // next test. The last frame lets the closing take effect.
    void TearDown() override {
        Dlg().ShowWindow(SW_HIDE);
        g_objHero.ClearPurchaseRequests();
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        testkit::CloseBox();
        m_kit.RunFrames(1);
    }
    CDlgBuyRequestEdit& Dlg() { return GetDlgBuyRequestEdit(); }
    std::string Text(int nCtrl) { return Dlg().GetCtrl(nCtrl)->GetWindowTextString(); }
    // The hero's one request, opened from the list window.
    void Open(DWORD idAttribute, DWORD dwValue, DWORD dwPayment, DWORD dwPrice) {
        // AddPurchaseRequest adds to the hero's list, so the old request goes first. The tables
        // call this in a loop.
        g_objHero.ClearPurchaseRequests();
        // The value is in thousandths of the unit shown: 40000 stands in the box as "40" and 2500
        // of attribute 9 as "2.500".
        g_objHero.AddPurchaseRequest({7001, 501, idAttribute, dwValue, dwPayment, dwPrice});
        // Hidden first, so that the visibility check below proves that command 302 opened the
        // window and not an earlier round.
        Dlg().ShowWindow(SW_HIDE);
        m_kit.Command(302, 0);
        ASSERT_TRUE(Dlg().IsWindowVisible());
        // The result is dropped on purpose: this takes out what the opening has sent, so that a
        // later Sent(action) sees just the packets of the step under test.
        m_kit.Sent();
    }
    // Collects the values of the data-array packets with this action. The action byte is at offset
    // 4, the count of values right after it, and the 32-bit values start at offset 8. Packets of
    // another action are skipped. An empty result means that nothing of this action went out.
    std::vector<std::vector<uint32_t>> Sent(uint8_t ucAction) {
        std::vector<std::vector<uint32_t>> out;
        for (const std::string& packet : SentSoon(m_kit, kMsgDataArray)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            if (r.U8() != ucAction) continue;
            const unsigned n = r.U8();
            r.Seek(8);
            std::vector<uint32_t> values;
            for (unsigned i = 0; i < n; ++i) values.push_back(r.U32());
            out.push_back(values);
        }
        return out;
    }
    // The box already holds the request's value after opening, so it is emptied before the keys go
    // in. TypeInto is used for the text itself because the tests below check what the box refuses
    // while typing.
    void TypeValue(const std::string& strText) {
        Dlg().GetCtrl(CDlgBuyRequestEdit::VALUE_EDIT)->SetWindowTextA("");
        m_kit.TypeInto(Dlg(), CDlgBuyRequestEdit::VALUE_EDIT, strText);
    }

    testkit::GalleryKit m_kit;
};

// One percent of 5,000,000 is 50,000, which is under the money floor, so the fee is 80,000; one
// percent of 10,000,000 is 100,000 and stands. Stones round down: 150 gives 1 and 250 gives 2.
TEST_F(BuyRequestEditTest, AChangeNeedsOnePercentOfThePriceWithAFloorByCurrency) {
    const struct {
        DWORD dwPayment, dwPrice, dwFee;
        const char* pszLine;
    } kCases[] = {
        {0, 5000000, 80000, "A change needs at least 80000 money."},
        {0, 10000000, 100000, "A change needs at least 100000 money."},
        {1, 150, 1, "A change needs at least 1 magic stones."},
        {1, 250, 2, "A change needs at least 2 magic stones."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwPrice);
        Open(1, 40000, c.dwPayment, c.dwPrice);
        EXPECT_EQ(Dlg().GetFee(), c.dwFee);
        EXPECT_EQ(Text(CDlgBuyRequestEdit::FEE), c.pszLine);
        EXPECT_EQ(Text(CDlgBuyRequestEdit::VALUE_EDIT), "40");
    }
}

// The first press comes with an empty purse and the old value, and the answer is about the value:
// that check runs before the one for money. 79,999 is one short of the fee and 80,000 is just
// enough.
TEST_F(BuyRequestEditTest, TheChangeIsRefusedWithoutTheFeeOrANewValueAndThenSent) {
    Open(1, 40000, 0, 5000000);
    m_kit.ClickCtrl(Dlg(), CDlgBuyRequestEdit::BTN_CHANGE);
    m_kit.RunFrames(2);
    EXPECT_EQ(testkit::BoxMessage(), "The value has not changed.");
    testkit::CloseBox();
    TypeValue("55");
    testkit::SetHeroGold(79999);
    m_kit.ClickCtrl(Dlg(), CDlgBuyRequestEdit::BTN_CHANGE);
    m_kit.RunFrames(2);
    EXPECT_EQ(testkit::BoxMessage(), "You do not have the money this change needs.");
    EXPECT_TRUE(Dlg().IsWindowVisible());
    testkit::CloseBox();
    testkit::SetHeroGold(80000);
    m_kit.ClickCtrl(Dlg(), CDlgBuyRequestEdit::BTN_CHANGE);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    const std::vector<std::vector<uint32_t>> sent = Sent(102);
    ASSERT_EQ(sent.size(), 1u);
    // The third value packs kind and attribute as kind * 100 + attribute, here 50101. The new
    // value 55 travels in thousandths.
    EXPECT_EQ(sent[0], (std::vector<uint32_t>{7001, 1, 501 * 100 + 1, 55000}));
}

TEST_F(BuyRequestEditTest, TheValueBoxKeepsToTheMaximumAndThreeDecimals) {
    Open(1, 40000, 0, 5000000);
    TypeValue("150");
    // A value over the maximum is cut when a frame runs, not at the key press, so the frame must
    // come before the text is read.
    m_kit.RunFrames(1);
    EXPECT_EQ(Text(CDlgBuyRequestEdit::VALUE_EDIT), "100");

    Open(9, 2500, 0, 5000000);
    EXPECT_EQ(Text(CDlgBuyRequestEdit::VALUE_EDIT), "2.500");
    // Read without a frame, because these keys are refused as they arrive: "1.2" is taken, the
    // second point dropped, then 3 and 4 complete three decimals and 5, 6 and 7 are dropped.
    TypeValue("1.2.34567");
    EXPECT_EQ(Text(CDlgBuyRequestEdit::VALUE_EDIT), "1.234") << "a second point and a fourth decimal refused";
    TypeValue("7");
    m_kit.RunFrames(1);
    EXPECT_EQ(Text(CDlgBuyRequestEdit::VALUE_EDIT), "5.000") << "the kind's maximum";
}

TEST_F(BuyRequestEditTest, AWithdrawalAsksAndKeepsTheHerosMoneyBelowTheLimit) {
    Open(1, 40000, 0, 5000000);
    // The price comes back on a withdrawal: 3,995,000,000 + 5,000,000 is exactly 4,000,000,000,
    // and reaching the limit is already refused. The unsigned suffix matters, as these sums do not
    // fit a signed 32-bit number.
    testkit::SetHeroGold(4000000000u - 5000000u);
    m_kit.ClickCtrl(Dlg(), CDlgBuyRequestEdit::BTN_WITHDRAW);
    m_kit.RunFrames(1);
    EXPECT_EQ(testkit::BoxMessage(), "Withdraw this purchase request?");
    m_kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    m_kit.RunFrames(1);
    EXPECT_EQ(LastLine(), "Withdrawing this request would take your money past 4,000,000,000.");
    EXPECT_TRUE(Sent(103).empty());
    EXPECT_FALSE(Dlg().IsWindowVisible());

    Open(1, 40000, 0, 5000000);
    // One less in the purse gives 3,999,999,999 after the refund, which passes.
    testkit::SetHeroGold(4000000000u - 5000001u);
    // Sends the withdrawal command directly, so this half needs no answer to the question box.
    m_kit.Command(CDlgBuyRequestEdit::CMD_WITHDRAW, 1);
    const std::vector<std::vector<uint32_t>> sent = Sent(103);
    ASSERT_EQ(sent.size(), 1u);
    // A withdrawal names the request and the packed kind and attribute, but carries no value.
    EXPECT_EQ(sent[0], (std::vector<uint32_t>{7001, 1, 501 * 100 + 1}));
}

}  // namespace

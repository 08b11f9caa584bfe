// The purchase request detail: the suggestion by how close the requested
// value is to the kind's maximum, the fee and purse checks of a typed price,
// the caps of both currencies, and the request sent as a data-array message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "role/GameUI.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/trade/DlgBuyRequestInfo.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;

// Row 0 of the sample kinds: look 2101, grade 2 (factor 150), lowest money
// 100,000 and lowest stones 10; attribute row 0 (id 1) has a maximum of 100.

class BuyRequestInfoTest : public ::testing::Test {
protected:
    // The purchase flag is set before command 1251 opens the window, and the packets of the
    // opening are taken out so that Requests() starts from nothing. The purse is empty until a
    // test fills it.
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        GetGameUI()->SetPurchaseFlag(1);
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        m_kit.Command(1251);
        ASSERT_TRUE(Dlg().IsWindowVisible());
        m_kit.Sent();
    }
    // The purchase flag, the purse and the question box are shared with other tests, so they go
    // back to their idle state here.
    void TearDown() override {
        Dlg().ShowWindow(SW_HIDE);
        GetGameUI()->SetPurchaseFlag(0);
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        testkit::CloseBox();
        m_kit.RunFrames(1);
    }
    CDlgBuyRequestInfo& Dlg() { return GetDlgBuyRequestInfo(0); }
    std::string Text(int nCtrl) { return Dlg().GetCtrl(nCtrl)->GetWindowTextString(); }
    // Empties the box before typing, as the new keys would otherwise join the text that is already
    // there.
    void Type(int nBox, const std::string& strText) {
        Dlg().GetCtrl(nBox)->SetWindowTextA("");
        m_kit.TypeInto(Dlg(), nBox, strText);
    }
    // The requests sent: the six values of action 96.
    std::vector<std::vector<uint32_t>> Requests() {
        std::vector<std::vector<uint32_t>> out;
        for (const std::string& packet : SentSoon(m_kit, kMsgDataArray)) {
            // The action byte is at offset 4, the count follows it, and the 32-bit values start at
            // offset 8. Packets of another action are passed over, so an empty result means that
            // no request went out.
            testkit::PacketReader r(packet);
            r.Seek(4);
            if (r.U8() != 96) continue;
            const unsigned n = r.U8();
            r.Seek(8);
            std::vector<uint32_t> values;
            for (unsigned i = 0; i < n; ++i) values.push_back(r.U32());
            out.push_back(values);
        }
        return out;
    }

    testkit::GalleryKit m_kit;
};

// The percent picks a base number of stones, which is then scaled by the grade's factor and the
// attribute's. At 60 percent the base is 300, at 59 and at 50 it is 250, and from 100 on it is
// 500: 500 x 150 / 100 is 750, and with the 120 percent of attribute 5 it is 900. The money
// suggestion is a million for each stone suggested.
TEST_F(BuyRequestInfoTest, TheSuggestionFollowsThePercentOfTheKindsMaximum) {
    EXPECT_EQ(Text(CDlgBuyRequestInfo::KIND_NAME), "Fire Fox");
    const struct {
        int nRow;
        const char* pszValue;
        int nPercent;
        const char* pszStones;
        const char* pszMoney;
    } kCases[] = {
        {0, "60", 60, "450", "450000000"},  // 300 x 150 / 100
        {0, "59", 59, "375", "375000000"},  // 250 x 150 / 100
        {0, "100", 100, "750", "750000000"},
        {0, "140", 140, "750", "750000000"},
        {4, "500", 100, "900", "900000000"},  // the price factor 120 % of attribute 5
        {8, "2.5", 50, "375", "375000000"},   // row 8 in hundredths: 250 of 500
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.pszValue) + " in row " + std::to_string(c.nRow));
        Dlg().Open(c.nRow, c.pszValue);
        // The percent itself is not cut at 100: a value of 140 reports 140, though its suggestion
        // equals that of 100.
        EXPECT_EQ(Dlg().GetPercent(), c.nPercent);
        EXPECT_EQ(Text(CDlgBuyRequestInfo::SUGGESTED_STONES), c.pszStones);
        EXPECT_EQ(Text(CDlgBuyRequestInfo::SUGGESTED_MONEY), c.pszMoney);
    }
    // The attribute that is never asked for gets no suggestion.
    Dlg().Open(14, "10");
    EXPECT_EQ(Text(CDlgBuyRequestInfo::SUGGESTED_STONES), "--");
    EXPECT_EQ(Text(CDlgBuyRequestInfo::SUGGESTED_DAYS), "No estimate");
}

// The purse must hold the fee of 250,000 and five percent more: 250,000 + 12,500 = 262,500. With
// 262,499 the request is refused, with one more it goes out.
TEST_F(BuyRequestInfoTest, AMoneyPriceNeedsItsFeeInThePurseAndTheRequestGoesOut) {
    Dlg().Open(0, "60");
    Type(CDlgBuyRequestInfo::VALUE_EDIT, "60");
    Type(CDlgBuyRequestInfo::MONEY_EDIT, "100000");
    m_kit.RunFrames(1);
    // The commas are put in when a frame runs, so the frame above is needed before the box and the
    // fee are read.
    EXPECT_EQ(Text(CDlgBuyRequestInfo::MONEY_EDIT), "100,000");
    EXPECT_EQ(Text(CDlgBuyRequestInfo::FEE), "250,000") << "the least money fee";
    testkit::SetHeroGold(262499);
    m_kit.ClickCtrl(Dlg(), CDlgBuyRequestInfo::BTN_OK);
    // OK closes the window even when the request is refused. The message box appears some frames
    // later, and the second try has to open the window and fill it again.
    EXPECT_FALSE(Dlg().IsWindowVisible());
    m_kit.RunFrames(2);
    EXPECT_EQ(testkit::BoxMessage(), "You do not have the money this request needs.");
    EXPECT_TRUE(Requests().empty());

    testkit::CloseBox();
    m_kit.Command(1251);
    Dlg().Open(0, "60");
    Type(CDlgBuyRequestInfo::VALUE_EDIT, "60");
    Type(CDlgBuyRequestInfo::MONEY_EDIT, "100000");
    testkit::SetHeroGold(262500);
    m_kit.ClickCtrl(Dlg(), CDlgBuyRequestInfo::BTN_OK);
    const std::vector<std::vector<uint32_t>> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    // The third value is the currency, 0 for money, followed by the typed price; the fee is not
    // part of the message. The last two are the attribute's id and its value in thousandths, so 60
    // is sent as 60000.
    EXPECT_EQ(sent[0], (std::vector<uint32_t>{1, 501, 0, 100000, 1, 60000}));
}

// Stones are capped by the price itself, so 45,001 is one too many. Money is capped with five
// percent on top: 3,809,523,900 + 190,476,195 = 4,000,000,095, just past the limit.
TEST_F(BuyRequestInfoTest, BothCurrenciesHaveTheirCaps) {
    const struct {
        const char* pszName;
        int nBox;
        const char* pszPrice;
        const char* pszLine;
    } kCases[] = {
        {"45,001 stones", CDlgBuyRequestInfo::STONE_EDIT, "45001", "A request may not cost more than 45000 magic stones."},
        {"3,809,523,900 money", CDlgBuyRequestInfo::MONEY_EDIT, "3809523900", "A request may not need more than 4000000000."},
    };
    // Both purses are filled well enough that a lack of money cannot be what refuses these prices;
    // the caps must do it.
    testkit::SetHeroGold(0xFFFFFFFF);
    testkit::SetHeroStones(100000);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        // Opened again in each round, because a refusal closes the window too.
        m_kit.Command(1251);
        Dlg().Open(0, "60");
        Type(CDlgBuyRequestInfo::VALUE_EDIT, "60");
        Type(c.nBox, c.pszPrice);
        m_kit.ClickCtrl(Dlg(), CDlgBuyRequestInfo::BTN_OK);
        // The caps answer with a chat line, unlike the empty purse, which brings up a message box.
        EXPECT_EQ(LastLine(), c.pszLine);
        EXPECT_FALSE(Dlg().IsWindowVisible());
        EXPECT_TRUE(Requests().empty());
    }
    // 45,000 stones pass and are paid in magic stones.
    m_kit.Command(1251);
    Dlg().Open(0, "60");
    Type(CDlgBuyRequestInfo::VALUE_EDIT, "60");
    Type(CDlgBuyRequestInfo::STONE_EDIT, "45000");
    m_kit.ClickCtrl(Dlg(), CDlgBuyRequestInfo::BTN_OK);
    const std::vector<std::vector<uint32_t>> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    // The same message as for money, with 1 as the currency and the price counted in stones.
    EXPECT_EQ(sent[0], (std::vector<uint32_t>{1, 501, 1, 45000, 1, 60000}));
}

TEST_F(BuyRequestInfoTest, TheTicksTakeTheSuggestionAndAClickCannotClearThem) {
    Dlg().Open(0, "60");
    m_kit.ClickCtrl(Dlg(), CDlgBuyRequestInfo::STONE_TICK);
    EXPECT_EQ(Dlg().GetChoice(), CDlgBuyRequestInfo::SUGGESTED_STONE_PRICE);
    // The fee text follows the new choice with the next frame. Five percent of 450 is 22.5, shown
    // as 22.
    m_kit.RunFrames(1);
    EXPECT_EQ(Text(CDlgBuyRequestInfo::FEE), "22") << "5 % of 450 stones";
    // A second click on the chosen tick must leave it set, so that one click cannot end with no
    // price chosen.
    m_kit.ClickCtrl(Dlg(), CDlgBuyRequestInfo::STONE_TICK);
    EXPECT_EQ(Dlg().GetCtrl(CDlgBuyRequestInfo::STONE_TICK)->GetCheckValue(), 1) << "still ticked";
    // The two ticks exclude each other: choosing money is what clears the stone tick.
    m_kit.ClickCtrl(Dlg(), CDlgBuyRequestInfo::MONEY_TICK);
    EXPECT_EQ(Dlg().GetChoice(), CDlgBuyRequestInfo::SUGGESTED_MONEY_PRICE);
    EXPECT_EQ(Dlg().GetCtrl(CDlgBuyRequestInfo::STONE_TICK)->GetCheckValue(), 0);
}

}  // namespace

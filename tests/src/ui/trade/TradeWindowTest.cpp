// The player trade window as the server opens it and the player works it:
// the pages of both sides, the amounts offered, agreeing, the partner's
// offers and the end of the trade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/DialogKit.h"
#include "tests/support/Packet.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgTrade.h"
#include "ui/trade/DlgTradeTip.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;

// These tests play both ends of a player trade: built packets stand for the server, clicks and
// typed text for the player, and the outcome is read from sent packets, the purse, chat lines and
// controls. A trade packet carries a 32-bit value and a 16-bit action, and the action decides what
// the value means, such as the partner's id with 3 or an amount with 8. Many tests begin with
// Open(), which also empties the list of sent trade packets, so a later SentActions() holds only
// what the test caused. The limits tested rest on the purse from SetUp, 5,000 gold and 300 stones.
std::string TradePacket(uint32_t dwData, uint16_t usAction) {
    return testkit::PacketWriter(kMsgTrade).U32(dwData).U16(usAction).U16(0).Build();
}

struct TradeAction {
    uint32_t dwData;
    uint16_t usAction;
};

// Turns raw packets into value and action pairs, in sending order. The reader skips the four bytes
// ahead of the value and moves on with each read, so the value has to be taken before the action.
std::vector<TradeAction> Actions(const std::vector<std::string>& packets) {
    std::vector<TradeAction> out;
    for (const std::string& packet : packets) {
        testkit::PacketReader r(packet);
        r.Seek(4);
        const uint32_t dwData = r.U32();
        out.push_back({dwData, r.U16()});
    }
    return out;
}

class TradeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_kit.AddPlayer(kPartner, "Tamsin");
        testkit::SetHeroGold(5000);
        testkit::SetHeroStones(300);
        // HasLine() searches the whole chat, so lines from before the test have to go first.
        GetChatMsgManager().ClearLines(1);
    }
    // The server opens the trade; the window shows after its queue delay.
    void Open() {
        // The ASSERT below returns from Open() alone; when it fails, the calling test still runs
        // on.
        m_kit.Receive(TradePacket(kPartner, 3));
        m_kit.RunFrames(25);
        ASSERT_TRUE(Trade().IsWindowVisible());
        m_kit.Sent(kMsgTrade);
    }
    CDlgTrade& Trade() { return GetDlgTrade(); }
    std::string Text(int nCtrl) {
        CJxCtrl* pCtrl = Trade().GetCtrl(nCtrl);
        return pCtrl ? pCtrl->GetWindowTextString() : "";
    }
    // Reading takes the packets out, so a second call returns only newer ones; tests that check
    // several fields keep the result.
    std::vector<TradeAction> SentActions() { return Actions(m_kit.Sent(kMsgTrade)); }
    void AddPartnerItems(int nAmount) {
        // The ids count up from 7000000, so the items stay distinct although they share one type.
        // Command 1010 follows once, after the last item, and the page text is read after that.
        for (int i = 0; i < nAmount; ++i) g_objHero.AddOtherTradeItem(new CItem(7000000 + i, 1050001));
        m_kit.Command(1010);
    }
    bool HasLine(const std::string& text) {
        for (const std::string& line : testkit::ChatLineTexts())
            if (line == text) return true;
        return false;
    }

    testkit::GalleryKit m_kit;
};

TEST_F(TradeWindowTest, OpeningShowsTheTradeWindowFirstAndThenTheCreatureWindowAndTheBag) {
    m_kit.Receive(TradePacket(kPartner, 3));

    // Panel and trade marks change while the packet is handled; only the windows wait for the
    // queue.
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 22);
    EXPECT_TRUE(GetDlgBestionMain().IsTradeMarks());
    EXPECT_FALSE(Trade().IsWindowVisible());
    // Queued 100 ms ahead (the queue adds its own 300 ms).
    m_kit.RunFrames(25);
    EXPECT_TRUE(Trade().IsWindowVisible());
    EXPECT_TRUE(GetDlgBestionMain().IsWindowVisible());
    EXPECT_TRUE(GetDlgItemBag().IsWindowVisible());
    EXPECT_EQ(Text(1146), "Tamsin");
    EXPECT_EQ(Text(1457), "Trade");
    // The creature window, shown last, lies beneath the trade window and the
    // bag the offers are dragged from: the whole trade window takes clicks.
    EXPECT_TRUE(testkit::IsStackedAbove(Trade(), GetDlgBestionMain()));
    EXPECT_TRUE(testkit::IsStackedAbove(GetDlgItemBag(), GetDlgBestionMain()));
    // Together with the two checks above this fixes the whole order: trade window, then bag, then
    // creature window.
    EXPECT_TRUE(testkit::IsStackedAbove(Trade(), GetDlgItemBag()));
}

TEST_F(TradeWindowTest, PartnerPagesFollowTheItemCount) {
    Open();
    const struct {
        int nItems;
        int nPageDowns;
        // The page text stays empty with 11 items and starts at 12 with "1/4", where one page down
        // gives "2/4". With 48 items the same click ends on "1/4".
        const char* pszPage;
    } kCases[] = {
        {11, 0, ""}, {12, 0, "1/4"}, {12, 1, "2/4"}, {48, 0, "1/4"}, {48, 1, "1/4"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nItems << " items, " << c.nPageDowns << " page down");
        // Ending and reopening the trade drops the items of the case before; otherwise the second
        // case would hold 11 + 12 = 23. Hiding and showing the window makes it start anew as well.
        g_objHero.GetTrade().End(FALSE);
        g_objHero.GetTrade().Open(kPartner);
        Trade().ShowWindow(SW_HIDE);
        Trade().ShowWindow(SW_SHOW);
        AddPartnerItems(c.nItems);
        for (int i = 0; i < c.nPageDowns; ++i) m_kit.ClickCtrl(Trade(), 2203);
        EXPECT_EQ(Text(2208), c.pszPage);
    }
}

TEST_F(TradeWindowTest, AgreeingWithNothingTypedAgreesAtOnce) {
    Open();
    m_kit.ClickCtrl(Trade(), 1139);
    const std::vector<TradeAction> sent = SentActions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 10);
    // The hero's own agreement carries the hero's id, while the partner's arrives with the
    // partner's id under the same action 10.
    EXPECT_EQ(sent[0].dwData, g_objHero.GetID());
    EXPECT_FALSE(Trade().GetCtrl(1139)->IsWindowEnabled());
}

TEST_F(TradeWindowTest, AgreeingWithAnAmountTypedButNotOfferedShowsTheTipAndSendsNothing) {
    Open();
    m_kit.TypeInto(Trade(), 1094, "1000");
    EXPECT_EQ(Text(1094), "1,000");
    m_kit.ClickCtrl(Trade(), 1139);
    EXPECT_TRUE(GetDlgTradeTip().IsWindowVisible());
    EXPECT_EQ(GetDlgTradeTip().GetCtrl(2302)->GetWindowTextString(), "Tick \"confirm amount\" first to\noffer the amounts you typed.");
    EXPECT_TRUE(SentActions().empty());
    // The tip leaves by itself once its time is up (text 310237).
    m_kit.RunFrames(160);
    EXPECT_FALSE(GetDlgTradeTip().IsWindowVisible());
}

TEST_F(TradeWindowTest, OfferingNothingStillSendsBothOffers) {
    Open();
    m_kit.ClickCtrl(Trade(), 1145);
    const std::vector<TradeAction> sent = SentActions();
    // Zero amounts are sent too, as two packets in a fixed order: action 7, then 13.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].usAction, 7);
    EXPECT_EQ(sent[0].dwData, 0u);
    EXPECT_EQ(sent[1].usAction, 13);
    EXPECT_EQ(sent[1].dwData, 0u);
    EXPECT_EQ(Trade().GetCtrl(1145)->GetCheckValue(), 1);
}

TEST_F(TradeWindowTest, OfferedAmountsAreCheckedInTheirOrder) {
    Open();
    // Each amount is one above its limit: 2,000,000,000 per offer, 5,000 gold, 300 stones. The
    // first also exceeds the purse, so its line proves that the size check comes before the money
    // check.
    const struct {
        const char* pszMoney;
        const char* pszStones;
        const char* pszLine;
    } kCases[] = {
        {"2000000001", "0", "You cannot offer more than 2,000,000,000 at once."},
        {"5001", "0", "You do not have that much money."},
        {"0", "301", "You do not have that many magic stones."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszLine);
        GetChatMsgManager().ClearLines(1);
        Trade().GetCtrl(1094)->SetWindowTextA(c.pszMoney);
        Trade().GetCtrl(1095)->SetWindowTextA(c.pszStones);
        m_kit.ClickCtrl(Trade(), 1145);
        EXPECT_TRUE(HasLine(c.pszLine));
        EXPECT_TRUE(SentActions().empty());
        // A refused offer leaves the box unticked, so the click of the next case is a new offer
        // and not the removal of a tick.
        EXPECT_EQ(Trade().GetCtrl(1145)->GetCheckValue(), 0);
    }
    // Exactly 2,000,000,000 passes the size check (and meets the money check).
    Trade().GetCtrl(1094)->SetWindowTextA("2000000000");
    EXPECT_EQ(Text(1094), "2,000,000,000");
    GetChatMsgManager().ClearLines(1);
    m_kit.ClickCtrl(Trade(), 1145);
    EXPECT_TRUE(HasLine("You do not have that much money."));
}

TEST_F(TradeWindowTest, MagicStonesAreColouredByTheirAmount) {
    Open();
    // The pairs sit on the edges of the colour bands: 100 is the last amount of the first colour,
    // 101 starts another, and 10001 is the first past 10000.
    const struct {
        const char* pszText;
        DWORD dwColor;
    } kCases[] = {{"100", 0xFFFFFFFF}, {"101", 0xFF00F0FF}, {"10000", 0xFFFFCC00}, {"10001", 0xFFFF2626}};
    for (const auto& c : kCases) {
        Trade().GetCtrl(1095)->SetWindowTextA(c.pszText);
        // The mask drops the top byte of the table's colour before comparing, so 0xFFFFCC00 is
        // checked as 0xFFCC00.
        EXPECT_EQ(Trade().GetCtrl(1095)->GetFontColor(), c.dwColor & 0xFFFFFF) << c.pszText;
    }
    // The window keeps the typed number of the last case, although the hero owns only 300 stones;
    // the purse is checked when offering.
    EXPECT_EQ(Trade().GetKeptStones(), 10001u);
}

TEST_F(TradeWindowTest, ARefusedMoneyOfferGivesBackWhatWasOffered) {
    Open();
    Trade().GetCtrl(1094)->SetWindowTextA("1200");
    m_kit.ClickCtrl(Trade(), 1145);
    // The money leaves the purse on offering, before the server answers: 5,000 - 1,200 = 3,800.
    EXPECT_EQ(g_objHero.GetMoneyAmount(), 3800u);
    // Whatever the edit holds when the refusal comes, the offer comes back.
    Trade().GetCtrl(1094)->SetWindowTextA("7");
    m_kit.Receive(TradePacket(0, 15));
    // 3,800 + 1,200 = 5,000; a refund taken from the edit would give 3,807.
    EXPECT_EQ(g_objHero.GetMoneyAmount(), 5000u);
    EXPECT_EQ(Text(1094), "0");
    EXPECT_TRUE(Trade().GetCtrl(1094)->IsWindowEnabled());
    // A second refusal has nothing more to give back.
    m_kit.Receive(TradePacket(0, 15));
    EXPECT_EQ(g_objHero.GetMoneyAmount(), 5000u);
}

TEST_F(TradeWindowTest, ThePartnersOffersAndAgreementShow) {
    Open();
    m_kit.Receive(TradePacket(1234567, 8));
    m_kit.Receive(TradePacket(25, 12));
    EXPECT_EQ(Text(1142), "1,234,567");
    EXPECT_EQ(Text(1143), "25");
    EXPECT_EQ(Trade().GetCtrl(1149)->GetCheckValue(), 1);
    m_kit.Receive(TradePacket(kPartner, 10));
    EXPECT_TRUE(HasLine("Your partner agreed to the trade."));
    EXPECT_EQ(Trade().GetCtrl(1150)->GetCheckValue(), 1);
}

// Offers that come with the opening, before the window shows 100 ms later,
// are shown when it does.
TEST_F(TradeWindowTest, OffersThatCameBeforeTheWindowShowedAreShown) {
    // Open() would run the frames that show the window, so this test sends the opening itself and
    // fits both offers into the gap.
    m_kit.Receive(TradePacket(kPartner, 3));
    m_kit.Receive(TradePacket(500, 8));
    m_kit.Receive(TradePacket(20, 12));
    ASSERT_FALSE(Trade().IsWindowVisible());
    m_kit.RunFrames(25);
    ASSERT_TRUE(Trade().IsWindowVisible());
    EXPECT_EQ(Text(1142), "500");
    EXPECT_EQ(Text(1143), "20");
    EXPECT_EQ(Trade().GetCtrl(1149)->GetCheckValue(), 1);
}

TEST_F(TradeWindowTest, ACompletedTradeQueuesTheBagAndLeavesNothing) {
    Open();
    g_objHero.AddOtherTradeItem(new CItem(7000001, 1050001));
    m_kit.Receive(TradePacket(5000, 8));
    m_kit.Receive(TradePacket(0, 4));
    EXPECT_FALSE(Trade().IsWindowVisible());
    // The hero's 5,000 and the partner's 5,000 make 10,000, and the partner's item is now found
    // among the hero's own.
    EXPECT_EQ(g_objHero.GetMoneyAmount(), 10000u);
    EXPECT_NE(g_objHero.FindItem(7000001, true), nullptr);
    // No leave request follows a completed trade.
    EXPECT_TRUE(SentActions().empty());
    EXPECT_FALSE(GetDlgBestionMain().IsTradeMarks());
    // The bag is queued 1,000 ms ahead of the completion.
    GetDlgItemBag().ShowWindow(SW_HIDE);
    // With the queue's own 300 ms the bag is due after 1,300 ms: 40 frames fall short of that, 80
    // go past it.
    m_kit.RunFrames(40);
    EXPECT_FALSE(GetDlgItemBag().IsWindowVisible());
    m_kit.RunFrames(40);
    EXPECT_TRUE(GetDlgItemBag().IsWindowVisible());
}

TEST_F(TradeWindowTest, ClosingLeavesTheTradeAndTheFailureReturnsTheOffer) {
    Open();
    Trade().GetCtrl(1094)->SetWindowTextA("100");
    m_kit.ClickCtrl(Trade(), 1145);
    // Takes out the two offer packets, so the close is counted alone.
    m_kit.Sent(kMsgTrade);
    m_kit.ClickCtrl(Trade(), 1258);
    const std::vector<TradeAction> sent = SentActions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 2);
    // The window waits for the server while the trade is open.
    EXPECT_TRUE(Trade().IsWindowVisible());
    m_kit.Receive(TradePacket(0, 5));
    EXPECT_FALSE(Trade().IsWindowVisible());
    // The offer of 100 had left 4,900; the server's action 5 brings it back.
    EXPECT_EQ(g_objHero.GetMoneyAmount(), 5000u);
    EXPECT_TRUE(SentActions().empty());
}

TEST_F(TradeWindowTest, TheFailureLineShowsOnlyWhileTheTradeIsStillOpen) {
    Open();
    m_kit.Command(1007);
    EXPECT_TRUE(HasLine("The trade was cancelled."));
    EXPECT_FALSE(Trade().IsWindowVisible());
}

TEST_F(TradeWindowTest, ALongPartnerNameStaysWithinItsSixteenBytes) {
    g_objHero.GetTrade().strPartnerName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    Trade().ShowWindow(SW_SHOW);
    // Of the 26 letters 15 show, which with the closing zero fill sixteen bytes.
    EXPECT_EQ(Text(1146), "ABCDEFGHIJKLMNO");
}

TEST_F(TradeWindowTest, AWarningGuardsAgreeingWithTypedStonesNotOffered) {
    Open();
    Trade().GetCtrl(1095)->SetWindowTextA("50");
    // The tick makes the tip step pass; the stones stay unoffered.
    Trade().GetCtrl(1145)->SetChecked(1);
    m_kit.ClickCtrl(Trade(), 1139);
    // Neither an agreement nor a leave request goes out until the question is answered.
    EXPECT_TRUE(SentActions().empty());
    // Command 35 with 2 asked the question; its OK leaves the trade.
    m_kit.Command(35, static_cast<DWORD>(-1));
    const std::vector<TradeAction> sent = SentActions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 2);
}

}  // namespace

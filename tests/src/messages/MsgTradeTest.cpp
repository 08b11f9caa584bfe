// The trade message: its builder, every action ending with 1003, requests
// from roles in and out of view, money and stones that change or do not,
// the partner's items, and refusals kept without telling the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgTrade.h"
#include "social/RelationRequestHelper.h"
#include "social/RequestMgr.h"
#include "tests/src/messages/ItemTestKit.h"

namespace {

using itemkit::ItemTest;
using itemkit::kOtherId;

// Builds the 12-byte trade packet that the tests run as if the server had sent it: a value at 4,
// the action at 8 and a zero word. The value is a role id, an item id or an amount, depending on
// the action. Results are read from the hero's trade record and from the command ids in order,
// with 1003 closing each sequence. The trade record lasts through a test, so later steps build on
// earlier ones.
std::string TradePacket(DWORD dwData, WORD usAction) {
    return testkit::PacketWriter(1056).U32(dwData).U16(usAction).U16(0).Build();
}

class MsgTradeTest : public ItemTest {
protected:
    // The request manager and the refusal cache are shared objects. A refusal left by another test
    // would make a request here disappear.
    void SetUp() override {
        ItemTest::SetUp();
        EnterWorld();
        GetRequestMgr()->Reset();
        GetRelationRequestHelper()->GetCache() = CNoBotherCache{};
    }
    // Clears both again, because RefusalsAreKeptQuietly leaves refusals behind.
    void TearDown() override {
        GetRequestMgr()->Reset();
        GetRelationRequestHelper()->GetCache() = CNoBotherCache{};
        ItemTest::TearDown();
    }
};

// The builder needs neither hero nor world, so this is a plain test without the fixture.
TEST(MsgTradeBuild, Record) {
    CMsgTrade msg;
    // The four bytes of the id all differ, so a swapped byte order would show.
    ASSERT_TRUE(msg.Create(0x01020304, 7));
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    EXPECT_EQ(r.Size(), 12);
    EXPECT_EQ(r.Type(), 1056);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 0x01020304u);
    EXPECT_EQ(r.U16(), 7);
}

TEST_F(MsgTradeTest, EveryActionEndsWithTheRefresh) {
    // Actions 1, 3, 8, 9 and 12 are left to the tests below, which give them fitting ids and
    // amounts. 999 stands for an action with no meaning of its own and still ends with 1003.
    for (WORD usAction : {WORD{0}, WORD{2}, WORD{4}, WORD{5}, WORD{6}, WORD{7}, WORD{10}, WORD{11}, WORD{13},
                          WORD{14}, WORD{15}, WORD{16}, WORD{17}, WORD{18}, WORD{19}, WORD{999}}) {
        ClearCommands();
        Run(TradePacket(0, usAction));
        ASSERT_FALSE(CommandIds().empty()) << usAction;
        EXPECT_EQ(CommandIds().back(), 1003u) << usAction;
    }
}

TEST_F(MsgTradeTest, RequestsAndThePartner) {
    Run(TradePacket(kOtherId, 1));
    EXPECT_FALSE(g_objHero.HasTradeRequest(kOtherId)) << "not in view";
    // The role in view gets the next id, so kOtherId stays out of view for the last step of this
    // test.
    CPlayer* pRole = AddRole(kOtherId + 1, 11, 12);
    ASSERT_NE(pRole, nullptr);
    pRole->SetName("Trader");
    Run(TradePacket(kOtherId + 1, 1));
    EXPECT_TRUE(g_objHero.HasTradeRequest(kOtherId + 1));
    ClearCommands();
    Run(TradePacket(kOtherId + 1, 3));
    EXPECT_EQ(g_objHero.GetTrade().idPartner, kOtherId + 1);
    EXPECT_EQ(g_objHero.GetTrade().strPartnerName, "Trader");
    // 1005 comes from the opening itself, 1003 from the refresh after it.
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1005, 1003}));
    EXPECT_EQ(g_objHero.GetTrade().idRequester, kOtherId + 1);
    EXPECT_TRUE(g_objHero.GetTrade().bOpen);
    // The trade ends without success: the window closes.
    ClearCommands();
    Run(TradePacket(0, 5));
    EXPECT_FALSE(g_objHero.GetTrade().bOpen);
    EXPECT_EQ(g_objHero.GetTrade().idPartner, kOtherId + 1) << "the partner stays readable";
    EXPECT_EQ(g_objHero.GetTrade().strPartnerName, "Trader");
    EXPECT_EQ(g_objHero.GetTrade().idRequester, 0u);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1007, 1003}));
    // Opening with a role out of view sends the leave request instead.
    Sent();
    // The answer carries the hero's own id with action 2, not the id of the role that was missing.
    Run(TradePacket(kOtherId, 3));
    EXPECT_FALSE(g_objHero.GetTrade().bOpen);
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), g_objHero.GetID());
    EXPECT_EQ(r.U16(), 2);
}

TEST_F(MsgTradeTest, MoneyStonesAndAgreement) {
    struct Case {
        WORD usAction;
        DWORD dwValue;
        std::vector<DWORD> commands;
    };
    // The rows build on each other. The first 8 with 500 changes the partner's money and gives
    // 1010 and 1008; the second brings the same 500, so just 1003 remains. Rows 12 and 9 repeat in
    // the same way, which is why the order must be kept.
    const Case cases[] = {
        {8, 500, {1010, 1008, 1003}}, {8, 500, {1003}}, {12, 7, {1010, 1008, 1003}}, {12, 7, {1003}},
        {9, 40, {1009, 1003}},        {9, 40, {1003}},  {10, 0, {1013, 1003}},
    };
    for (const Case& c : cases) {
        ClearCommands();
        Run(TradePacket(c.dwValue, c.usAction));
        EXPECT_EQ(CommandIds(), c.commands) << c.usAction << " " << c.dwValue;
    }
    // The repeated amounts were set and not added up: 500 twice is still 500.
    EXPECT_EQ(g_objHero.GetTrade().dwOtherMoney, 500u);
    EXPECT_EQ(g_objHero.GetTrade().dwOtherEMoney, 7u);
    EXPECT_EQ(g_objHero.GetTrade().dwMoney, 40u);
    EXPECT_TRUE(g_objHero.GetTrade().bOtherAgreed);
}

TEST_F(MsgTradeTest, TakenBackItemsReturnToThePackage) {
    CItem* pItem = NewItem(44);
    // The item is in the trade list and also handed to the hero, as it would be while on offer.
    g_objHero.GetTrade().vecOwnItem.push_back(pItem);
    g_objHero.AdoptItem(pItem);
    ClearCommands();
    Run(TradePacket(45, 11));
    EXPECT_EQ(g_objHero.GetMyTradeItemAmount(), 1) << "another id";
    Run(TradePacket(44, 11));
    EXPECT_EQ(g_objHero.GetMyTradeItemAmount(), 0);
    // The very same object is found again, so the item was moved back and not made anew.
    EXPECT_EQ(g_objHero.FindItem(44, 1), pItem);
    const std::vector<DWORD> ids = CommandIds();
    ASSERT_GE(ids.size(), 3u);
    // The commands of both packets are in the list, so just its last three are compared.
    EXPECT_EQ(std::vector<DWORD>(ids.end() - 3, ids.end()), (std::vector<DWORD>{1003, 1012, 1003}));
}

TEST_F(MsgTradeTest, RefusalsAreKeptQuietly) {
    CPlayer* pRole = AddRole(kOtherId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    // The role refused the hero: counted for the hero's next request.
    Run(TradePacket(kOtherId, 18));
    EXPECT_TRUE(Sent().empty()) << "the server is not told";
    // The 5 is the kind of request, the same number SendRefusal is given below for trades.
    EXPECT_TRUE(GetRelationRequestHelper()->GetCache().IsBlockedB(kOtherId, 5));
    // The hero refused the role: its request is dropped for the day.
    GetRelationRequestHelper()->SendRefusal(kOtherId, 5);
    // Drops anything the refusal may have sent, so that the packet counted at the end is the
    // manager's.
    Sent();
    Run(TradePacket(kOtherId, 1));
    EXPECT_FALSE(g_objHero.HasTradeRequest(kOtherId)) << "a refused role's request is dropped";
    EXPECT_FALSE(GetRelationRequestHelper()->GetCache().IsBlockedB(kOtherId, 5)) << "its refusal of the hero is withdrawn";
    // The manager's own refusal tells the server.
    GetRequestMgr()->Refuse(kOtherId + 5, CRequestMgr::KIND_TRADE);
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), kOtherId + 5);
    // The refusal goes out with 18, the same action that brought the role's refusal in.
    EXPECT_EQ(r.U16(), 18);
}

TEST_F(MsgTradeTest, ShortPackets) {
    // Runs each length from the bare header of 4 bytes to one byte short of the full 12.
    for (size_t n = 4; n < 12; ++n) {
        std::string packet = TradePacket(kOtherId, 3).substr(0, n);
        // The first byte holds the low part of the packet's size. It is set to the cut length so
        // that the header agrees with what is there; one byte is enough, as n stays below 12.
        packet[0] = static_cast<char>(n);
        ClearCommands();
        Run(packet);
        EXPECT_EQ(CommandIds().back(), 1003u);
    }
}

}  // namespace

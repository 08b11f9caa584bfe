// The small item messages: creature attribute words, booth items and the
// equipment look, the auction exchange and item values by pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgItem2043.h"
#include "messages/MsgItem2045.h"
#include "messages/MsgItemAttrib.h"
#include "messages/MsgItemEx1108.h"
#include "tests/src/messages/ItemTestKit.h"

namespace {

using itemkit::ItemTest;

// Builds an 1108 packet. Several filler values equal their own byte offset, such as 40, 44, 48, 56
// and 72, so a value that lands in the wrong field shows where it was read from.
std::string ItemExPacket(DWORD idItem, DWORD idOwner, DWORD dwPrice, DWORD idType, uint8_t ucAction,
                         uint8_t ucPosition) {
    return testkit::PacketWriter(1108)
        .U32(idItem).U32(idOwner).U32(dwPrice).U32(idType).U16(3).U16(9).U8(ucAction).U8(0).U8(ucPosition)
        .U8(1).U8(2).U8(3).U8(4).U8(0).U32(20).Zeros(4).U32(40).U32(44).U32(48).U8(1).U8(2).U8(3).U8(4).U8(56)
        .Zeros(11).U32(0).U32(72).U8(6)
        .Build();
}

class MsgItemAttribTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        EnterWorld();
    }
};

// The item sits on the trade partner's side and not in the hero's packages, so the message has to
// search there as well.
TEST_F(MsgItemAttribTest, AttributeWordsOnThePartnersSide) {
    CItem* pItem = NewItem(5, itemkit::kCreatureType);
    g_objHero.AddOtherTradeItem(pItem);
    testkit::PacketWriter w(1126);
    w.U32(5).U32(itemkit::kOtherId);
    // Each byte holds its own offset in the packet, 12 to 31, so an attribute's value tells which
    // byte it came from.
    for (int i = 12; i < 32; ++i) w.U8(static_cast<uint8_t>(i));
    ClearCommands();
    Run(w.Build());
    ASSERT_EQ(CountCommands(1222), 1u);
    EXPECT_EQ(Commands().back().dwData, 5u);
    // The packet order is not the attribute order: attribute 0 is read from offset 28, attribute 5
    // from offset 12. Changing an entry here means the handler's mapping changed.
    const int order[20] = {28, 27, 25, 18, 19, 12, 20, 13, 23, 16, 21, 14, 22, 15, 24, 17, 26, 29, 30, 31};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(pItem->GetPetAttr(i), order[i]) << i;
    // An unknown item: nothing.
    ClearCommands();
    Run(testkit::PacketWriter(1126).U32(6).U32(0).Zeros(20).Build());
    EXPECT_EQ(CountCommands(1222), 0u);
}

// The action decides how the one price field is used: 1 stores it as the booth price, and 3 as the
// other currency with the booth price left at 0. Both require the owner to be the booth now open.
// Action 5 fills the remote booth instead.
TEST_F(MsgItemAttribTest, BoothItemsAndTheLook) {
    GetBoothAssets()->SetId(itemkit::kOtherId);
    Run(ItemExPacket(7, itemkit::kOtherId, 300, itemkit::kPotionType, 1, 0));
    Run(ItemExPacket(8, itemkit::kOtherId, 400, itemkit::kPotionType, 3, 0));
    Run(ItemExPacket(9, 12345, 400, itemkit::kPotionType, 3, 0));
    ASSERT_NE(GetBoothAssets()->GetItem(7), nullptr);
    EXPECT_EQ(GetBoothAssets()->GetItem(7)->m_dwBoothPrice, 300u);
    EXPECT_EQ(GetBoothAssets()->GetItem(7)->m_nBoothEMoney, 0);
    ASSERT_NE(GetBoothAssets()->GetItem(8), nullptr);
    EXPECT_EQ(GetBoothAssets()->GetItem(8)->m_dwBoothPrice, 0u);
    EXPECT_EQ(GetBoothAssets()->GetItem(8)->m_nBoothEMoney, 400);
    EXPECT_EQ(GetBoothAssets()->GetItem(9), nullptr) << "another owner";
    // No id was set for the remote booth: it takes over the owner from the message, while the
    // ordinary booth drops items of a foreign owner.
    Run(ItemExPacket(10, 54321, 50, itemkit::kPotionType, 5, 0));
    EXPECT_EQ(GetRemoteBoothAssets()->GetId(), 54321u);
    ASSERT_NE(GetRemoteBoothAssets()->GetItem(10), nullptr);
    EXPECT_EQ(GetRemoteBoothAssets()->GetItem(10)->m_nBoothEMoney, 50);
    // The look of a player in view: position 2 changes nothing.
    CPlayer* pRole = AddRole(itemkit::kOtherId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    const DWORD dwArmor = pRole->GetShownArmor();
    // The type differs from what the player wears, so an unchanged armor value really means that
    // the position was passed over.
    Run(ItemExPacket(11, itemkit::kOtherId, 0, 130005, 2, 2));
    EXPECT_EQ(pRole->GetShownArmor(), dwArmor);
}

// The third word is the action. Action 2 brings the other side's name and both values, 3 without
// strings leaves the hero's own name empty, and 4 ends the exchange by dropping the item and the
// values.
TEST_F(MsgItemAttribTest, AuctionExchange) {
    Run(testkit::PacketWriter(2043).U32(0).U32(11).U32(2).U32(22).Strings({"Bidder"}).Build());
    EXPECT_EQ(g_objHero.m_strAuctionName[1], "Bidder");
    EXPECT_EQ(g_objHero.m_dwAuctionValue[0], 11u);
    EXPECT_EQ(g_objHero.m_dwAuctionValue[1], 22u);
    Run(testkit::PacketWriter(2043).U32(0).U32(1).U32(3).U32(2).Build());
    EXPECT_EQ(g_objHero.m_strAuctionName[0], "");
    g_objHero.SetAuctionItem(NewItem(12));
    Run(testkit::PacketWriter(2043).U32(0).U32(0).U32(4).U32(0).Build());
    EXPECT_EQ(g_objHero.GetAuctionItem(), nullptr);
    EXPECT_EQ(g_objHero.m_dwAuctionValue[0], 0u);
    EXPECT_EQ(CountCommands(1123), 1u);
    // Requests: both values set, the lock on the put-up and the bid.
    EXPECT_FALSE(CMsgItem2043::SendRequest(0, 5, 0, 5));
    g_objHero.m_nAccountLock = 1;
    // The account lock refuses this request and posts command 2002. The next one differs only in
    // its last argument, 7 instead of 1, and passes, so the lock depends on that argument.
    EXPECT_FALSE(CMsgItem2043::SendRequest(4, 5, 6, 1));
    EXPECT_EQ(CountCommands(2002), 1u);
    EXPECT_TRUE(CMsgItem2043::SendRequest(4, 5, 6, 7));
    g_objHero.m_nAccountLock = 0;
    std::vector<std::string> sent = Sent();
    // Three requests were made, and the two refused ones must not have sent a packet.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::PacketReader(sent[0]).Size(), 24);
}

// After the item id and a count come pairs of a key and a value. The amount takes the low 16 bits
// of its value: 0x10007 gives 7.
TEST_F(MsgItemAttribTest, ValuePairs) {
    CItem* pItem = GiveItem(13);
    Run(testkit::PacketWriter(2045).U32(13).U32(3).U32(0).U32(0x10007).U32(2).U32(36).U32(9).U32(1).Build());
    EXPECT_EQ(pItem->GetAmount(), 7);
    EXPECT_EQ(pItem->m_dwData2, 36u);
    // A count larger than the pairs inside: only those are read.
    Run(testkit::PacketWriter(2045).U32(13).U32(1000).U32(3).U32(40).Build());
    EXPECT_EQ(pItem->m_dwData3, 40u);
    CItem* pCreature = GiveItem(14, itemkit::kCreatureType);
    ClearCommands();
    Run(testkit::PacketWriter(2045).U32(14).U32(0).Build());
    EXPECT_EQ(CountCommands(1130), 1u) << "count 0 still tells of a creature item";
    (void)pCreature;
}

}  // namespace

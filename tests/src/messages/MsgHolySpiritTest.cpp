// Companion spirits: the hero's, another player's looks and levels.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "role/HolySpirit.h"
#include "tests/src/messages/InteractTestKit.h"
#include "views/HolySpiritMgr.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;

// Several filler values equal their own offset in the packet, namely 36, 40, 48, 52 and 56. A
// getter that returns 40 was therefore read from offset 40, and a shifted field shows at once. The
// action byte comes last, at 60, before an empty string list.
std::string Spirit(BYTE action, OBJID owner, DWORD look, DWORD level = 3, DWORD life = 70) {
    testkit::PacketWriter w(2233);
    w.U32(owner).U32(6).U32(look).U32(level).U32(1000).U32(0).U32(life).U32(20).U32(36).U32(40).U32(90).U32(48)
        .U32(52).U32(56).U8(action);
    return w.Strings({}).Build();
}

// Each entry takes 12 bytes from offset 12 on: a kind and a 64-bit value with its low half first.
// The count is given apart from the entries so that a test can make the two disagree.
std::string Equip(OBJID id, int count, const std::vector<std::pair<DWORD, UI64>>& entries) {
    testkit::PacketWriter w(2232);
    w.U32(id).U32(static_cast<DWORD>(count));
    for (const auto& e : entries) w.U32(e.first).U32(static_cast<DWORD>(e.second)).U32(static_cast<DWORD>(e.second >> 32));
    return w.Build();
}

class MsgHolySpiritTest : public interactkit::InteractTest {
protected:
    // The spirits are removed before the base class tears down the environment they were created
    // in.
    void TearDown() override {
        g_objHolySpiritMgr.Reset();
        g_objHero.DestroyHolySpirit();
        InteractTest::TearDown();
    }
    // Returns null while the hero has no spirit, since dynamic_cast of a null pointer gives null.
    // The tests use that to check that none exists.
    static CHolySpirit* HeroSpirit() { return dynamic_cast<CHolySpirit*>(g_objHero.FindHolySpirit()); }
};

TEST_F(MsgHolySpiritTest, TheHerosSpiritTakesTheWholeState) {
    Run(Spirit(0, interactkit::kPlayerId, 7));
    EXPECT_EQ(HeroSpirit(), nullptr) << "action 0 for another player does nothing";
    Run(Spirit(0, interactkit::kHeroId, 7, 4, 70));
    ASSERT_NE(HeroSpirit(), nullptr);
    EXPECT_EQ(HeroSpirit()->GetLevel(), 4);
    EXPECT_EQ(HeroSpirit()->GetValueB(), 40u);
    EXPECT_EQ(HeroSpirit()->m_dwValue56, 56u);
    EXPECT_EQ(TakePosted(), (Posts{{3426, 0}, {4031, 30}}));
    // Action 5 is a preview and names no owner. Look 0 gives nothing to show, so only the second
    // call, with look 9, posts.
    Run(Spirit(5, 0, 0));
    EXPECT_EQ(CountDataCommands(3770), 0u) << "a preview without a look posts nothing";
    Run(Spirit(5, 0, 9));
    EXPECT_EQ(CountDataCommands(3770), 1u);
}

TEST_F(MsgHolySpiritTest, ASpiritAppearsOnlyBesideAnOwnerInView) {
    Run(Spirit(6, interactkit::kPlayerId, 7, 8));
    EXPECT_EQ(g_objHolySpiritMgr.GetSpirit(interactkit::kPlayerId), nullptr);
    // The same packet is sent again once the owner is in view, and the spirit then takes its name
    // from that player.
    CPlayer* pOwner = AddViewed(interactkit::kPlayerId, 12, 12);
    ASSERT_NE(pOwner, nullptr);
    pOwner->SetName("Owner");
    Run(Spirit(6, interactkit::kPlayerId, 7, 8));
    CHolySpirit* pSpirit = g_objHolySpiritMgr.GetSpirit(interactkit::kPlayerId);
    ASSERT_NE(pSpirit, nullptr);
    EXPECT_EQ(pSpirit->GetLevel(), 8);
    EXPECT_STREQ(pSpirit->GetName(), "Owner");
}

TEST_F(MsgHolySpiritTest, OtherPlayersTakeOnlyLookAndLevel) {
    CPlayer* pOwner = AddViewed(interactkit::kPlayerId, 12, 12);
    ASSERT_NE(pOwner, nullptr);
    Run(Spirit(6, interactkit::kPlayerId, 7));
    CHolySpirit* pSpirit = g_objHolySpiritMgr.GetSpirit(interactkit::kPlayerId);
    ASSERT_NE(pSpirit, nullptr);
    // Remembered because the value 999 sent below must not reach another player's spirit.
    const DWORD dwLife = pSpirit->GetLife();
    Run(Equip(interactkit::kPlayerId, 2, {{4, 1230005}, {7, 999}}));
    // Kind 4 sets the look, of which the last decimal digit is kept: 1230005 gives 5.
    EXPECT_EQ(pSpirit->m_nLookDigit, 5);
    EXPECT_EQ(pSpirit->GetLife(), dwLife) << "the message stops at the life entry";
    Run(Equip(interactkit::kPlayerId + 5, 1, {{4, 1230001}}));
    EXPECT_EQ(pSpirit->m_nLookDigit, 5) << "a role not in view";

    Run(Spirit(0, interactkit::kHeroId, 7));
    // Drops the posts made while the spirit was created, so the list compared below starts with
    // the equipment messages.
    TakePosted();
    Run(Equip(interactkit::kHeroId, 2, {{4, 1230004}, {7, 999}}));
    EXPECT_EQ(HeroSpirit()->m_nLookDigit, 4);
    EXPECT_EQ(HeroSpirit()->GetLife(), 999u);
    // Claims 1000 entries but holds one, of kind 5, which sets the level to 6. The posts compared
    // afterwards also include those of the message before it, as they were not taken in between.
    Run(Equip(interactkit::kHeroId, 1000, {{5, 6}}));
    EXPECT_EQ(HeroSpirit()->GetLevel(), 6);
    EXPECT_EQ(TakePosted(), (Posts{{1026, 0}, {4031, 33}, {4031, 34}, {4031, 35}})) << "entries only inside the packet";
    // On the wire -1 is 0xFFFFFFFF. It has to be read as a signed number, or it would pass for a
    // huge count and the entry would set the life to 5.
    Run(Equip(interactkit::kHeroId, -1, {{7, 5}}));
    EXPECT_EQ(HeroSpirit()->GetLife(), 999u) << "a count of 0 or below does nothing";
}

}  // namespace

// The hero's own booth and the browsed booths: asking for and opening a
// booth, closing it, hawking, and buying near and from afar.
#include "items/BoothBusiness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/BoothAssets.h"
#include "items/Item.h"
#include "messages/MsgAction.h"
#include "messages/MsgItem.h"
#include "platform/data/DataLibraries.h"
#include "role/RoleStatus.h"
#include "tests/src/messages/ItemTestKit.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace itemkit;

// Reads a little-endian 16-bit field. Each char is cast to uint8_t first, because a signed char
// such as 0x80 would otherwise spread its sign into the upper bits. Bytes 34 12 give 0x1234. The
// offset is not checked, so off + 1 must lie inside the packet.
uint32_t U16At(const std::string& p, size_t off) {
    return static_cast<uint8_t>(p[off]) | (static_cast<uint32_t>(static_cast<uint8_t>(p[off + 1])) << 8);
}
// The low half comes first: bytes 34 00 12 00 give 0x0034 | (0x0012 << 16) = 0x00120034. Four
// bytes must be present from off on.
uint32_t U32At(const std::string& p, size_t off) { return U16At(p, off) | (U16At(p, off + 2) << 16); }

class BoothTest : public ItemTest {
protected:
    // The texts must be in the folder before the libraries are reloaded, since the tests compare
    // the hero's last chat line with them. The block word is zeroed because g_objHero is a global
    // that outlives each test.
    void SetUp() override {
        ItemTest::SetUp();
        m_folder.Write("data/text/booth.txt",
                       "100186\tno booth now\n290449\tnot in this state\n100044\tno such goods\n140501\tnot enough stones\n"
                       "100075\tnot enough money\n100124\t's booth\n");
        platform::data::ReloadDataLibraries();
        EnterWorld();
        g_objHero.m_dwBoothBlock = 0;
    }
    // Booth, hero, gold and stones are shared between tests, so whatever a test may have changed
    // is put back here, before the base fixture is torn down.
    void TearDown() override {
        GetBoothBusiness()->Close();
        g_objHero.m_dwBoothBlock = 0;
        g_objHero.m_nAccountLock = 0;
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        ItemTest::TearDown();
    }
    // The packets sent since the last call, with their types.
    std::vector<std::string> SentOfType(WORD usType) {
        // The type is the 16-bit field at offset 2. Sent() hands over the whole batch, so packets
        // of other types are dropped here too: a test that needs two types from one batch must
        // call Sent() itself.
        std::vector<std::string> out;
        for (const std::string& p : Sent())
            if (U16At(p, 2) == usType) out.push_back(p);
        return out;
    }
};

TEST_F(BoothTest, AskingForABoothSendsTheCellBeforeTheHero) {
    CBoothBusiness* pBooth = GetBoothBusiness();
    CMyPos posHero{0, 0};
    g_objHero.GetPos(posHero);
    // Id 0 means asking: Open succeeds once the request is sent, but the booth stays closed until
    // it is opened with an id, as checked below.
    ASSERT_TRUE(pBooth->Open(0));
    const auto sent = SentOfType(CMsgAction::MSG_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(U32At(sent[0], 8), g_objHero.GetID());
    EXPECT_EQ(U16At(sent[0], 12), static_cast<uint32_t>(posHero.x));
    // One cell further in y than the hero; the hero is expected to face direction 0.
    EXPECT_EQ(U16At(sent[0], 14), static_cast<uint32_t>(posHero.y + 1));
    EXPECT_EQ(g_objHero.GetDir(), 0);
    EXPECT_FALSE(pBooth->IsOpen());
    // The hero's blocking word and status bit 24 of the fourth word refuse.
    g_objHero.m_dwBoothBlock = 1;
    EXPECT_FALSE(pBooth->Open(0));
    EXPECT_EQ(ChatLines().back(), "no booth now");
    g_objHero.m_dwBoothBlock = 0;
    // 120 = 3 * 32 + 24, hence bit 24 of the fourth 32-bit word.
    g_objHero.AddStatus(StatusMask(120));
    EXPECT_FALSE(pBooth->Open(0));
    EXPECT_EQ(ChatLines().back(), "not in this state");
    g_objHero.ClearStatus(StatusMask(120));
    // The first SentOfType emptied the batch, so this covers both refusals: neither may reach the
    // server.
    EXPECT_TRUE(SentOfType(CMsgAction::MSG_TYPE).empty());
}

TEST_F(BoothTest, TheServersIdOpensTheBoothAndTheDurationOutlivesTheClose) {
    CBoothBusiness* pBooth = GetBoothBusiness();
    ClearCommands();
    // An id other than 0 opens the booth at once.
    ASSERT_TRUE(pBooth->Open(5555));
    EXPECT_TRUE(pBooth->IsOpen());
    EXPECT_EQ(pBooth->GetId(), 5555u);
    EXPECT_EQ(CountCommands(1116), 1u);
    m_clock.Advance(3000);
    EXPECT_EQ(pBooth->GetOpenDuration(), 3000u);
    pBooth->Close();
    EXPECT_FALSE(pBooth->IsOpen());
    EXPECT_EQ(pBooth->GetId(), 0u);
    m_clock.Advance(5000);
    // Close stops the count: of the 3000 + 5000 that passed on the clock, only the 3000 before
    // closing are reported, and they stay readable while the id is already 0.
    EXPECT_EQ(pBooth->GetOpenDuration(), 3000u);
}

TEST_F(BoothTest, ClosingReturnsTheGoodsToThePackages) {
    CBoothBusiness* pBooth = GetBoothBusiness();
    pBooth->Open(5555);
    GiveItem(902);
    // With the third argument FALSE the item moves into the booth locally. With TRUE, as in the
    // next test, a request goes to the server instead.
    pBooth->AddItem(902, 300, FALSE, FALSE);
    ASSERT_EQ(pBooth->GetItemAmount(), 1);
    EXPECT_EQ(g_objHero.FindItem(902, 1), nullptr);
    ClearCommands();
    pBooth->Close();
    EXPECT_EQ(pBooth->GetItemAmount(), 0);
    // An ASSERT, because the next line reads through the pointer. The price must be back at 0 once
    // the item is in the package again.
    ASSERT_NE(g_objHero.FindItem(902, 1), nullptr);
    EXPECT_EQ(g_objHero.FindItem(902, 1)->m_dwBoothPrice, 0u);
    EXPECT_EQ(CountCommands(1063), 1u);
    EXPECT_GE(CountCommands(1003), 1u);  // the package posts its own as well
}

TEST_F(BoothTest, RequestsWithoutAPriceOrForKindTwoSendNothing) {
    CBoothBusiness* pBooth = GetBoothBusiness();
    CItem* pItem = GiveItem(902);
    // Empties the batch, so that the check below sees only what the AddItem calls send.
    Sent();
    pBooth->AddItem(902, 0, TRUE, FALSE);
    // The price of 10 is valid here, so only the kind can be the cause of the refusal. It is set
    // back to 0 before the request that must pass.
    pItem->m_ucMonopoly = 2;
    pBooth->AddItem(902, 10, TRUE, FALSE);
    EXPECT_TRUE(Sent().empty());
    pItem->m_ucMonopoly = 0;
    // The fourth argument TRUE prices the item in stones, which selects the action
    // ITEMACT_BOOTH_ADD_STONE at offset 14.
    pBooth->AddItem(902, 10, TRUE, TRUE);
    const auto sent = SentOfType(1009);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(U16At(sent[0], 14), static_cast<uint32_t>(ITEMACT_BOOTH_ADD_STONE));
}

TEST_F(BoothTest, HawkingSaysTheTextToEveryoneOnlyUpTo128Bytes) {
    CBoothBusiness* pBooth = GetBoothBusiness();
    Sent();
    // One byte over the limit: the text is refused whole, not cut, and the stored text stays
    // empty. A null text is ignored in the same way.
    pBooth->Hawk(std::string(129, 'a').c_str());
    pBooth->Hawk(nullptr);
    EXPECT_TRUE(Sent().empty());
    EXPECT_STREQ(pBooth->GetHawkText(), "");
    // Exactly 128 bytes is the longest text that still goes out.
    const std::string text(128, 'b');
    pBooth->Hawk(text.c_str());
    const auto sent = SentOfType(1004);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("大家"), std::string::npos);
    EXPECT_NE(sent[0].find(text), std::string::npos);
    EXPECT_EQ(pBooth->GetHawkText(), text);
    EXPECT_EQ(std::string(g_objHero.GetBoothText()), text);
    // Stopping clears the text on the hero and tells the server with one action packet.
    pBooth->StopHawking();
    EXPECT_EQ(std::string(g_objHero.GetBoothText()), "");
    const auto stop = SentOfType(CMsgAction::MSG_TYPE);
    ASSERT_EQ(stop.size(), 1u);
}

TEST_F(BoothTest, BuyingChecksThePurseAndFromAfarSendsTheLowHalfOfTheBoothId) {
    CBoothAssets* pRemote = GetRemoteBoothAssets();
    // Both halves of the id differ from zero and from each other, so the checks can tell the low
    // half 0x0034 from the whole id.
    pRemote->SetId(0x00120034);
    CItem* pStone = NewItem(901);
    pStone->m_nBoothEMoney = 50;
    pRemote->AddItem(pStone);
    CItem* pMoney = NewItem(902);
    pMoney->m_dwBoothPrice = 70;
    pRemote->AddItem(pMoney);
    Sent();
    // The goods are looked up before the purse is checked: an unknown id reports missing goods
    // although the hero has neither stones nor gold.
    pRemote->BuyItem(999, TRUE);
    EXPECT_EQ(ChatLines().back(), "no such goods");
    pRemote->BuyItem(901, TRUE);
    EXPECT_EQ(ChatLines().back(), "not enough stones");
    pRemote->BuyItem(902, TRUE);
    EXPECT_EQ(ChatLines().back(), "not enough money");
    EXPECT_TRUE(Sent().empty());
    // Exactly the two prices, 50 and 70: a purse equal to the price is enough.
    testkit::SetHeroStones(50);
    testkit::SetHeroGold(70);
    // While the account lock is set, a purchase the hero could pay for posts command 2002 and
    // sends nothing.
    g_objHero.m_nAccountLock = 1;
    ClearCommands();
    pRemote->BuyItem(901, TRUE);
    EXPECT_EQ(CountCommands(2002), 1u);
    EXPECT_TRUE(Sent().empty());
    g_objHero.m_nAccountLock = 0;
    pRemote->BuyItem(901, TRUE);
    auto sent = SentOfType(1009);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(U16At(sent[0], 14), static_cast<uint32_t>(ITEMACT_BOOTH_BUY_REMOTE));
    EXPECT_EQ(U32At(sent[0], 16), 50u);
    EXPECT_EQ(U16At(sent[0], 10), 1u);
    // From afar the id has only 16 bits at offset 8, because offset 10 holds a field of its own.
    // 0x00120034 therefore arrives as 0x0034, while the near purchase below uses all 32 bits.
    EXPECT_EQ(U16At(sent[0], 8), 0x0034u);
    // Near: action 24 with the booth id as data.
    pRemote->BuyItem(902, FALSE);
    sent = SentOfType(1009);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(U16At(sent[0], 14), static_cast<uint32_t>(ITEMACT_BOOTH_BUY));
    EXPECT_EQ(U32At(sent[0], 8), 0x00120034u);
    // TearDown closes only the hero's own booth, so this test empties the browsed one itself.
    pRemote->Clear();
}

TEST_F(BoothTest, OpeningABrowsedBoothTitlesItWithItsOwner) {
    CBoothAssets* pBooth = GetBoothAssets();
    EXPECT_FALSE(pBooth->Open(4242)) << "no such role";
    CPet* pOwner = AddPet(1000777, 11, 12);
    ASSERT_NE(pOwner, nullptr);
    pOwner->SetName("Ann");
    Sent();
    ASSERT_TRUE(pBooth->Open(1000777));
    EXPECT_EQ(pBooth->GetId(), 1000777u);
    // The title is the owner's name followed by text 100124, with nothing put between them.
    EXPECT_STREQ(pBooth->GetTitle(), "Ann's booth");
    const auto sent = SentOfType(1009);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(U16At(sent[0], 14), static_cast<uint32_t>(ITEMACT_BOOTH_QUERY));
    ClearCommands();
    EXPECT_EQ(pBooth->Clear(), 1);
    EXPECT_STREQ(pBooth->GetTitle(), "");
    EXPECT_EQ(CountCommands(1062), 1u);
    // Clear answers 1 when there was a booth to clear and 0 when it is repeated.
    EXPECT_EQ(pBooth->Clear(), 0);
}

TEST_F(BoothTest, AWalkingHeroAsksForNoBooth) {
    CBoothBusiness* pBooth = GetBoothBusiness();
    // Mid-step: the hero's point is not yet its step's end.
    g_objHero.m_Info.posStepEnd.x = g_objHero.m_Info.posWorld.x + 32;
    EXPECT_FALSE(pBooth->Open(0));
    EXPECT_FALSE(pBooth->Open(77)) << "nor opens one the server names";
    EXPECT_FALSE(pBooth->IsOpen());
    EXPECT_TRUE(SentOfType(CMsgAction::MSG_TYPE).empty());
    // Makes the two points equal again, which both allows the request below and leaves the shared
    // hero standing still.
    g_objHero.m_Info.posStepEnd = g_objHero.m_Info.posWorld;
    EXPECT_TRUE(pBooth->Open(0));
    EXPECT_EQ(SentOfType(CMsgAction::MSG_TYPE).size(), 1u);
}

TEST_F(BoothTest, TheBoothCellTakesTheSettingOffsets) {
    // The libraries are reloaded after this write, as the offsets would otherwise not be known to
    // them.
    m_folder.Write("data/clientdata/57.tsv", "Number\tText\n340023\t3\n340024\t-2\n");
    platform::data::ReloadDataLibraries();
    CMyPos posHero{0, 0};
    g_objHero.GetPos(posHero);
    ASSERT_TRUE(GetBoothBusiness()->Open(0));
    const auto sent = SentOfType(CMsgAction::MSG_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(U16At(sent[0], 12), static_cast<uint32_t>(posHero.x - 3));
    // The settings are subtracted from the cell before the hero: x - 3, and y + 1 - (-2) = y + 3.
    // A negative setting thus moves the cell further away.
    EXPECT_EQ(U16At(sent[0], 14), static_cast<uint32_t>(posHero.y + 1 + 2));
}

}  // namespace

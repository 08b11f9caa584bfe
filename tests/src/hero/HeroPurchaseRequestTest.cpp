// The hero's purchase requests and its grade value.
#include <gtest/gtest.h>

#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/HeroPurse.h"

namespace {

using herokit::HeroTest;

// Each test starts with two requests. In the first record, 11 is the request's id, 12 and 34 form
// the goods code, the fifth value is the flag and 1000 the money. The second has flag 1 and an
// amount just below the money limit.
class HeroPurchaseRequestTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/purchase.txt", "129205\ttoo much money\n");
        platform::data::ReloadDataLibraries();
        g_objHero.AddPurchaseRequest({11, 12, 34, 0, 0, 1000});
        g_objHero.AddPurchaseRequest({22, 7, 5, 0, 1, 3999999999u});
    }
    // The gold is shared between tests, and a large amount left here could make a later test run
    // into the money limit.
    void TearDown() override {
        testkit::SetHeroGold(0);
        HeroTest::TearDown();
    }
    // Flattens a packet into one list that can be compared at once: the action byte at 4, the
    // value count at 5, then the 32-bit values from offset 8. At most 8 values are read, whatever
    // the count byte says.
    std::vector<uint32_t> DataArray(const std::string& packet) {
        testkit::PacketReader r(packet);
        std::vector<uint32_t> out;
        r.Seek(4);
        out.push_back(r.U8());
        const uint32_t nCount = r.U8();
        out.push_back(nCount);
        r.Seek(8);
        for (uint32_t i = 0; i < nCount && i < 8; ++i) out.push_back(r.U32());
        return out;
    }
};

// Index 0 is valid, while 2 (one past the end) and -1 are not. Getting those returns null, and
// changing or withdrawing them sends nothing, so four calls give two packets.
TEST_F(HeroPurchaseRequestTest, ChangesAndWithdrawalsCarryTheRequestAndItsGoodsCode) {
    EXPECT_EQ(2, g_objHero.GetPurchaseRequestAmount());
    EXPECT_EQ(nullptr, g_objHero.GetPurchaseRequest(2));
    EXPECT_EQ(nullptr, g_objHero.GetPurchaseRequest(-1));
    g_objHero.ChangePurchaseRequest(0, 55);
    g_objHero.WithdrawPurchaseRequest(0);
    g_objHero.ChangePurchaseRequest(2, 1);
    g_objHero.WithdrawPurchaseRequest(-1);
    const std::vector<std::string> sent = SentOfType(2036);
    ASSERT_EQ(2u, sent.size());
    // The goods code is 12 x 100 + 34 = 1234. A change adds the new value 55 as a fourth value; a
    // withdrawal has three.
    EXPECT_EQ((std::vector<uint32_t>{102, 4, 11, 1, 1234, 55}), DataArray(sent[0]));
    EXPECT_EQ((std::vector<uint32_t>{103, 3, 11, 1, 1234}), DataArray(sent[1]));
}

// The sum of gold and returned money must stay below the limit: 3999998999 + 1000 = 3999999999 is
// sent, and one more is refused. With 4294967295 a 32-bit sum would wrap to 999 and pass, so this
// case needs a wider sum.
TEST_F(HeroPurchaseRequestTest, AWithdrawalReachingTheMoneyLimitIsRefused) {
    struct Case {
        DWORD dwMoney;
        bool bSent;
    };
    // Request 0 brings back 1000: the limit is 4,000,000,000.
    for (const Case& c : {Case{3999998999u, true}, Case{3999999000u, false}, Case{4294967295u, false}}) {
        testkit::SetHeroGold(c.dwMoney);
        // Chat lines and packets are emptied for each case, so the counts below belong to this
        // withdrawal alone.
        g_objChatMsgManager.ClearLines(1);
        m_received.clear();
        g_objHero.WithdrawPurchaseRequest(0);
        EXPECT_EQ(c.bSent ? 1u : 0u, SentOfType(2036).size()) << c.dwMoney;
        EXPECT_EQ(c.bSent ? 0u : 1u, testkit::ChatLines().size()) << c.dwMoney;
        if (!c.bSent) {
            EXPECT_EQ("too much money", testkit::ChatLines()[0].strText);
        }
    }
    // A record with flag 1 skips the test; its large amount would wrap in 32 bits.
    testkit::SetHeroGold(4000000000u);
    m_received.clear();
    g_objHero.WithdrawPurchaseRequest(1);
    EXPECT_EQ(1u, SentOfType(2036).size());
    // The same large amount with flag 0 is tested against the limit: 2 + 3999999999 = 4000000001,
    // so it is refused.
    g_objHero.ClearPurchaseRequests();
    g_objHero.AddPurchaseRequest({33, 0, 1, 0, 0, 3999999999u});
    testkit::SetHeroGold(2);
    g_objChatMsgManager.ClearLines(1);
    m_received.clear();
    g_objHero.WithdrawPurchaseRequest(0);
    EXPECT_EQ(0u, SentOfType(2036).size());
    EXPECT_EQ(1u, testkit::ChatLines().size());
}

// The second half checks the grade: a new one reads -1 until it is set, and Set posts command 1414
// with the new value as its data.
TEST_F(HeroPurchaseRequestTest, TheRequestActionCarriesItsValuesAndTheGradeIsPosted) {
    g_objHero.SendRequestAction(5, 6, 7);
    const std::vector<std::string> sent = SentOfType(1010);
    ASSERT_EQ(1u, sent.size());
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(28, r.Size());
    r.Seek(8);
    EXPECT_EQ(herokit::kHeroId, r.U32());
    EXPECT_EQ(5, r.U16());  // a, c, 0 in the position and direction fields
    EXPECT_EQ(7, r.U16());
    EXPECT_EQ(0, r.U16());
    r.Seek(24);
    EXPECT_EQ(9783, r.U16());
    EXPECT_EQ(-1, CHeroGrade().Get());
    g_objHero.GetGrade().Set(9);
    EXPECT_EQ(9, g_objHero.GetGrade().Get());
    EXPECT_EQ(1u, CountCommands(1414));
    EXPECT_EQ(9u, Commands().back().dwData);
}

}  // namespace

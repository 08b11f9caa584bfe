// The hero's security-card requests, as the server receives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

// The two readers decode what the hero sent: type 1015 with texts and type 1010 with plain
// numbers. Neither clears the received packets, so a later call returns the earlier ones again.
class HeroCardTest : public herokit::HeroTest {
protected:
    // The fields of the string actions sent: data, action and the texts.
    struct StringAction {
        uint32_t data;
        uint16_t action;
        std::vector<std::string> texts;
    };
    std::vector<StringAction> StringActions() {
        std::vector<StringAction> out;
        for (const std::string& p : SentOfType(1015)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            // Braces guarantee that the reads run from left to right, data at offset 4 and then
            // action at 8; as arguments in parentheses their order would be open.
            StringAction a{r.U32(), r.U16(), {}};
            const int nCount = r.U8();
            // Each text is stored as a length byte followed by that many characters, without a
            // terminator.
            for (int i = 0; i < nCount; ++i) a.texts.push_back(r.Bytes(r.U8()));
            out.push_back(a);
        }
        return out;
    }
    struct Action {
        uint32_t first, user, data;
        uint16_t x, y, dir, action;
    };
    std::vector<Action> Actions() {
        std::vector<Action> out;
        for (const std::string& p : SentOfType(1010)) {
            testkit::PacketReader r(p);
            EXPECT_EQ(r.Size(), 28);
            r.Seek(4);
            Action a{};
            a.first = r.U32();
            a.user = r.U32();
            a.x = r.U16();
            a.y = r.U16();
            a.dir = r.U16();
            // Steps over two bytes at offset 18, so that data is read from 20.
            r.U16();
            a.data = r.U32();
            a.action = r.U16();
            out.push_back(a);
        }
        return out;
    }
};

TEST_F(HeroCardTest, TheChallengeKeepsThreeCharactersAndInitClearsThem) {
    g_objHero.SetCardQuery('B', '3', 'C');
    EXPECT_STREQ("B3C", g_objHero.GetCardQuery());
    // Overwrites the terminator on purpose: the getter must still end the text after three
    // characters.
    g_objHero.m_szCardQuery[3] = 'x';
    EXPECT_STREQ("B3C", g_objHero.GetCardQuery());
    // A zero as the third character shortens the challenge to two.
    g_objHero.SetCardQuery('B', '3', '\0');
    EXPECT_STREQ("B3", g_objHero.GetCardQuery());
    g_objHero.m_nAccountLock = 7;
    EXPECT_TRUE(g_objHero.IsAccountLocked());
    // Init has to clear both the challenge and the lock, since the same hero object is used again.
    g_objHero.Init();
    EXPECT_STREQ("", g_objHero.GetCardQuery());
    EXPECT_FALSE(g_objHero.IsAccountLocked());
}

TEST_F(HeroCardTest, CodesAndNewChallengesTravelAsStringActions) {
    const int nCodes[3] = {7, 7, 70};
    // The second argument, 2, travels in the data field and is not the number of codes: all three
    // are written to the text, separated by spaces.
    EXPECT_TRUE(g_objHero.SendCardCode(nCodes, 2));
    EXPECT_TRUE(g_objHero.RequestString53(1));
    const auto sent = StringActions();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].action, 51);
    EXPECT_EQ(sent[0].data, 2u);
    EXPECT_EQ(sent[0].texts, std::vector<std::string>{"7 7 70"});
    EXPECT_EQ(sent[1].action, 53);
    EXPECT_EQ(sent[1].data, 1u);
    EXPECT_TRUE(sent[1].texts.empty());
    // Without codes the call is refused.
    EXPECT_FALSE(g_objHero.SendCardCode(nullptr, 0));
}

TEST_F(HeroCardTest, NumberAndRemovalTravelAsActionsOfTheHero) {
    EXPECT_TRUE(g_objHero.RequestCardRemove(2147483647u));
    EXPECT_TRUE(g_objHero.RequestCardState1());
    EXPECT_TRUE(g_objHero.RequestCardState2());
    const auto sent = Actions();
    ASSERT_EQ(sent.size(), 3u);
    // Both state requests share action 9798 and differ in their data, 1 and 2.
    const uint16_t actions[] = {9797, 9798, 9798};
    const uint32_t data[] = {2147483647u, 1u, 2u};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].action, actions[i]) << i;
        EXPECT_EQ(sent[i].first, herokit::kHeroId) << i;
        EXPECT_EQ(sent[i].user, herokit::kHeroId) << i;
        // The fields are unsigned 16-bit values, so a sum of 0 means that all three are 0.
        EXPECT_EQ(sent[i].x + sent[i].y + sent[i].dir, 0) << i;
        EXPECT_EQ(sent[i].data, data[i]) << i;
    }
    // Without a hero id nothing is built.
    g_objHero.SetID(0);
    EXPECT_FALSE(g_objHero.RequestCardState1());
    // Still the three from before, as Actions() keeps earlier packets: the refused request added
    // none.
    EXPECT_EQ(Actions().size(), 3u);
    // Later code relies on the hero having its usual id.
    g_objHero.SetID(herokit::kHeroId);
}

TEST(KeyedDataVipTest, TheVipFlagStartsOffAndFollowsItsSetter) {
    CKeyedDataMgr mgr;
    EXPECT_FALSE(mgr.IsVipActive());
    mgr.SetVipActive(5);
    // Any nonzero value is stored or returned as TRUE, so 5 does not come back as 5.
    EXPECT_EQ(mgr.IsVipActive(), TRUE);
    mgr.SetVipActive(0);
    EXPECT_FALSE(mgr.IsVipActive());
}

}  // namespace

/*
 * Checks how a set of effects takes names apart and where they end up. A text for Add holds names
 * divided by "|"; plain names go to the set's own effect object, names ending in "+Screen" to one
 * object shared by all sets. The tests ask by name through Test and count the recorded calls on
 * the effect object, which shows where an effect was really added.
 */
#include "role/GameEffectSet.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/Recorded.h"

namespace {

int AddCalls(const IGame3DEffect* pEffect) {
    const platform::scene3d::SlotLog* pLog = platform::scene3d::RecordedSlots(pEffect);
    // Slot 4 is the one that adding an effect calls. The -1 keeps an object without a record apart
    // from one with no calls.
    return pLog ? pLog->Count(4) : -1;
}

TEST(GameEffectSet, ThreeNamesMakeThreeEffects) {
    CGameEffectSet set;
    const int nIndex = set.Add("aura_a|aura_b|aura_c");
    EXPECT_TRUE(set.Test("aura_a"));
    EXPECT_TRUE(set.Test("aura_b"));
    EXPECT_TRUE(set.Test("aura_c"));
    EXPECT_EQ(AddCalls(set.GetEffect()), 3);
    // Add returns the index of the last name in the text.
    EXPECT_EQ(nIndex, set.GetEffect()->GetEffectIndex("aura_c"));
    set.Del("aura_b");
    EXPECT_FALSE(set.Test("aura_b"));
    EXPECT_TRUE(set.Test("aura_a"));
}

TEST(GameEffectSet, ScreenEffectsAreSharedByEverySet) {
    CGameEffectSet first;
    CGameEffectSet second;
    first.Add("flash+Screen");
    // Nothing reached the set's own object.
    EXPECT_EQ(AddCalls(first.GetEffect()), 0);
    ASSERT_NE(CGameEffectSet::GetScreenEffect(), nullptr);
    EXPECT_TRUE(CGameEffectSet::GetScreenEffect()->Test("flash+Screen"));
    EXPECT_TRUE(first.Test("flash+Screen"));
    EXPECT_TRUE(second.Test("flash+Screen"));
    // Removing it through a set that never added it works, and it is gone for the first set too.
    second.Del("flash+Screen");
    EXPECT_FALSE(first.Test("flash+Screen"));
}

TEST(GameEffectSet, RefusedTextsAddNothing) {
    CGameEffectSet set;
    EXPECT_EQ(set.Add(nullptr), 0);
    // A "+" that is not "+Screen" splits the text into two words: a message
    // for the body, not effects.
    EXPECT_EQ(set.Add("spark+glow"), 0);
    // Add wants "+Screen" at the very end of the name.
    EXPECT_EQ(set.Add("spark+Screenx"), 0);
    EXPECT_EQ(set.Add("body x_message"), 0);
    EXPECT_EQ(AddCalls(set.GetEffect()), 0);
    EXPECT_FALSE(set.Test("spark"));
    EXPECT_FALSE(set.Test(nullptr));
}

TEST(GameEffectSet, ScreenNameInsideATextIsAskedOfTheSharedObject) {
    CGameEffectSet set;
    set.Add("ring");
    // Test and Del look for "+Screen" anywhere; this name is not on the screen.
    EXPECT_FALSE(set.Test("ring+Screen_x"));
    EXPECT_TRUE(set.Test("ring"));
}

TEST(GameEffectSet, LongTextIsCutToTheWorkBuffer) {
    CGameEffectSet set;
    const std::string strLong(100, 'a');
    set.Add(strLong.c_str());
    // 100 letters are too long, yet the shortened text still counts as one name.
    EXPECT_EQ(AddCalls(set.GetEffect()), 1);
}

struct AngleCase {
    int dir;
    int angle;
};

class EffectAngleTest : public ::testing::TestWithParam<AngleCase> {};

// Directions 0 to 4 give 7 - dir and 5 to 7 give 8 - dir, so 3 appears twice. Only the whole part
// of the angle is compared.
TEST_P(EffectAngleTest, DirectionGivesTheEffectAngle) {
    CGameEffectSet set;
    set.Add("trail", TRUE, GetParam().dir);
    EXPECT_EQ(static_cast<int>(set.GetDirAngle()), GetParam().angle);
}

INSTANTIATE_TEST_SUITE_P(Compass, EffectAngleTest,
                         ::testing::Values(AngleCase{0, 7}, AngleCase{1, 6}, AngleCase{2, 5}, AngleCase{3, 4},
                                           AngleCase{4, 3}, AngleCase{5, 3}, AngleCase{6, 2}, AngleCase{7, 1}));

TEST(GameEffectSet, WithoutDirectionTheAngleIsZero) {
    CGameEffectSet set;
    set.Add("trail", TRUE, 2);
    // The angle belongs to the set, not to a name: this Add without a direction clears the one
    // left by direction 2.
    set.Add("trail2");
    EXPECT_EQ(set.GetDirAngle(), 0.0f);
}

TEST(GameEffectSet, ShowOfAMissingNameDrawsNothingAndProcessSteps) {
    CGameEffectSet set;
    set.Add("ring");
    set.Show(10, 10, "absent");
    set.Show(10, 10, "ring");
    set.Show(10, 10);
    // Twenty steps are more than the 16 frames, so the effect has run out by then.
    for (int i = 0; i < 20; ++i)
        set.Process();
    // A one-shot effect of 16 frames has left the set.
    EXPECT_FALSE(set.Test("ring"));
}

}  // namespace

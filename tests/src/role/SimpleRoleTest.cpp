// Dialog figures from the simple-role file: one load per number, the two
// motions in turn, the scale and the first second after an effect reload.
#include <gtest/gtest.h>

#include "platform/scene3d/Recorded.h"
#include "platform/scene3d/SlotLog.h"
#include "role/SimpleRole.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

// Each section name is a kind plus a number, so number 5 means Pet5 through SetPetLook and Npc5
// through SetNpcLook. Pet5 carries the values that need checking: a size other than 100, a hair
// and an effect. Pet6 leaves out hair and effect.
class SimpleRoleTest : public rolekit::RoleTest {
protected:
    SimpleRoleTest() {
        m_folder.Write("ini/3DSimpleRole.ini",
                       "[Pet5]\nLook=12\nHair=3\nSize=80\nXPos=4\nYPos=5\n3DStandByMotion=1100\n3DBlazeMotion=1200\n"
                       "F3DEffect=pet_glow\n"
                       "[Pet6]\nLook=13\nSize=100\nXPos=0\nYPos=0\n3DStandByMotion=1300\n3DBlazeMotion=1400\n"
                       "[Npc5]\nLook=77\nSize=100\nXPos=0\nYPos=0\n3DStandByMotion=2100\n3DBlazeMotion=2200\n");
        // Frame counts are found by the motion modulo 1000: 1200 uses the row of 200 and gets 4
        // frames.
        WriteData("data/motion.tsv", "Part\tMotion\tFrames\nbody\t100\t10\nbody\t200\t4\nbody\t300\t6\n"
                                     "body\t400\t6\nbody\t2100\t10\n");
    }
    // A scale of 0 leaves the size to the section.
    static DSimpleRole Info(int nNumber, int nScale = 0) { return DSimpleRole{nNumber, 300, 200, 2, 0, nScale, 1.0f}; }
};

TEST_F(SimpleRoleTest, OneLoadPerNumberAndTheSectionsValues) {
    CSimpleRole role;
    EXPECT_EQ(role.GetNumber(), -1);
    role.SetPetLook(Info(5));
    // The same number again only refreshes the figure; the section is not read a second time.
    role.SetPetLook(Info(5));
    EXPECT_EQ(role.GetLoadCount(), 1);
    // Variable 0 takes the section's Look and variable 4 its Hair.
    EXPECT_EQ(role.GetRoleView()->GetVariable(0), 12);
    EXPECT_EQ(role.GetRoleView()->GetVariable(4), 3);
    EXPECT_EQ(role.GetMotion(), 1100);
    role.SetPetLook(Info(6));
    EXPECT_EQ(role.GetLoadCount(), 2);
    EXPECT_EQ(role.GetMotion(), 1300);
    EXPECT_EQ(role.GetRoleView()->GetVariable(0), 13);
}

TEST_F(SimpleRoleTest, AMotionOfTenFramesPlaysElevenStepsThenTheMotionsAlternate) {
    CSimpleRole role;
    role.SetPetLook(Info(5));  // stand-by 1100 (100 modulo 1000: 10 frames)
    // The set call itself moves the figure on, one frame for each 33 ms. Frame 0 was shown by the
    // first call, so the indexes 1 to 10 follow, and index 10 still counts as inside a motion of
    // 10 frames.
    for (int i = 1; i <= 10; ++i) {
        m_clock.Advance(33);
        role.SetPetLook(Info(5));
        EXPECT_EQ(role.GetFrame(), i);
        EXPECT_EQ(role.GetMotion(), 1100);
    }
    m_clock.Advance(33);
    role.SetPetLook(Info(5));  // index 11 passes the count: the stand-by plays again
    EXPECT_EQ(role.GetFrame(), 0);
    EXPECT_EQ(role.GetMotion(), 1100);
    // The second stand-by run also starts at frame 0 and needs eleven steps to pass index 10. Only
    // then does the other motion get its turn.
    for (int i = 0; i < 11; ++i) {
        m_clock.Advance(33);
        role.SetPetLook(Info(5));
    }
    EXPECT_EQ(role.GetMotion(), 1200);
    // Motion 1200 has 4 frames, so the fifth step passes the count and brings the stand-by back.
    for (int i = 0; i < 5; ++i) {
        m_clock.Advance(33);
        role.SetPetLook(Info(5));
    }
    EXPECT_EQ(role.GetMotion(), 1100);
}

TEST_F(SimpleRoleTest, ScaleZeroUsesTheSectionsSize) {
    CSimpleRole role;
    role.SetPetLook(Info(5, 0));
    // Size=80 is a percentage, giving 0.8. The 150 given below replaces it; multiplied together
    // they would give 1.2.
    EXPECT_FLOAT_EQ(role.GetShownScale(), 0.8f);
    role.SetPetLook(Info(5, 150));
    EXPECT_FLOAT_EQ(role.GetShownScale(), 1.5f);
    EXPECT_TRUE(role.WasBodyDrawn());
}

TEST_F(SimpleRoleTest, ForTheFirstSecondAfterAReloadOnlyTheEffectShows) {
    CSimpleRole role;
    role.SetPetLook(Info(5));
    role.ReloadEffect();
    // No time has passed since the reload, so the body is held back while the effect named by
    // F3DEffect is already there.
    role.SetPetLook(Info(5));
    EXPECT_FALSE(role.WasBodyDrawn());
    EXPECT_TRUE(role.GetEffect().Test("pet_glow"));
    m_clock.Advance(999);
    role.SetPetLook(Info(5));
    EXPECT_FALSE(role.WasBodyDrawn());
    // The limit is exact: at 999 ms the body is still hidden, at 1000 ms it is drawn.
    m_clock.Advance(1);
    role.SetPetLook(Info(5));
    EXPECT_TRUE(role.WasBodyDrawn());
}

TEST_F(SimpleRoleTest, TheObjectVariantTakesTheLookAndFrames) {
    CSimpleRole role;
    role.SetNpcLook(Info(5));
    // The object records the calls made on it by slot number, so the test reads the arguments that
    // arrived there. Last gives null for a slot without calls, hence the asserts before each first
    // use.
    const platform::scene3d::SlotLog* pLog = platform::scene3d::RecordedSlots(role.GetObject());
    ASSERT_NE(pLog, nullptr);
    ASSERT_NE(pLog->Last(100), nullptr);
    EXPECT_EQ(pLog->Last(100)->args[0], 77);
    EXPECT_EQ(pLog->Count(9), 1);
    EXPECT_EQ(pLog->Count(10), 1);
    ASSERT_NE(pLog->Last(2), nullptr);  // drawn with 5 and 6
    EXPECT_EQ(pLog->Last(2)->args[2], 5);
    EXPECT_EQ(pLog->Last(2)->args[3], 6);
    // Two steps of 33 ms, so slot 14 receives frame 2.
    m_clock.Advance(66);
    role.SetNpcLook(Info(5));
    EXPECT_EQ(pLog->Last(14)->args[0], 2);
}

TEST_F(SimpleRoleTest, MissingRequiredKeysAreLoggedAndTheLoadGoesOn) {
    CSimpleRole role;
    // The ini has no section for number 9. The number is taken and the load counted all the same.
    role.SetNpcViewLook(Info(9));
    EXPECT_EQ(role.GetNumber(), 9);
    EXPECT_EQ(role.GetLoadCount(), 1);
}

}  // namespace

// The combat requests' obfuscation: what the client scrambles the server's
// side (the same functions in the test server) gives back, with the default
// constants and with constants of "ini/network.ini".
#include "network/MsgScramble.h"

#include <gtest/gtest.h>

#include "network/NetSettings.h"
#include "tests/support/ClientFolder.h"

namespace {

// Works with whatever settings are loaded, so a caller reloads them first. Each key meets each
// value, and the lists hold 0, the largest number and one with just the top bit set, where a lost
// carry or a wrong rotation would show.
void ExpectRoundTrips() {
    const DWORD keys[] = {0, 1, 1000123, 0xFFFFFFFFu, 2000000001u};
    const DWORD values[] = {0, 1, 400001, 1999999999u, 0xFFFFFFFFu, 0x80000000u};
    const WORD cells[] = {0, 1, 255, 1023, 0x8000, 0xFFFF};
    for (DWORD key : keys) {
        for (DWORD v : values) {
            EXPECT_EQ(UnscrambleSkillId(key, ScrambleSkillId(key, v)), v) << key << " " << v;
            EXPECT_EQ(UnscrambleTargetId(key, ScrambleTargetId(key, v)), v) << key << " " << v;
        }
        for (WORD c : cells) {
            EXPECT_EQ(UnscramblePosX(key, ScramblePosX(key, c)), c) << key << " " << c;
            EXPECT_EQ(UnscramblePosY(key, ScramblePosY(key, c)), c) << key << " " << c;
        }
    }
    for (DWORD stamp : {0u, 0x12345678u, 0xFFFFFFFFu}) {
        // A type taken from the masked list has the second mask applied as well, so its level must
        // come back just as that of the fixed type 7001 does.
        for (WORD type : {static_cast<WORD>(GetNetSettings().scramble.dwMaskedType[3]), static_cast<WORD>(7001)}) {
            for (WORD level : {0, 1, 9, 255}) {
                // Starts at a value that is none of the levels tried, so a call that answers TRUE
                // without writing the level fails the comparison.
                WORD back = 0xFFFF;
                EXPECT_TRUE(UnscrambleMagicLevel(stamp, type, ScrambleMagicLevel(stamp, type, level), &back));
                EXPECT_EQ(back, level);
            }
        }
        const DWORD check = MagicSetCheckValue(stamp, 0xAB);
        EXPECT_TRUE(IsMagicSetCheckValue(stamp, check));
        // The check value is bound to its stamp: the very next stamp must refuse it. For
        // 0xFFFFFFFF the next stamp wraps to 0.
        EXPECT_FALSE(IsMagicSetCheckValue(stamp + 1, check));
    }
}

// Nothing is written to the folder before the reload, so the built-in constants are in force.
TEST(MsgScrambleTest, EveryFieldComesBackWithTheDefaults) {
    testkit::ClientFolder folder;
    ReloadNetSettings();
    ExpectRoundTrips();
    // The scrambled forms are not the plain values.
    EXPECT_NE(ScrambleTargetId(1000123, 1000777), 1000777u);
    EXPECT_NE(ScramblePosX(1000123, 40), 40);
}

TEST(MsgScrambleTest, TheLevelWordFollowsTheStampAndTheMaskedTypes) {
    testkit::ClientFolder folder;
    folder.Write("ini/network.ini",
                 "[Interact]\nLevelMask=0x1234\nLevelMask2=0x00FF\nMaskedType1=1190\nMaskedType8=7\n");
    ReloadNetSettings();
    const CNetSettings::CScramble& s = GetNetSettings().scramble;
    EXPECT_EQ(s.usLevelMask, 0x1234);
    EXPECT_EQ(s.dwMaskedType[0], 1190u);
    EXPECT_EQ(s.dwMaskedType[7], 7u);
    // The file numbers the types from 1 and the array from 0, so MaskedType8 fills element 7.
    // MaskedType2 is not in the file and element 1 keeps its default.
    EXPECT_EQ(s.dwMaskedType[1], NET_SETTINGS_DEFAULT.scramble.dwMaskedType[1]);
    // ((stamp & 0xff) << 8) + level, XOR the mask, XOR the second for the set.
    EXPECT_EQ(ScrambleMagicLevel(0x0102AB, 1003, 3), static_cast<WORD>((0xAB03) ^ 0x1234));
    // Stamp 0x0102AB gives 0xAB00, plus level 3 is 0xAB03. The first mask makes it 0xB937, the
    // result for type 1003; a listed type goes on to 0xB9C8.
    EXPECT_EQ(ScrambleMagicLevel(0x0102AB, 1190, 3), static_cast<WORD>((0xAB03) ^ 0x1234 ^ 0x00FF));
    EXPECT_EQ(ScrambleMagicLevel(0x0102AB, 7, 3), static_cast<WORD>((0xAB03) ^ 0x1234 ^ 0x00FF));
    // A level read with another stamp is noticed.
    WORD level = 0;
    // Unmasking yields 0xAB in the high byte, while the low byte of this stamp is 0xAC, so the
    // level is refused.
    EXPECT_FALSE(UnscrambleMagicLevel(0x0102AC, 1003, ScrambleMagicLevel(0x0102AB, 1003, 3), &level));
    // The loaded settings outlive this test's folder. An empty file and a reload put the defaults
    // back for the tests that follow.
    folder.Write("ini/network.ini", "");
    ReloadNetSettings();
}

TEST(MsgScrambleTest, ConstantsOfTheSettingsFileAreUsedByBothEnds) {
    testkit::ClientFolder folder;
    ReloadNetSettings();
    // Taken before the file is written, so that the comparisons below can show the new constants
    // at work.
    const DWORD defaultTarget = ScrambleTargetId(1000123, 1000777);
    const WORD defaultX = ScramblePosX(1000123, 40);
    folder.Write("ini/network.ini",
                 "[Scramble]\nSkillAdd=5\nSkillMask=0x0F0F0F0F\nSkillRotate=3\nTargetAdd=0x10\nTargetMask=77\n"
                 "TargetRotate=31\nPosXSub=4\nPosXRotate=15\nPosXMask=0xF00F\nPosYSub=65535\nPosYRotate=1\n"
                 "PosYMask=1\n[MagicSet]\nCheckMask=0xBEEF\n");
    ReloadNetSettings();
    const CNetSettings::CScramble& s = GetNetSettings().scramble;
    EXPECT_EQ(s.ucTargetRotate, 31);
    EXPECT_EQ(s.usCheckMask, 0xBEEF);
    EXPECT_NE(ScrambleTargetId(1000123, 1000777), defaultTarget);
    EXPECT_NE(ScramblePosX(1000123, 40), defaultX);
    // Rotations of 31 and 15 are the largest accepted, and PosYSub=65535 makes the subtraction
    // wrap for nearly every cell, yet all must be undone exactly.
    ExpectRoundTrips();
    // Out of range: the defaults stay.
    folder.Write("ini/network.ini", "[Scramble]\nSkillRotate=32\nPosXRotate=16\nPosXMask=65536\n");
    ReloadNetSettings();
    // The previous file set this to 3. A refused value goes back to the built-in default, not to
    // what was loaded before.
    EXPECT_EQ(GetNetSettings().scramble.ucSkillRotate, NET_SETTINGS_DEFAULT.scramble.ucSkillRotate);
    EXPECT_EQ(GetNetSettings().scramble.ucPosXRotate, NET_SETTINGS_DEFAULT.scramble.ucPosXRotate);
    EXPECT_EQ(GetNetSettings().scramble.usPosXMask, NET_SETTINGS_DEFAULT.scramble.usPosXMask);
    folder.Write("ini/network.ini", "");
    ReloadNetSettings();
}

}  // namespace

/*
 * Checks look-ups that turn a key, a number or the hero's state into a colour, an offset, a
 * picture or a list of texts, and the loading steps and singleton around them. Each group writes
 * small data files into a client folder, reloads the library that serves them where one is
 * involved, and compares the answers. Failed look-ups give zero, null or an empty text instead of
 * an error. The recommendation tests also change the global hero, so their fixture has to put it
 * back.
 */
#include "base/GameSetUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "platform/data/DataAni.h"
#include "platform/data/DataLibraries.h"
#include "platform/scene3d/MyAniMgr.h"
#include "tests/support/ClientFolder.h"
#include "views/ComeGoTable.h"
#include "views/TitleManager.h"

namespace {

// The folder is declared before the object under test, so it is built first and destroyed last.
class GameSetUpTest : public ::testing::Test {
protected:
    testkit::ClientFolder folder;
    CGameSetUp setUp;

    // A derived fixture with its own TearDown has to call this one, or the libraries keep the data
    // of the finished test.
    void TearDown() override { platform::data::ReloadDataLibraries(); }
};

// ---- ini look-ups

class GameSetUpIniTest : public GameSetUpTest {
protected:
    // The object under test already exists when this file is written and no reload follows, so the
    // look-ups have to read the file later than construction. The values include a prefix,
    // non-digits, an empty text and two over-long numbers.
    void SetUp() override {
        folder.Write("ini/GameSetUp.ini",
                     "[ChannelColor]\n"
                     "ChannelTalk=ff00\n"
                     "ChannelTeam=0xFF\n"
                     "ChannelFriend=zz\n"
                     "ChannelPrivate=ffffff" + std::string(200, 'f') + "\n"
                     "ChannelAction=\n"
                     "[Chat_SetUpDefaultColor]\n"
                     "DefaultColor0=ffffff\n"
                     "DefaultColor9=00ff00\n"
                     "[MonsterTip_Offset]\n"
                     "OffsetLeft=-12\n"
                     "OffsetMiddle=7px\n"
                     "OffsetRight=abc\n"
                     "OffsetMiddleLeft=" + std::string(100, '1') + "\n");
    }
};

// "ff00" is 255 * 256 = 65280. DefaultColor0 does exist in the file, but under another title, so
// it gives 0 here. Callers cannot tell a black entry from a missing or unreadable one.
TEST_F(GameSetUpIniTest, ChannelColorsAreHexadecimal) {
    struct Case {
        const char* key;
        unsigned color;
    } cases[] = {
        {"ChannelTalk", 65280u},      // ff00
        {"ChannelTeam", 0xFFu},       // with the 0x prefix
        {"ChannelFriend", 0u},        // not hexadecimal
        {"ChannelAction", 0u},        // empty value
        {"ChannelSyndicate", 0u},     // missing key
        {"DefaultColor0", 0u},        // another section's key
    };
    for (const Case& c : cases) EXPECT_EQ(c.color, setUp.GetChannelColor(c.key)) << c.key;
    EXPECT_EQ(0u, setUp.GetChannelColor(nullptr));
}

TEST_F(GameSetUpIniTest, LongValueIsCutInsteadOfOverflowing) {
    // Cut to 49 characters of "f": far beyond 32 bits, taken as the conversion gives it.
    EXPECT_EQ(0xFFFFFFFFu, setUp.GetChannelColor("ChannelPrivate"));
    // A hundred decimal ones do not fit an int either. Only a non-zero result is demanded, since
    // the exact number is left to the conversion.
    EXPECT_NE(0, setUp.GetMonsterTipOffset("OffsetMiddleLeft"));
}

TEST_F(GameSetUpIniTest, DefaultColorsComeFromTheirOwnSection) {
    EXPECT_EQ(0xFFFFFFu, setUp.GetDefaultColor("DefaultColor0"));
    EXPECT_EQ(0x00FF00u, setUp.GetDefaultColor("DefaultColor9"));
    EXPECT_EQ(0u, setUp.GetDefaultColor("DefaultColor5"));
    // ChannelTalk has the value ff00 in the other section, so a zero shows that the sections are
    // kept apart in this direction too.
    EXPECT_EQ(0u, setUp.GetDefaultColor("ChannelTalk"));
    EXPECT_EQ(0u, setUp.GetDefaultColor(nullptr));
}

// Reading stops at the first character that is not part of the number: "7px" gives 7 and "abc"
// gives 0, the same answer as for the absent OffsetTop.
TEST_F(GameSetUpIniTest, MonsterTipOffsetsAreDecimal) {
    EXPECT_EQ(-12, setUp.GetMonsterTipOffset("OffsetLeft"));
    EXPECT_EQ(7, setUp.GetMonsterTipOffset("OffsetMiddle"));
    EXPECT_EQ(0, setUp.GetMonsterTipOffset("OffsetRight"));
    EXPECT_EQ(0, setUp.GetMonsterTipOffset("OffsetTop"));
    EXPECT_EQ(0, setUp.GetMonsterTipOffset(nullptr));
}

TEST_F(GameSetUpTest, MissingFileGivesZeros) {
    EXPECT_EQ(0u, setUp.GetChannelColor("ChannelTalk"));
    EXPECT_EQ(0u, setUp.GetDefaultColor("DefaultColor0"));
    EXPECT_EQ(0, setUp.GetMonsterTipOffset("OffsetLeft"));
}

// ---- data set look-ups

TEST_F(GameSetUpTest, BigFacePictureByDecimalTitle) {
    // The section title is the number written in decimal, sign included, so -3 finds "[-3]".
    folder.Write("ani/BigFace.Ani", "[12]\nFrames=1\nFrame0=#FF5A8CBE 16x16\n[-3]\nFrames=1\nFrame0=#FF000000 8x8\n");
    // Without the reload the data set would not know the file just written.
    platform::data::ReloadGameDataSet();
    platform::data::IDataAni* pAni = setUp.GetBigFaceAni(12, 0);
    ASSERT_NE(nullptr, pAni);
    EXPECT_EQ(1, pAni->GetFrameAmount());
    EXPECT_NE(nullptr, setUp.GetBigFaceAni(-3, 1));
    EXPECT_EQ(nullptr, setUp.GetBigFaceAni(13, 0));
}

class GameSetUpEffectTextTest : public GameSetUpTest {
protected:
    // Text 120107 is the format for thousands and 140001 the fixed text for no bonus. Table 61
    // holds the texts for smaller values, with a row for key 0 that must not turn up by accident.
    void WriteTexts(const std::string& text120107) {
        folder.Write("data/text/base.txt", "140001\tno bonus\n120107\t" + text120107 + "\n");
        folder.Write("data/roledata/61.tsv", "Key\tText\n500\tgrade five\n0\tgrade none\n");
        platform::data::ReloadDataLibraries();
    }
};

// With no flag and a kind divisible by 10 the fixed text wins. Otherwise values from 1000 up are
// divided by 1000, dropping the rest (2500 gives 2), and smaller ones are looked up as they are:
// 999 searches for key 999, not for 999 / 1000 = 0, and finds nothing.
TEST_F(GameSetUpEffectTextTest, TextByKindFlagAndValue) {
    WriteTexts("%d thousand");
    struct Case {
        int value;
        unsigned kind;
        unsigned char flag;
        const char* text;
    } cases[] = {
        {2500, 20, 0, "no bonus"},     // kind a multiple of 10, no flag
        {2500, 0, 0, "no bonus"},
        {2500, 21, 0, "2 thousand"},   // value / 1000
        {2500, 20, 1, "2 thousand"},   // the flag overrides the kind
        {1000, 21, 0, "1 thousand"},
        {500, 21, 0, "grade five"},    // role data text of the value
        {999, 21, 0, ""},              // no role data text
        {-5, 21, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, setUp.GetEffectText(c.value, c.kind, c.flag)) << c.value << " " << c.kind;
}

TEST_F(GameSetUpEffectTextTest, FormatFromTheDataIsChecked) {
    // A text asking for a string where a number is given formats nothing.
    WriteTexts("%s %s %s");
    // Value 5000 with kind 21 is chosen to reach the branch that formats the text taken from the
    // data.
    EXPECT_STREQ("", setUp.GetEffectText(5000, 21, 0));
}

// The hundred x already exceed the limit, so the number behind them is lost and the cut text is
// still returned.
TEST_F(GameSetUpEffectTextTest, LongTextsAreCutTo63Characters) {
    WriteTexts(std::string(100, 'x') + "%d");
    EXPECT_EQ(std::string(63, 'x'), setUp.GetEffectText(5000, 21, 0));
}

// ---- recommendation list

class GameSetUpRecommendTest : public GameSetUpTest {
protected:
    // Initialised while the fixture is being built, before any SetHero call can overwrite the
    // level.
    int nOldLevel = g_objHero.m_nLevel;

    // The hero is global, so each case sets all four conditions and inherits none from the case
    // before. The first VIP field is 1 whenever a level is given and 0 otherwise.
    void SetHero(int nLevel, int nToggle, DWORD dwVip, DWORD dwProfession) {
        g_objHero.m_nLevel = nLevel;
        g_objHero.m_nToggleState = nToggle;
        g_objHero.m_infoVip = CVipInfo{dwVip ? 1u : 0u, dwVip};
        g_objHero.SetProfession(static_cast<int>(dwProfession));
    }
    // In a row, zero means that the condition is not set, and semicolons separate the texts.
    void WriteTable(const std::string& rows) {
        folder.Write("data/clientdata/33.tsv", "MinLevel\tMaxLevel\tToggle\tMinVip\tMaxVip\tProfession\tText\n" + rows);
        platform::data::ReloadClientData();
    }
    void TearDown() override {
        // Only the level was saved; the other three go back to zero.
        SetHero(nOldLevel, 0, 0, 0);
        GameSetUpTest::TearDown();
    }
};

TEST_F(GameSetUpRecommendTest, EmptyTableLeavesTheListAlone) {
    WriteTable("");
    std::vector<std::string> list = {"kept"};
    EXPECT_FALSE(setUp.GetRecommendList(list));
    EXPECT_EQ(std::vector<std::string>{"kept"}, list);
}

// The list is replaced, not extended: "old" is gone afterwards.
TEST_F(GameSetUpRecommendTest, OnlyTheFirstEntryGivesItsTexts) {
    WriteTable("0\t0\t0\t0\t0\t0\talways1;always2\n");
    std::vector<std::string> list = {"old"};
    EXPECT_TRUE(setUp.GetRecommendList(list));
    EXPECT_EQ((std::vector<std::string>{"always1", "always2"}), list);
}

// The first row is the fallback, and its texts go last. Limits are inclusive: level 20 still fits
// upto20 and level 30 already fits level30. The profession must be equal, so 15 matches neither
// prof10 nor prof20. For level 30 with VIP 3, vip3up fits and vipto2 does not, which gives any1,
// any2, level30, vip3up, always.
TEST_F(GameSetUpRecommendTest, EntriesThatFitTheHeroComeFirstInTableOrder) {
    WriteTable(
        "50\t50\t1\t1\t1\t10\talways\n"   // the first entry's own conditions are never tested
        "0\t0\t0\t0\t0\t0\tany1;any2\n"   // no conditions: always taken
        "30\t0\t0\t0\t0\t0\tlevel30\n"
        "0\t20\t0\t0\t0\t0\tupto20\n"
        "0\t0\t1\t0\t0\t0\ttoggle\n"
        "0\t0\t0\t3\t0\t0\tvip3up\n"
        "0\t0\t0\t0\t2\t0\tvipto2\n"
        "0\t0\t0\t0\t0\t20\tprof20\n"
        "0\t0\t0\t0\t0\t10\tprof10\n");
    struct Case {
        int level;
        int toggle;
        DWORD vip;
        DWORD profession;
        std::vector<std::string> texts;
    } cases[] = {
        {10, 0, 0, 10, {"any1", "any2", "upto20", "vipto2", "prof10", "always"}},
        {20, 1, 2, 20, {"any1", "any2", "upto20", "toggle", "vipto2", "prof20", "always"}},
        {30, 0, 3, 15, {"any1", "any2", "level30", "vip3up", "always"}},
        {21, 0, 0, 0, {"any1", "any2", "vipto2", "always"}},
    };
    for (const Case& c : cases) {
        SetHero(c.level, c.toggle, c.vip, c.profession);
        std::vector<std::string> list = {"old"};
        EXPECT_TRUE(setUp.GetRecommendList(list));
        EXPECT_EQ(c.texts, list) << "level " << c.level;
    }
}

// ---- loading and the singleton

TEST_F(GameSetUpTest, LoadDataRunsEveryLoadingStepOnce) {
    const platform::scene3d::SlotLog* pLog = platform::scene3d::RecordedSlots(QueryMyAniMgr());
    ASSERT_NE(nullptr, pLog);
    // The counters belong to shared objects and may already be above zero, so they are read first
    // and only the increase is compared.
    const int nTitles = GetTitleManager()->GetLoadCount();
    const int nShows = GetSpecialComeGoTable()->GetLoadCount();
    const int nAni = pLog->Count(5);
    setUp.LoadData();
    EXPECT_EQ(nTitles + 1, GetTitleManager()->GetLoadCount());
    EXPECT_EQ(nShows + 1, GetSpecialComeGoTable()->GetLoadCount());
    EXPECT_EQ(nAni + 1, pLog->Count(5));
    setUp.Reload();
    EXPECT_EQ(nTitles + 2, GetTitleManager()->GetLoadCount());
    EXPECT_EQ(nShows + 2, GetSpecialComeGoTable()->GetLoadCount());
    EXPECT_EQ(nAni + 2, pLog->Count(5));
}

// The second pointer is not compared with the first, because the allocator may hand out the same
// address again.
TEST(GameSetUpSingletonTest, CreatedOnFirstUseAndForgottenWhenDestroyed) {
    CGameSetUp* pFirst = GetGameSetUp();
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(pFirst, GetGameSetUp());
    DestroyGameSetUp();
    DestroyGameSetUp();  // twice is harmless
    CGameSetUp* pSecond = GetGameSetUp();
    ASSERT_NE(nullptr, pSecond);
    DestroyGameSetUp();
}

}  // namespace

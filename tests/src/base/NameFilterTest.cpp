/*
 * Checks name filtering and group preloading against files that each test writes into a client
 * folder of its own. A written file counts only once ReloadGameDataSet has run, so the tests go in
 * the order write, reload, ask. Names go in as GBK bytes, where a character may take two bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/SharedHelpers.h"
#include "platform/core/Files.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/ClientFolder.h"

namespace {

class NameFilterTest : public ::testing::Test {
protected:
    testkit::ClientFolder folder;

    void SetUp() override {
        // The list file is UTF-8; the names below are GBK literals.
        folder.Write("ini/BannedNames.txt", u8"# barred words\nGM\ngm\n客服\n\n");
        // Must follow the write, or the names would be checked against whatever list was loaded
        // before.
        platform::data::ReloadGameDataSet();
    }
    void TearDown() override { platform::data::ReloadGameDataSet(); }
};

TEST_F(NameFilterTest, BarredWordsAnywhereInTheName) {
    EXPECT_FALSE(IsNameAllowed("GM"));
    EXPECT_FALSE(IsNameAllowed("xxGMxx"));
    // Caught by the lower-case entry "gm"; "Gmail" below passes because "Gm" is neither listed
    // spelling, so matching is case-sensitive.
    EXPECT_FALSE(IsNameAllowed("agmb"));
    EXPECT_FALSE(IsNameAllowed("我是客服"));
    EXPECT_TRUE(IsNameAllowed("Gmail"));
    EXPECT_FALSE(IsNameAllowed(nullptr));
}

TEST_F(NameFilterTest, MatchesStartOnCharacterBoundaries) {
    // 0x81 0x47 is one character whose trail byte is 'G'; "GM" is not in the name.
    EXPECT_TRUE(IsNameAllowed("a\x81\x47M"));
    // After the pair 0x81 0x47 the next character starts at 'G', so this "GM" does lie on a
    // boundary.
    EXPECT_FALSE(IsNameAllowed("a\x81\x47GM"));
}

TEST_F(NameFilterTest, GlyphTests) {
    EXPECT_TRUE(IsNameAllowed("Alice"));
    EXPECT_TRUE(IsNameAllowed("小明"));
    EXPECT_TRUE(IsNameAllowed("J.R"));
    // A blank draws nothing, at either end or on its own.
    EXPECT_FALSE(IsNameAllowed(" Bob"));
    EXPECT_FALSE(IsNameAllowed("Bob "));
    EXPECT_TRUE(IsNameAllowed(""));
}

TEST_F(NameFilterTest, JapaneseSkipsTheGlyphTests) {
    folder.Write("data/gamedata.ini", "language=Japanese\n");
    platform::data::ReloadGameDataSet();
    EXPECT_TRUE(IsNameAllowed(" Bob"));
    // The language setting drops only the glyph tests; the word list still applies.
    EXPECT_FALSE(IsNameAllowed("GM"));
}

TEST(NameFilterFileTest, WithoutTheListNoWordIsBarred) {
    testkit::ClientFolder folder;
    platform::data::ReloadGameDataSet();
    EXPECT_TRUE(IsNameAllowed("GM"));
}

TEST(NameFilterFileTest, SampleListBarsTheSystemWords) {
    testkit::ClientFolder folder;
    platform::data::ReloadGameDataSet();
    std::string list;
    const std::string sample = std::string(VARNEL_SAMPLE_DIR) + "/ini/BannedNames.txt";
    ASSERT_TRUE(platform::ReadWholeFile(sample.c_str(), list));
    folder.Write("ini/BannedNames.txt", list);
    // Each case variant of GM is tried on its own. The "x" in front shows that a word is also
    // found after the start of the name.
    for (const char* word : {"代练", "外挂", "中奖", "管理", "客服", "GM", "Gm", "gm", "gM", "领奖", "爸", "爷", "妈", "爹",
                             "老子", "共产", "系统", "台湾", "台独"}) {
        EXPECT_FALSE(IsNameAllowed((std::string("x") + word).c_str()));
    }
}

TEST(PreloadAniGroupTest, KnownGroupsOnly) {
    testkit::ClientFolder folder;
    folder.Write("data/anigroup.tsv", "Name\tResource\tTexture\nlogin\t1;2\t10;20\n");
    platform::data::ReloadGameDataSet();
    EXPECT_TRUE(PreloadAniGroup("login"));
    EXPECT_FALSE(PreloadAniGroup("missing"));
    EXPECT_FALSE(PreloadAniGroup(nullptr));
    platform::data::ReloadGameDataSet();
}

}  // namespace

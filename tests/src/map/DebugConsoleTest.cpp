/*
 * The console is checked through the rows it keeps, its current attribute and the copy of its
 * output in a file. The fixture stores the greeting under number 220180 and names the output file
 * before a test opens its console. Writes to a closed console or outside its screen must leave no
 * trace.
 */
#include "map/DebugConsole.h"

#include <gtest/gtest.h>

#include "platform/data/DataLibraries.h"
#include "tests/support/ClientFolder.h"

namespace {

class DebugConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("data/text/console.txt", "220180\tRecorder console\n");
        platform::data::ReloadGameDataSet();
        CDebugConsole::SetOutputFile("debug/console.txt");
    }
    // The output file is set for the class, not for one console, so it would otherwise stay in
    // force after this test.
    void TearDown() override { CDebugConsole::SetOutputFile(nullptr); }

    testkit::ClientFolder m_folder;
};

TEST_F(DebugConsoleTest, OpensOnceWithItsGreetingAndTitle) {
    CDebugConsole console;
    EXPECT_FALSE(console.IsOpen());
    ASSERT_TRUE(console.Open("GameRecord 42"));
    // Refused while open, and the first title stays.
    EXPECT_FALSE(console.Open("again"));
    EXPECT_EQ(console.GetTitle(), "GameRecord 42");
    EXPECT_EQ(console.GetRow(0), "Recorder console");
    EXPECT_EQ(console.GetAttribute(), CDebugConsole::OPEN_ATTRIBUTE);
    const std::string out = m_folder.Read("debug/console.txt");
    EXPECT_NE(out.find("GameRecord 42"), std::string::npos);
    EXPECT_NE(out.find("Recorder console"), std::string::npos);
}

TEST_F(DebugConsoleTest, WritesAtAPlaceAndCopiesOnlyChanges) {
    CDebugConsole console;
    console.WriteAt(CConsoleText{1, 1, 0, "closed"});
    EXPECT_EQ(console.GetRow(1), "");
    ASSERT_TRUE(console.Open(nullptr));
    console.WriteAt(CConsoleText{1, 3, 0, "frame: 1 / 9"});
    console.WriteAt(CConsoleText{1, 3, 0, "frame: 1 / 9"});
    // The text began at column 1, after a blank in column 0, so column 3 holds the "a" of "frame".
    console.WriteAt(CConsoleText{3, 3, 12, "X"});
    EXPECT_EQ(console.GetRow(3), " frXme: 1 / 9");
    EXPECT_EQ(console.GetAttribute(), 12);
    console.WriteAt(CConsoleText{1, 3, 0, "y"});
    // Attribute 0 in a text selects the default.
    EXPECT_EQ(console.GetAttribute(), CDebugConsole::DEFAULT_ATTRIBUTE);
    // Out of the screen: nothing.
    console.WriteAt(CConsoleText{-1, 3, 0, "z"});
    console.WriteAt(CConsoleText{0, 5000, 0, "z"});
    console.WriteAt(CConsoleText{0, 4, 0, nullptr});
    EXPECT_EQ(console.GetRow(5000), "");
    const std::string out = m_folder.Read("debug/console.txt");
    size_t n = 0;
    for (size_t at = out.find("frame: 1 / 9"); at != std::string::npos; at = out.find("frame: 1 / 9", at + 1)) ++n;
    // The second, equal write changed no cell, so nothing was added to the file.
    EXPECT_EQ(n, 1u);
    // Place, then size: right is 5 + 200, bottom 6 + 250.
    console.Move(5, 6, 200, 250);
    EXPECT_EQ(console.GetRect().right, 205);
    EXPECT_EQ(console.GetRect().bottom, 256);
    console.Close();
    EXPECT_FALSE(console.IsOpen());
}

TEST_F(DebugConsoleTest, ARowIsCutAtItsEndWithoutSplittingACharacter) {
    CDebugConsole console;
    ASSERT_TRUE(console.Open(nullptr));
    // From column 1, the last column holds the lead byte of the 128th pair.
    std::string strText;
    for (int i = 0; i < 130; ++i)
        strText += "\xB0\xA1";
    console.WriteAt(CConsoleText{1, 2, 0, strText.c_str()});
    // 127 whole pairs fill columns 1 to 254. Column 255 has room for one byte only, so the 128th
    // pair is left out entirely.
    EXPECT_EQ(console.GetRow(2), " " + strText.substr(0, 254));
}

}  // namespace

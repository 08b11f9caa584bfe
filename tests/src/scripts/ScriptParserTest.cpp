/*
 * Checks the way from script text to commands ready to run. The trigger table loads a script by
 * name and keeps its lines by block, the parser turns one block into a stream of sequences, and
 * each sequence holds command records and a delay. Argument splitting and the replacing of name
 * tags are also tested on their own. The parser tests write a small script and then read the
 * stream that comes out.
 */
#include "scripts/ScriptParser.h"

#include <gtest/gtest.h>

#include "scripts/ScriptTriggerTable.h"
#include "tests/src/scripts/ScriptTestKit.h"

namespace {

using scriptkit::ScriptTest;

class ScriptParserTest : public ScriptTest {
protected:
    // Parses block 1 of a script into a stream of the hero.
    BOOL ParseInto(CScriptStream& stream, const std::string& text) {
        WriteScript("t", text);
        stream.m_idOwner = scriptkit::kHeroId;
        // The parser is local, so it unloads the script on return. The next call can then write
        // other text under the same name and have it read afresh.
        CScriptParser parser(&stream, TRUE);
        return parser.Parse("t", scriptkit::kHeroId, 1);
    }
};

TEST_F(ScriptParserTest, TheCacheKeepsBlocksByTheirLow16BitsAndSkipsBadLines) {
    // Block 7 has two good lines, " Walk" and Dir=1. The line without an equals sign and the one
    // without a colon are dropped, and the repeated [7] adds nothing, so role 9 never appears.
    WriteScript("cache", "[PARAM]\n1:Walk=1,1\n[7]\n1: Walk=3,4\n1:Walk\nnocolon=5\n2:Dir=1\n[7]\n9:Dir=2\n[70000]\n1:Dir=3\n");
    CScriptTriggerTable& table = GetScriptStreamMgr()->GetTriggerTable();
    ASSERT_TRUE(table.LoadScript("cache"));
    EXPECT_EQ(table.GetLineCount("cache", 7), 2);
    EXPECT_EQ(table.GetLineCount("cache", 65543), 2);  // 65543 & 0xFFFF is 7
    // 70000 does not fit in 16 bits, and asking for that block finds no lines.
    EXPECT_EQ(table.GetLineCount("cache", 70000), 0);
    ASSERT_NE(table.GetLine("cache", 7, 0), nullptr);
    EXPECT_STREQ(table.GetLine("cache", 7, 0)->strCmd, " Walk");  // taken exactly
    EXPECT_STREQ(table.GetLine("cache", 7, 0)->strArgs, "3,4");
    EXPECT_EQ(table.GetLine("cache", 7, 1)->nRole, 2);
    // An index past the last line gives null.
    EXPECT_EQ(table.GetLine("cache", 7, 2), nullptr);
    // Line numbers in the log count from 1 after the block header and include good lines: "1:Walk"
    // is the second.
    EXPECT_TRUE(Logged("####### script [ cache ] format error. block:7. line:2. ########"));
    table.UnloadScript("cache");
    EXPECT_FALSE(table.IsScriptLoaded("cache"));
    // Names that would leave the folder are refused as missing files.
    for (const char* pszName : {"../x", "a/b", "a\\b", "c:d", "a\tb", ""})
        EXPECT_FALSE(table.LoadScript(pszName)) << pszName;
    EXPECT_FALSE(table.LoadScript("nowhere"));
    EXPECT_TRUE(Logged("####### Open script [ nowhere ] error. ########"));
}

TEST_F(ScriptParserTest, ArgumentsSplitAtCommasKeepingOnlyTheLastEmptyPiece) {
    struct Case {
        const char* text;
        int amount;
        int first;
        int second;
    };
    // Empty pieces at the front or in the middle vanish and later ones move up, so ",5" has 5 as
    // its first argument. A trailing comma does leave an empty piece, so "10,20," counts 3. Empty
    // text still counts as one argument, which reads as 0.
    const Case cases[] = {{"10,,20", 2, 10, 20}, {"10,20,", 3, 10, 20}, {"", 1, 0, 0}, {",5", 1, 5, 0}};
    for (const Case& c : cases) {
        CScriptArgs args;
        EXPECT_TRUE(args.Split(c.text)) << c.text;
        EXPECT_EQ(args.GetAmount(), c.amount) << c.text;
        EXPECT_EQ(args.GetInt(0), c.first) << c.text;
        EXPECT_EQ(args.GetInt(1), c.second) << c.text;
        // An index outside the arguments reads as 0, so callers can ask for optional ones without
        // checking the amount.
        EXPECT_EQ(args.GetInt(-1), 0) << c.text;
    }
    CScriptArgs none;
    EXPECT_FALSE(none.Split(nullptr));
}

TEST_F(ScriptParserTest, CommandWordsFillTheirRecords) {
    struct Case {
        const char* line;
        int kind;
        int role;
        int posX;
        int posY;
        int value1;
        int value2;
        int value6;
        int mode;
    };
    // Both Walk lines give the same record, because the empty middle piece is dropped. A direction
    // is reduced by remainder and keeps its sign: 11 becomes 3 but -3 stays -3, where a mask with
    // 7 would give 5. nValue6 is -1 for commands without a direction. DelayTime with a role, here
    // 2, is an ordinary command and does not cut the sequence.
    const Case cases[] = {
        {"1:Walk=10,,20", 5, 1, 10, 20, 0, 0, -1, 1},
        {"1:Walk=10,20,", 5, 1, 10, 20, 0, 0, -1, 1},
        {"1:Dir=11", 2, 1, 0, 0, 0, 0, 3, 0},
        {"1:Dir=-3", 2, 1, 0, 0, 0, 0, -3, 0},
        {"4:CycActionToPos=100,7,1,3,4", 18, 4, 3, 4, 7, 100, -1, 1},  // speed a1, mode a2
        {"2:DelayTime=500", 34, 2, 0, 0, 500, 0, -1, 0},
        {"0:CameraShake=1,20,1000,10", 71, 0, 0, 0, 10, 20, -1, 1},     // reversed
        {"0:CameraZoom=1,90,5", 72, 0, 0, 0, 5, 0, -1, 1},
        {"5:RWeapon=410", 56, 5, 0, 0, 0, 410, -1, 0},
    };
    for (const Case& c : cases) {
        CScriptStream stream;
        ASSERT_TRUE(ParseInto(stream, std::string("[1]\n") + c.line + "\n")) << c.line;
        ASSERT_GE(stream.GetSequenceAmount(), 1) << c.line;
        const ScriptCmd* pCmd = stream.GetSequence(0)->GetCmd(0);
        ASSERT_NE(pCmd, nullptr) << c.line;
        EXPECT_EQ(pCmd->nKind, c.kind) << c.line;
        EXPECT_EQ(pCmd->nRole, c.role) << c.line;
        EXPECT_EQ(pCmd->nPosX, c.posX) << c.line;
        EXPECT_EQ(pCmd->nPosY, c.posY) << c.line;
        EXPECT_EQ(pCmd->nValue1, c.value1) << c.line;
        EXPECT_EQ(pCmd->nValue2, c.value2) << c.line;
        EXPECT_EQ(pCmd->nValue6, c.value6) << c.line;
        EXPECT_EQ(pCmd->usMode, c.mode) << c.line;
    }
    CScriptStream zoom;
    // Neither line is a delay or a wait, so both commands land in sequence 0, in the order
    // written.
    ASSERT_TRUE(ParseInto(zoom, "[1]\n0:CameraZoom=1,90,5\n0:CameraShake=1,20,1000,10\n"));
    // The zoom is written as a percentage: 90 becomes 0.9.
    EXPECT_FLOAT_EQ(zoom.GetSequence(0)->GetCmd(0)->fValue, 0.9f);
    // The third argument of the shake, which the table above has no column for.
    EXPECT_EQ(zoom.GetSequence(0)->GetCmd(1)->nValue5, 1000);
}

TEST_F(ScriptParserTest, DelaysWithoutARoleCutSequencesExceptInTheClosingBlock) {
    CScriptStream stream;
    // Role 0 makes DelayTime and WaitAccomplish cut. Walk=1,1 is sequence 0, the delay opens
    // sequence 1 with Walk=2,2, and the wait opens sequence 2 with Dir=1. Block 999 is added at
    // the end although only block 1 was asked for.
    ASSERT_TRUE(ParseInto(stream,
                          "[1]\n1:Walk=1,1\n0:DelayTime=500\n1:Walk=2,2\n0:WaitAccomplish=\n1:Dir=1\n1:walk=3,4\n"
                          "[999]\n1:Dir=2\n0:DelayTime=300\n0:WaitAccomplish=\n1:Dir=3\n"));
    ASSERT_EQ(stream.GetSequenceAmount(), 4);
    EXPECT_EQ(stream.GetSequence(0)->GetCmdAmount(), 1);
    // The delay belongs to the sequence after the cut, not to the one it ends.
    EXPECT_EQ(stream.GetSequence(1)->GetDelay(), 500u);
    EXPECT_EQ(stream.GetSequence(1)->GetCmdAmount(), 1);
    EXPECT_EQ(stream.GetSequence(2)->GetCmdAmount(), 1);  // lower-case "walk" is ignored
    const CScriptSequence* pClosing = stream.GetSequence(3);
    EXPECT_EQ(pClosing->GetBlock(), 999);
    // In block 999 the delay and the wait do not cut, so both Dir commands stay together and the
    // 300 is stored on that one sequence.
    EXPECT_EQ(pClosing->GetCmdAmount(), 2);
    EXPECT_EQ(pClosing->GetDelay(), 300u);
    // The parser unloads the script when it goes.
    EXPECT_FALSE(GetScriptStreamMgr()->GetTriggerTable().IsScriptLoaded("t"));
}

TEST_F(ScriptParserTest, AMovieWithFourArgumentsOrAMissingRandomTextFailsTheParse) {
    struct Case {
        const char* text;
        BOOL result;
    };
    // The word is taken from the parser, so the test follows it if it changes.
    const std::string movie = CScriptParser::GetMovieWord();
    // Waits with nothing between them are no error. The last two cases ask for random texts: in
    // one, text 7 is not defined at all, in the other 7 and 8 are defined only after the line that
    // needs them. Both fail, so AddRandomText has to come first.
    const Case cases[] = {
        {"[1]\n1:Dir=1\n", TRUE},
        {"[2]\n1:Dir=1\n", FALSE},  // no block 1
        {"[1]\n0:WaitAccomplish=\n0:WaitAccomplish=\n", TRUE},
        {"[1]\n1:RandomSayHello=0,5,5,100,7,7\n", FALSE},
        {"[1]\n1:RandomSayHello=0,5,5,100,7,8\n1:AddRandomText=7,late\n1:AddRandomText=8,late\n", FALSE},
    };
    for (const Case& c : cases) {
        CScriptStream stream;
        EXPECT_EQ(ParseInto(stream, c.text), c.result) << c.text;
    }
    CScriptStream four;
    EXPECT_FALSE(ParseInto(four, "[1]\n1:" + movie + "=clip,1,2,3\n"));
    CScriptStream five;
    EXPECT_TRUE(ParseInto(five, "[1]\n1:" + movie + "=clip,1,2,3,4\n"));
}

TEST_F(ScriptParserTest, TextTagsBecomeTheOwnersNameUnlessTheTitleIsHidden) {
    CScriptStream stream;
    // The tags are filled in from the stream's owner, so it must be set before ParseText.
    stream.m_idOwner = scriptkit::kHeroId;
    CScriptParser parser(&stream, FALSE);
    CZrString text = "hi </AP> and </TL>";
    parser.ParseText(text);
    EXPECT_STREQ(text, "hi Hero and Hero");
    // With this flag on the hero, </TL> is replaced by nothing and only the exclamation mark
    // remains.
    g_objHero.AddDisplayFlags(2);
    CZrString hidden = "</TL>!";
    parser.ParseText(hidden);
    EXPECT_STREQ(hidden, "!");
    // The hero is global, so the flag is taken off again before other tests use it.
    g_objHero.RemoveDisplayFlags(2);
    // No random text was added to this parser, so the lookup gives null.
    EXPECT_EQ(parser.GetRandomText(5, 5, 0), nullptr);
}

}  // namespace

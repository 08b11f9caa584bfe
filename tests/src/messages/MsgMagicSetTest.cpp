// The combination-skill message: received skills join the hero's list with
// their summary values from the magic-type table; the request scrambles its
// fields so that the server's side gets them back.
#include <gtest/gtest.h>

#include <string>

#include "hero/MagicData.h"
#include "messages/MsgMagicSet.h"
#include "network/MsgScramble.h"
#include "tests/src/messages/WorldTestKit.h"
#include "tests/support/ChatLines.h"

namespace {

// A table line of 61 columns: type, level, mana (9), energy (10) and interval (51).
std::string MagicLine(DWORD type, DWORD level, DWORD mana, DWORD energy, DWORD interval) {
    // Starts empty and gains its columns left to right, so the loop counter is the 1-based column
    // number that the comparisons below use. A column that no test below names stays "0", which
    // keeps the line complete while the tests set just five values.
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = std::to_string(type);
        if (col == 3) tok = "Skill" + std::to_string(type);
        if (col == 8) tok = std::to_string(level);
        if (col == 9) tok = std::to_string(mana);
        if (col == 10) tok = std::to_string(energy);
        if (col == 51) tok = std::to_string(interval);
        // None of the columns set above falls in these ranges, so writing "NULL" last overwrites
        // no value of the caller.
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = "NULL";
        line += (col > 1 ? " " : "") + tok;
    }
    return line + "\n";
}

// After the four header bytes come a zero DWORD at 4, the action at 8, a zero word at 10, the
// skill id at 12 and the four types at 16 to 28. That makes 32 bytes, the same size the request
// has.
std::string SkillPacket(WORD action, DWORD idSkill, DWORD t1, DWORD t2, DWORD t3, DWORD t4) {
    return testkit::PacketWriter(1118).U32(0).U16(action).U16(0).U32(idSkill).U32(t1).U32(t2).U32(t3).U32(t4).Build();
}

// Both the magic table and the hero are globals, so the fixture fills the table and empties the
// skill list before a test and undoes both afterwards.
class MsgMagicSetTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Type 1001 stands in the table twice. The level 1 line has much larger values (99, 9,
        // 9000), so a lookup that took the wrong level would show in the sums.
        m_folder.Write("ini/MagicType.ini", MagicLine(1001, 0, 30, 2, 800) + MagicLine(1002, 0, 45, 5, 1500) +
                                                MagicLine(1003, 0, 10, 0, 0) + MagicLine(1001, 1, 99, 9, 9000));
        g_objMagicData.Load();
        g_objHero.ClearCombineSkills();
        // Set-up may have posted commands of its own. They are collected first and then dropped,
        // so that Posted1170() reports those of the test alone.
        Commands();
        m_commands.clear();
    }
    void TearDown() override {
        g_objHero.ClearCombineSkills();
        // The table is emptied by loading an empty file, while the base fixture is still up, so
        // the four lines don't reach later tests.
        m_folder.Write("ini/MagicType.ini", "");
        g_objMagicData.Load();
        WorldTest::TearDown();
    }
    // Gives the data of the 1170 commands in posting order and skips other commands. It doesn't
    // clear m_commands, so a test that checks step by step has to do that itself.
    std::vector<DWORD> Posted1170() {
        std::vector<DWORD> out;
        for (const Command& c : Commands())
            if (c.dwCmd == 1170) out.push_back(c.dwData);
        return out;
    }
};

TEST_F(MsgMagicSetTest, ReceivedSkillsJoinTheListWithTheirSums) {
    struct Case {
        const char* name;
        DWORD types[4];
        DWORD maxValue, mana, extra;
    };
    // The maximum is the longest interval, while mana and extra are sums. For 1001 and 1002 that
    // is max(800, 1500) = 1500, 30 + 45 = 75 and 2 + 5 = 7. Type 1001 twice gives 60 mana but
    // still 800, and empty places between types are skipped.
    const Case cases[] = {
        {"all places empty", {0, 0, 0, 0}, 0, 0, 0},
        {"two known types", {1001, 0, 1002, 0}, 1500, 75, 7},
        {"an interval of 0 reads 300", {1003, 0, 0, 0}, 300, 10, 0},
        {"unknown types add nothing", {4242, 1001, 0, 9999}, 800, 30, 2},
        {"level 0 only", {1001, 1001, 0, 0}, 800, 60, 4},
    };
    // Counts the skills received so far. The list isn't cleared between cases, so each record
    // lands one place further on.
    DWORD n = 0;
    for (const Case& c : cases) {
        // Actions 0 and 1 alternate because both add a skill. In the third case n is 2: action 0
        // with id 502, which then sits at position 2 and has dwIndex 3.
        Run(SkillPacket(static_cast<WORD>(n % 2), 500 + n, c.types[0], c.types[1], c.types[2], c.types[3]));
        ++n;
        ASSERT_EQ(g_objHero.GetCombineSkillAmount(), static_cast<int>(n)) << c.name;
        const CombieSkill* pSkill = g_objHero.GetCombineSkill(static_cast<int>(n) - 1);
        ASSERT_NE(pSkill, nullptr) << c.name;
        EXPECT_EQ(pSkill->dwIndex, n) << c.name;
        EXPECT_EQ(pSkill->idSkill, 500 + n - 1) << c.name;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pSkill->dwMagicType[i], c.types[i]) << c.name;
        EXPECT_EQ(pSkill->dwMaxValue, c.maxValue) << c.name;
        EXPECT_EQ(pSkill->dwManaCost, c.mana) << c.name;
        EXPECT_EQ(pSkill->dwExtraCost, c.extra) << c.name;
        // One command per received skill, with the one-based dwIndex as its data and not the list
        // position.
        EXPECT_EQ(Posted1170(), std::vector<DWORD>{n}) << c.name;
        m_commands.clear();
    }
}

TEST_F(MsgMagicSetTest, TheSameSkillTwiceTakesTwoPlacesAndOtherActionsNothing) {
    Run(SkillPacket(0, 77, 1001, 0, 0, 0));
    Run(SkillPacket(1, 77, 1002, 0, 0, 0));
    ASSERT_EQ(g_objHero.GetCombineSkillAmount(), 2);
    EXPECT_EQ(g_objHero.GetCombineSkill(0)->dwIndex, 1u);
    EXPECT_EQ(g_objHero.GetCombineSkill(1)->dwIndex, 2u);
    int nIndex = -1;
    // Two records share id 77. The search stops at the first and reports its zero-based position
    // 0, although that record's dwIndex is 1.
    EXPECT_EQ(g_objHero.FindCombineSkill(77, &nIndex), g_objHero.GetCombineSkill(0));
    EXPECT_EQ(nIndex, 0);
    EXPECT_EQ(Posted1170(), (std::vector<DWORD>{1, 2}));
    m_commands.clear();
    // Id 78 is new to the list, so an add by one of these actions would raise the amount above 2.
    for (WORD action : {2, 5, 0xFFFF}) Run(SkillPacket(action, 78, 1001, 0, 0, 0));
    EXPECT_EQ(g_objHero.GetCombineSkillAmount(), 2);
    EXPECT_TRUE(Posted1170().empty());
    // With two records, 2 is the first position past the end. Positions outside the list give null
    // and aren't clamped.
    EXPECT_EQ(g_objHero.GetCombineSkill(2), nullptr);
    EXPECT_EQ(g_objHero.GetCombineSkill(-1), nullptr);
    // A null record only writes its chat line.
    g_objHero.AddCombineSkill(nullptr);
    EXPECT_EQ(g_objHero.GetCombineSkillAmount(), 2);
    ASSERT_FALSE(testkit::ChatLines().empty());
    EXPECT_EQ(testkit::ChatLines().back().strText, "pCombieSkill NULL");
    EXPECT_EQ(testkit::ChatLines().back().dwChannel, 2005u);
}

TEST_F(MsgMagicSetTest, BadPacketsReadOnlyWhatTheyCarry) {
    struct Case {
        const char* name;
        std::string packet;
        int added;
    };
    // Fields past a packet's end read as 0. The header-only packet therefore has action 0, which
    // adds a record, and the cut one keeps its first type and gets 0 for the other three.
    const Case cases[] = {
        {"header only", testkit::PacketWriter(1118).Build(), 1},
        {"cut after the skill id", testkit::PacketWriter(1118).U32(0).U16(0).U16(0).U32(9).U32(1001).Build(), 1},
        {"action 1 with trailing bytes", SkillPacket(1, 10, 1002, 0, 0, 0) + std::string(), 1},
    };
    for (const Case& c : cases) {
        // A longer message first leaves its bytes in the shared object.
        Run(SkillPacket(3, 1, 1002, 1002, 1002, 1002));
        // Taken after the filler message, whose action 3 adds nothing, so the difference belongs
        // to the case alone.
        const int before = g_objHero.GetCombineSkillAmount();
        Run(c.packet);
        EXPECT_EQ(g_objHero.GetCombineSkillAmount(), before + c.added) << c.name;
    }
    // Position 1 holds the cut packet's record. Its mana is 30 from type 1001 alone; three
    // leftover 1002 types would have made it 30 + 3 * 45 = 165.
    const CombieSkill* pCut = g_objHero.GetCombineSkill(1);
    ASSERT_NE(pCut, nullptr);
    EXPECT_EQ(pCut->idSkill, 9u);
    EXPECT_EQ(pCut->dwMagicType[0], 1001u);
    EXPECT_EQ(pCut->dwMagicType[1], 0u);
    EXPECT_EQ(pCut->dwManaCost, 30u);
    // The header-only message adds an empty record: no byte of the earlier one.
    EXPECT_EQ(g_objHero.GetCombineSkill(0)->dwManaCost, 0u);
}

TEST_F(MsgMagicSetTest, TheRequestScramblesItsFieldsForTheServer) {
    Run(SkillPacket(0, 31337, 1001, 1002, 0, 0));
    Sent();
    m_clock.Advance(12345);
    // The first argument is the one-based dwIndex, so 1 picks the record with id 31337. The 0
    // after it means that the hero is the sender.
    ASSERT_TRUE(g_objHero.SendCombieMagic(1, 0, 1000777, 40, 51));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Size(), 32);
    EXPECT_EQ(r.Type(), 1118);
    // The reads below run on from here without gaps, so their order is the layout: user at 4,
    // words at 8 and 10, skill at 12, target at 16, x and y at 20 and 22, stamp at 24 and check
    // value at 28.
    r.Seek(4);
    const DWORD idUser = r.U32();
    EXPECT_EQ(idUser, worldkit::kHeroId);
    EXPECT_EQ(r.U16(), 5);
    EXPECT_EQ(r.U16(), 0);
    const DWORD skill = r.U32();
    const DWORD target = r.U32();
    const WORD x = r.U16();
    const WORD y = r.U16();
    const DWORD stamp = r.U32();
    const DWORD check = r.U32();
    // The key is the sender id read from the packet itself, so the receiver needs nothing else to
    // get the fields back.
    EXPECT_EQ(UnscrambleSkillId(idUser, skill), 31337u);
    EXPECT_EQ(UnscrambleTargetId(idUser, target), 1000777u);
    EXPECT_EQ(UnscramblePosX(idUser, x), 40);
    EXPECT_EQ(UnscramblePosY(idUser, y), 51);
    EXPECT_EQ(stamp, m_clock.Now());
    EXPECT_TRUE(IsMagicSetCheckValue(stamp, check));
    // Another sender is the key.
    ASSERT_TRUE(g_objHero.SendCombieMagic(1, 2000000005u, 1000777, 40, 51));
    const std::vector<std::string> sent2 = Sent();
    ASSERT_EQ(sent2.size(), 1u);
    testkit::PacketReader r2(sent2[0]);
    r2.Seek(4);
    EXPECT_EQ(r2.U32(), 2000000005u);
    // Offset 16 is the scrambled target id, as in the first packet.
    r2.Seek(16);
    EXPECT_EQ(UnscrambleTargetId(2000000005u, r2.U32()), 1000777u);
}

TEST_F(MsgMagicSetTest, NothingIsSentWithoutTheRecordOrTheUser) {
    Run(SkillPacket(0, 31337, 1001, 0, 0, 0));
    Sent();
    // One record exists, so 2 lies past the end, while 0 and -3 lie below the one-based range.
    EXPECT_FALSE(g_objHero.SendCombieMagic(2, 0, 1000777, 40, 51));
    EXPECT_FALSE(g_objHero.SendCombieMagic(0, 0, 1000777, 40, 51));
    EXPECT_FALSE(g_objHero.SendCombieMagic(-3, 0, 1000777, 40, 51));
    // With the hero's id 0 and a second argument of 0 there is no sender left, although record 1
    // exists.
    g_objHero.SetID(0);
    EXPECT_FALSE(g_objHero.SendCombieMagic(1, 0, 1000777, 40, 51));
    EXPECT_TRUE(Sent().empty());
    CMsgMagicSet msg;
    EXPECT_FALSE(msg.Create(5, 0, 1, 2, 3, 4));
    EXPECT_EQ(msg.GetSize(), 0);
}

}  // namespace

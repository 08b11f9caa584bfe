// The magic-type tables (person and creature tables, the Ex sections) and
// the life-skill table, read from small fixture files.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "hero/LifeSkill.h"
#include "hero/MagicData.h"
#include "tests/src/base/ReaderTestKit.h"
#include "tests/src/hero/LifeSkillLine.h"
#include "tests/support/ClientFolder.h"

namespace {

// One table line of 61 columns: every column "0" but the given ones
// (1-based).
std::string MagicLine(const std::map<int, std::string>& columns) {
    std::string line;
    // Columns 11, 21, 31 and so on are preceded by a space and two tabs, the others by one space,
    // so the reader has to accept mixed runs of blanks. All 61 columns stay on one line, as a
    // record must.
    for (int n = 1; n <= 61; ++n) {
        auto it = columns.find(n);
        line += (n > 1 ? (n % 10 == 1 ? " \t\t" : " ") : "") + (it != columns.end() ? it->second : std::string("0"));
    }
    return line + "\n";
}

std::string Magic(int nType, int nLevel, const char* pszName, std::map<int, std::string> extra = {}) {
    // Type, level and name are set after the extra columns were passed in, so they win over an
    // extra entry for column 1, 3 or 8. The map is taken by value, which leaves the caller's
    // columns untouched.
    extra[1] = std::to_string(nType);
    extra[8] = std::to_string(nLevel);
    extra[3] = pszName;
    return MagicLine(extra);
}

class MagicTablesTest : public ::testing::Test {
protected:
    // All three files are written before Load; a test passes "" for a table it does not need,
    // which gives an empty file and not a missing one.
    void Load(const std::string& person, const std::string& ex, const std::string& creature) {
        m_folder.Write("ini/MagicType.ini", person);
        m_folder.Write("ini/MagicTypeEx.ini", ex);
        m_folder.Write("ini/MagicTypeBst.ini", creature);
        m_data.Load();
    }
    testkit::ClientFolder m_folder;
    CMagicData m_data;
};

TEST_F(MagicTablesTest, FirstOfTwoEqualLinesWinsAndColumnsLandInTheirFields) {
    Load(Magic(1000, 1, "First", {{2, "6"}, {12, "150"}, {16, "7"}, {33, "40"}, {51, "0"}, {58, "1a"}, {61, "2500"}}) +
             Magic(1000, 1, "Second") + Magic(1000, 2, "Upper", {{51, "800"}}),
         "", "");
    MagicTypeRecord r{};
    // The query copies the record into r and returns 1 when found. The name "First" shows that a
    // later line with the same type and level does not replace the earlier one.
    ASSERT_EQ(m_data.QueryMagicType(1000, 1, r), 1);
    EXPECT_STREQ(r.szName, "First");
    EXPECT_EQ(r.dwSort, 6u);
    EXPECT_EQ(r.dwDelay, 150u);
    EXPECT_EQ(r.dwDistance, 7u);
    EXPECT_EQ(r.dwDelay2, 40u);
    // An interval of 0 is replaced by 300 on loading, while the 800 of the level 2 record is kept.
    EXPECT_EQ(r.dwIntervalMin, 300u);  // 0 in the file
    EXPECT_EQ(r.dwUseFlags, 0x1Au);    // hexadecimal column
    EXPECT_EQ(r.dwCoolDown, 2500u);
    EXPECT_EQ(r.dwSelfMask, 0u);  // no Ex section: the defaults stay unset
    EXPECT_EQ(m_data.FindMagicType(1000, 2)->dwIntervalMin, 800u);
    MagicTypeRecord untouched{};
    // The 77 is a mark: a query that finds nothing returns 0 and must leave the caller's record as
    // it was.
    untouched.dwSort = 77;
    EXPECT_EQ(m_data.QueryMagicType(1000, 3, untouched), 0);
    EXPECT_EQ(untouched.dwSort, 77u);
}

TEST_F(MagicTablesTest, BlankLineEndsTheTableAndLongTokensAreCut) {
    // Reading ends at the empty line, so record 1001 behind it is not loaded. The name has 20
    // letters and is cut to 15, leaving one byte for the terminator.
    Load(Magic(1000, 0, "ABCDEFGHIJKLMNOPQRST") + "\n" + Magic(1001, 0, "After"), "", "");
    const MagicTypeRecord* p = m_data.FindMagicType(1000, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->szName, "ABCDEFGHIJKLMNO");  // 15 bytes of a 16-byte field
    EXPECT_EQ(m_data.FindMagicType(1001, 0), nullptr);
}

TEST_F(MagicTablesTest, ExSectionsCompletePersonRecordsOnly) {
    // A section is named by type * 100 + level: type 1005 at level 3 gives 100503. By the same
    // rule 777701 means type 7777 at level 1, which no table here holds.
    const std::string ex =
        "[100503]\nTargetAction=410\nFlyTargetAction=411\nIntoneActionEx1=500\nMountIntoneAction2=501\n"
        "FlyIntoneAction3=502\nIntoneEffect=glow\n"
        "[777701]\nTargetAction=9\n";
    // The person and the creature share type and level, so a section applied to the wrong table
    // would show up in the creature's fields.
    Load(Magic(1005, 3, "Person", {{35, "300"}}), ex, Magic(1005, 3, "Creature"));
    const MagicTypeRecord* p = m_data.FindMagicType(1005, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dwTargetAction, 410u);
    // The section names neither the mask nor the two texts. Once a section exists, missing keys
    // get defaults: 1 for the mask and "NULL" for the texts. A record without a section keeps 0
    // and "".
    EXPECT_EQ(p->dwSelfMask, 1u);
    EXPECT_STREQ(p->szAppendDisc, "NULL");
    EXPECT_STREQ(p->szSecondSenderEffect, "NULL");
    EXPECT_STREQ(p->szIntoneEffect, "glow");
    // The third argument 1 asks the creature table; left out, the person table is searched.
    const MagicTypeRecord* c = m_data.FindMagicType(1005, 3, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->dwTargetAction, 0u);
    EXPECT_STREQ(c->szAppendDisc, "");
    // The section of a type nobody has is logged and skipped.
    EXPECT_NE(readerkit::ReadDebugLog(m_folder).find("★ASSERT(FALSE) in "), std::string::npos);

    // 300 comes from column 35 of the person line, 410 and 411 from the section. Action 0 is
    // refused as a target action although unset fields hold 0, otherwise every record without one
    // would match.
    EXPECT_TRUE(m_data.IsSenderAction(300));
    EXPECT_FALSE(m_data.IsSenderAction(410));
    EXPECT_TRUE(m_data.IsTargetAction(410));
    EXPECT_TRUE(m_data.IsTargetAction(411));
    EXPECT_FALSE(m_data.IsTargetAction(0));
    // Mounted compares only the mounted intone actions.
    EXPECT_EQ(m_data.IsIntoneAction(500, FALSE, FALSE), 1);
    // The second argument means mounted, the third flying. Action 500 counts on foot, 501 mounted,
    // 502 flying; with both flags set mounted goes first, so 502 gives 0.
    EXPECT_EQ(m_data.IsIntoneAction(500, TRUE, FALSE), 0);
    EXPECT_EQ(m_data.IsIntoneAction(501, TRUE, FALSE), 1);
    EXPECT_EQ(m_data.IsIntoneAction(502, FALSE, FALSE), 0);
    EXPECT_EQ(m_data.IsIntoneAction(502, FALSE, TRUE), 1);
    EXPECT_EQ(m_data.IsIntoneAction(502, TRUE, TRUE), 0);
}

TEST_F(MagicTablesTest, LearnableSelectionsFollowLevelProfessionAndFlag) {
    // Columns: 18 profession, 26 learnable, 27 learn level.
    Load(Magic(2000, 0, "Any", {{18, "0"}, {26, "1"}, {27, "10"}}) +
             Magic(2001, 0, "Warrior", {{18, "105"}, {26, "1"}, {27, "10"}}) +
             Magic(2002, 0, "Mage", {{18, "205"}, {26, "1"}, {27, "10"}}) +
             Magic(2003, 0, "Hidden", {{18, "9999"}, {26, "0"}, {27, "10"}}) +
             Magic(2004, 0, "Later", {{18, "9999"}, {26, "1"}, {27, "30"}}) +
             Magic(2000, 1, "AnyAgain", {{18, "0"}, {26, "1"}, {27, "5"}}),
         "", "");
    // The learn level must be exactly 10. 2000 fits since profession 0 is open to all, and 2001
    // since 105 counts for profession 10. 2002 belongs to profession 20, 2003 is not learnable,
    // and 2004 comes at 30. The second 2000 record, at 5, does not match either.
    m_data.SelectByLearnLevel(10, 10);
    ASSERT_EQ(m_data.GetResult1Amount(), 2);
    EXPECT_EQ(m_data.GetResult1(0)->idMagicType, 2000u);
    EXPECT_EQ(m_data.GetResult1(1)->idMagicType, 2001u);
    EXPECT_EQ(m_data.GetResult1(2), nullptr);
    EXPECT_EQ(m_data.GetResult1(-1), nullptr);
    // The arguments are the new level, the old level and the profession. 2000 and 2002 qualify
    // with 10, 2004 with 30, where 9999 is open to all like 0. The 2000 record at learn level 5 is
    // left out because the lower bound is exclusive.
    m_data.SelectByLearnLevelRange(30, 5, 20);  // 30, or strictly between 5 and 30
    ASSERT_EQ(m_data.GetResult2Amount(), 3);
    EXPECT_EQ(m_data.GetResult2(0)->idMagicType, 2000u);
    EXPECT_EQ(m_data.GetResult2(1)->idMagicType, 2002u);
    EXPECT_EQ(m_data.GetResult2(2)->idMagicType, 2004u);
    std::vector<const MagicTypeRecord*> list;
    // Here lower learn levels count as well, so both 2000 records qualify, at 10 and at 5; the
    // list takes a type once.
    m_data.SelectLearnable(10, 10, list);
    ASSERT_EQ(list.size(), 2u);  // 2000 once, although two levels qualify
    EXPECT_EQ(list[0]->idMagicType, 2000u);
    EXPECT_EQ(list[1]->idMagicType, 2001u);
    m_data.ClearResults();
    EXPECT_EQ(m_data.GetResult1Amount() + m_data.GetResult2Amount(), 0);
}

TEST_F(MagicTablesTest, MissingFilesLeaveEmptyTables) {
    // No file was written to the folder: Load must cope with that, and lookups then find nothing.
    m_data.Load();
    EXPECT_EQ(m_data.FindMagicType(1000, 0), nullptr);
    EXPECT_FALSE(m_data.IsSenderAction(1));
}

using herokit::LifeSkillLine;

// The life-skill table is global and outlives the temporary folder, so it is emptied after each
// test.
class LifeSkillTableTest : public ::testing::Test {
protected:
    void TearDown() override { ClearLifeSkillTable(); }
    testkit::ClientFolder m_folder;
};

TEST_F(LifeSkillTableTest, RecordsLoadOverLinesAndIntervalZeroReads300) {
    // The second record is broken by a newline after token 18. Records are counted in tokens and
    // not in lines, unlike the magic tables, so both load.
    m_folder.Write("ini/LifeSkill.ini", LifeSkillLine(50, 1, "Fishing", "0") + LifeSkillLine(51, 2, "Mining", "700", true));
    LoadLifeSkillTable();
    ASSERT_EQ(GetLifeSkillTableSize(), 2);
    LifeSkillRecord r{};
    ASSERT_EQ(QueryLifeSkill(50, 1, r), 1);
    EXPECT_STREQ(r.szName, "Fishing");
    EXPECT_EQ(r.dwIntervalMin, 300u);
    ASSERT_EQ(QueryLifeSkill(51, 2, r), 1);
    EXPECT_EQ(r.dwIntervalMin, 700u);
    EXPECT_STREQ(r.szColumn32, "txt");
    EXPECT_EQ(QueryLifeSkill(51, 3, r), 0);
}

TEST_F(LifeSkillTableTest, ShortRecordIsLoggedAndOneWordSkipped) {
    // A record cut to 35 tokens before a text column makes the scan stop on
    // the next record's name: logged, one word skipped, reading goes on.
    std::string bad = LifeSkillLine(60, 1, "Broken", "5");
    // The line ends with its last token, a blank and a newline. Starting the search at size - 3,
    // on that token, finds the blank before it, and cutting there leaves 35 tokens.
    bad = bad.substr(0, bad.rfind(' ', bad.size() - 3)) + "\n";  // drop the last token
    m_folder.Write("ini/LifeSkill.ini", bad + "Stray " + LifeSkillLine(61, 1, "Herbs", "5"));
    LoadLifeSkillTable();
    EXPECT_NE(readerkit::ReadDebugLog(m_folder).find("error in read ini/LifeSkill.ini in line 1"), std::string::npos);
    LifeSkillRecord r{};
    // Herbs still loads, so the reader gets back in step after the short record and does not give
    // up on the file.
    EXPECT_EQ(QueryLifeSkill(61, 1, r), 1);
    EXPECT_STREQ(r.szName, "Herbs");
}

// A file of words that are no records fails at each of them: the debug log
// gets the first three and the count of the others, not a line a word.
TEST_F(LifeSkillTableTest, AFileOfStrayWordsLogsAFewLines) {
    // Each of the 500 words is a failure of its own: three are logged and the other 497 are summed
    // up in one line.
    std::string stray;
    for (int i = 0; i < 500; ++i) stray += "Stray ";
    m_folder.Write("ini/LifeSkill.ini", stray + "\n" + LifeSkillLine(61, 1, "Herbs", "5"));
    LoadLifeSkillTable();
    const std::string log = readerkit::ReadDebugLog(m_folder);
    size_t lines = 0;
    // The summary line begins with the same text as the single errors, so the count is 3 + 1 = 4.
    for (size_t at = log.find("error in read ini/LifeSkill.ini"); at != std::string::npos;
         at = log.find("error in read ini/LifeSkill.ini", at + 1))
        ++lines;
    EXPECT_EQ(lines, 4u);
    EXPECT_NE(log.find("error in read ini/LifeSkill.ini (497 more like it not logged)"), std::string::npos) << log;
    LifeSkillRecord r{};
    EXPECT_EQ(QueryLifeSkill(61, 1, r), 1);
}

TEST_F(LifeSkillTableTest, LongWordsKeepTheirFieldSize) {
    m_folder.Write("ini/LifeSkill.ini", LifeSkillLine(70, 1, "AVeryLongSkillNameIndeed", "5"));
    LoadLifeSkillTable();
    LifeSkillRecord r{};
    ASSERT_EQ(QueryLifeSkill(70, 1, r), 1);
    EXPECT_STREQ(r.szName, "AVeryLongSkillN");
    // The new skill belongs to the caller, who deletes it below. The third argument becomes its
    // experience; a level without a record in the table gives null instead of an object.
    CLifeSkill* pSkill = CreateLifeSkill(70, 1, 9);
    ASSERT_NE(pSkill, nullptr);
    EXPECT_TRUE(pSkill->IsLifeSkill());
    EXPECT_EQ(pSkill->GetOffensive(), 0u);
    EXPECT_EQ(pSkill->m_dwExp, 9u);
    delete pSkill;
    EXPECT_EQ(CreateLifeSkill(70, 2, 0), nullptr);
}

}  // namespace

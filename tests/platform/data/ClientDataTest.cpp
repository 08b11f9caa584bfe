/*
 * Checks how the client data manager turns tab-separated files into tables and how each table
 * answers hits and misses. A test writes files into its folder, calls Reload, then asks the
 * manager for a table and queries it; text written after the last Reload is not what the queries
 * are checked against. The first line of a file names its columns and the following lines are
 * records. Misses differ by table: null, zero, -1, empty text or an emptied list, and callers
 * depend on which one they get.
 */
#include "platform/data/ClientData.h"

#include <gtest/gtest.h>

#include "tests/platform/data/DataTestKit.h"

namespace platform::data {
namespace {

class ClientDataTest : public ::testing::Test {
protected:
    datatest::DataFolder folder;
    datatest::LogCapture log;
    // Fetched once per test and used across reloads, while the tables themselves are asked for
    // again after a Reload.
    IClientDataMgr* mgr = QueryClientDataMgr();
};

TEST_F(ClientDataTest, EveryTableExistsWithoutFiles) {
    // Reloading with no file written must leave empty tables, not null ones, so callers can query
    // without checking the table first.
    folder.Reload();
    // Every declaration of the three libraries names each column once.
    EXPECT_EQ(0, log.Count("share the column")) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_NE(nullptr, mgr->GetTable58());
    EXPECT_EQ(nullptr, mgr->GetTable58()->Find(1));
    EXPECT_EQ(nullptr, mgr->QueryStrData()->GetText(340022));
    // The setup record is there even without a file, with zeros and empty text, so it differs from
    // keyed lookups, which answer null.
    const CSetupInfo* setup = mgr->QuerySetupData()->GetCurrent();
    ASSERT_NE(nullptr, setup);
    EXPECT_EQ(0u, setup->dwWord0);
    EXPECT_EQ("", setup->strFontName);
}

TEST_F(ClientDataTest, TheActionTableCountsFromOneAndKeepsItsLayout) {
    folder.Reload();
    CClientActionTable* actions = mgr->QueryInfo58();
    ASSERT_NE(nullptr, actions);
    EXPECT_EQ(nullptr, actions->GetAction(1));
    EXPECT_EQ(0, actions->GetLayout().nColumns);  // no layout row: zeros

    folder.Write("data/clientdata/actions.tsv",
                 "Word1\tWord2\tWord3\tWord4\tWord5\tWord6\tIcon\tText\n"
                 "211\t0\t0\t0\t0\t1\tActBow\tBow to the others\n"
                 "212\t0\t0\t0\t0\t2\tActWave\t\n");
    folder.Write("data/clientdata/actionlayout.tsv",
                 "Count\tColumns\tGridX\tGridY\tValue5\tValue6\tCellWidth\tCellHeight\n"
                 "2\t6\t8\t10\t0\t0\t34\t36\n"
                 "9\t9\t9\t9\t9\t9\t9\t9\n");
    folder.Reload();
    // The table is queried again after the reload instead of trusting the earlier pointer.
    actions = mgr->QueryInfo58();
    // Numbers follow the row position, not the id in the file: the first row is action 1 with id
    // 211 from Word1 and kind 1 from Word6. Both 0 and 3 fall outside the two rows and give null.
    EXPECT_EQ(nullptr, actions->GetAction(0));
    const CClientActionInfo* bow = actions->GetAction(1);
    ASSERT_NE(nullptr, bow);
    EXPECT_EQ(211u, bow->GetActionId());
    EXPECT_EQ(1u, bow->GetKind());
    EXPECT_EQ("ActBow", bow->strIcon);
    EXPECT_EQ("Bow to the others", bow->strText);
    ASSERT_NE(nullptr, actions->GetAction(2));
    EXPECT_EQ("", actions->GetAction(2)->strText);
    EXPECT_EQ(nullptr, actions->GetAction(3));
    // The first layout row counts.
    const CClientActionLayout& layout = actions->GetLayout();
    EXPECT_EQ(2, layout.nCount);
    EXPECT_EQ(6, layout.nColumns);
    EXPECT_EQ(8, layout.nGridX);
    EXPECT_EQ(10, layout.nGridY);
    EXPECT_EQ(34, layout.nCellWidth);
    EXPECT_EQ(36, layout.nCellHeight);
}

TEST_F(ClientDataTest, SetupRecordIsTheFirstRow) {
    // Numeric cells may be decimal or hexadecimal with 0x, and the full unsigned 32-bit range must
    // survive, as 0xFF000000 would not fit a signed int.
    folder.Write("data/clientdata/setup.tsv", "Word0\tWord1\tWord2\tFontName\n400\t1\t0xFF000000\tSong\n");
    folder.Reload();
    const CSetupInfo* setup = mgr->QuerySetupData()->GetCurrent();
    EXPECT_EQ(400u, setup->dwWord0);
    EXPECT_EQ(0xFF000000u, setup->dwWord2);
    EXPECT_EQ("Song", setup->strFontName);
}

TEST_F(ClientDataTest, StringTableAnswersTextsOrNull) {
    // A row with an empty text and a missing row are different answers: 340023 gives "", 340024
    // gives null.
    folder.Write("data/clientdata/57.tsv", "Number\tText\n340022\t1.5\n340023\t\n");
    folder.Reload();
    EXPECT_STREQ("1.5", mgr->QueryStrData()->GetText(340022));
    EXPECT_STREQ("", mgr->QueryStrData()->GetText(340023));
    EXPECT_EQ(nullptr, mgr->QueryStrData()->GetText(340024));
}

TEST_F(ClientDataTest, TheSkillTreeListsATreeFromTheHeroLevelInFileOrder) {
    // Entry 3 has ListLevel 30, so a hero of level 29 gets entries 1 and 2, and one of level 30
    // gets 1, 2 and 3. Entry 1 is a higher magic level than entry 2 yet comes first, because file
    // order is kept.
    folder.Write("data/clientdata/skilltree.tsv",
                 "Entry\tMagicType\tLevel\tKind\tProfession\tListLevel\tCost\tTask10\n"
                 "1\t1101\t2\t0\t1\t0\t4\t7001\n"
                 "2\t1101\t1\t0\t1\t0\t0\t0\n"
                 "3\t1102\t1\t0\t1\t30\t0\t0\n"
                 "4\t1201\t1\t1\t1\t0\t0\t0\n"
                 "5\t2101\t1\t0\t2\t0\t0\t0\n");
    folder.Reload();
    CSkillTreeTable* pTable = mgr->QuerySkillTreeData();
    // The null element shows that QueryList replaces the old content; were it left in, the loop
    // below would dereference it.
    std::vector<const SkillTreeEntry*> list{nullptr};
    const struct {
        int nHeroLevel, nProfession, nKind;
        std::vector<DWORD> entries;
    } kCases[] = {
        {29, 1, 0, {1, 2}}, {30, 1, 0, {1, 2, 3}}, {99, 1, 1, {4}}, {99, 2, 0, {5}}, {99, 3, 0, {}}, {99, 1, 2, {}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(static_cast<int>(c.entries.size()),
                  pTable->QueryList(c.nHeroLevel, static_cast<BYTE>(c.nProfession), list, c.nKind));
        std::vector<DWORD> ids;
        for (const SkillTreeEntry* pEntry : list) ids.push_back(pEntry->idEntry);
        EXPECT_EQ(c.entries, ids) << c.nHeroLevel << " " << c.nProfession << " " << c.nKind;
    }
    // Magic type, level and kind must match together. 1101 at level 2 exists with kind 0 only, so
    // asking for kind 1 or level 3 gives null.
    const SkillTreeEntry* pEntry = pTable->QueryEntry(1101, 2, 0);
    ASSERT_NE(nullptr, pEntry);
    EXPECT_EQ(4u, pEntry->dwCost);
    EXPECT_EQ(7001u, pEntry->idTask10);
    EXPECT_EQ(nullptr, pTable->QueryEntry(1101, 2, 1));
    EXPECT_EQ(nullptr, pTable->QueryEntry(1101, 3, 0));
}

TEST_F(ClientDataTest, ItemKindsListTheirTypes) {
    // A semicolon separates the values of a list held in one cell.
    folder.Write("data/clientdata/27.tsv", "Name\tType\nExpcrystal\t1090001;1090002\n");
    folder.Reload();
    IClientDataTable27* kinds = mgr->QueryItemKindData();
    EXPECT_TRUE(kinds->IsKind("Expcrystal", 1090002));
    EXPECT_FALSE(kinds->IsKind("Expcrystal", 1090003));
    EXPECT_FALSE(kinds->IsKind("expcrystal", 1090002));  // kind names match exactly
    EXPECT_FALSE(kinds->IsKind(nullptr, 1090002));
    std::vector<DWORD> types;
    EXPECT_EQ(2, kinds->GetTypeList("Expcrystal", types));
    EXPECT_EQ(1090001u, types[0]);
    EXPECT_EQ(0, kinds->GetTypeList("None", types));
}

TEST_F(ClientDataTest, PairStylesAndTheirTagTest) {
    // The second argument of TestTag picks the tag list: 1 reads Action1 (100 and 101), 2 reads
    // Action2 (200). A side of 3 or an unknown style answers false.
    folder.Write("data/clientdata/58.tsv",
                 "Style\tMotion1\tMotion2\tMotion3\tAction1\tAction2\n3\t501\t502\t503\t100;101\t200\n");
    folder.Reload();
    IClientDataTable58* styles = mgr->GetTable58();
    ASSERT_NE(nullptr, styles->Find(3));
    EXPECT_EQ(502u, styles->Find(3)->idMotion2);
    EXPECT_TRUE(styles->TestTag(3, 1, 101));
    EXPECT_FALSE(styles->TestTag(3, 2, 101));
    EXPECT_TRUE(styles->TestTag(3, 2, 200));
    EXPECT_FALSE(styles->TestTag(3, 3, 200));
    EXPECT_FALSE(styles->TestTag(4, 1, 100));
}

TEST_F(ClientDataTest, TablesWithSeveralKeys) {
    folder.Write("data/clientdata/xiuzhen.tsv", "Profession\tLevel\tStage\tFigure\tLastStage\tNeed\n10\t2\t0\t5\t1\t300\n");
    folder.Write("data/clientdata/87.tsv", "Group\tSide\tLevel\tLook\tHair\tEffect\n1\t2\t3\t4001\t5\tspirit_fx\n");
    folder.Write("data/clientdata/70.tsv", "Map\tKind\n1000\t1\n1000\t3\n");
    // The same key appears once per kind: the row of kind 0 answers GetLimit and that of kind 1
    // answers GetVipLimit, so key 5 gives 40 and 80.
    folder.Write("data/clientdata/82.tsv", "Kind\tKey\tLimit\n0\t5\t40\n1\t5\t80\n");
    folder.Reload();
    const CXiuZhenInfo* stage = mgr->QueryXiuZhenData()->Find(10, 2, 0);
    ASSERT_NE(nullptr, stage);
    EXPECT_EQ(300, stage->usNeed);
    EXPECT_EQ(nullptr, mgr->QueryXiuZhenData()->Find(10, 3, 0));
    CSpiritLookInfo look{};
    // Old content in the output record must not survive: a hit overwrites it, and the miss at
    // level 4 further down empties the effect text.
    look.strEffect = "stale";
    EXPECT_TRUE(mgr->GetTable87()->GetSpiritLook(1, 2, 3, look));
    EXPECT_EQ(4001u, look.idLook);
    EXPECT_EQ("spirit_fx", look.strEffect);
    EXPECT_FALSE(mgr->GetTable87()->GetSpiritLook(1, 2, 4, look));
    EXPECT_EQ("", look.strEffect);
    EXPECT_TRUE(mgr->GetTable70()->Has(1000, 3));
    // Kinds are matched as exact pairs with the map; having 1 and 3 does not imply 2.
    EXPECT_FALSE(mgr->GetTable70()->Has(1000, 2));
    EXPECT_EQ(40, mgr->GetTable82()->GetLimit(5));
    EXPECT_EQ(80, mgr->GetTable82()->GetVipLimit(5));
    EXPECT_EQ(0, mgr->GetTable82()->GetVipLimit(6));
}

TEST_F(ClientDataTest, LuckSettingsMapValuesToLevelsAndPercents) {
    // The two lists run side by side. A level is a zero-based position in them: 3 gives level 1,
    // whose percent is 60. Values outside the thresholds stay within the list, so 0 gives level 0
    // and 99 gives level 2.
    folder.Write("data/clientdata/69.tsv", "Name\tThreshold\tPercent\nTimeLeave\t1;3;7\t30;60;100\n");
    folder.Reload();
    IClientDataTable69* settings = mgr->GetTable69();
    EXPECT_EQ(0, settings->GetLevel("TimeLeave", 0));
    EXPECT_EQ(1, settings->GetLevel("TimeLeave", 3));
    EXPECT_EQ(2, settings->GetLevel("TimeLeave", 99));
    // An unknown name gives -1, since 0 is a real level. GetPercent answers 0 for that -1, so the
    // result can be passed on unchecked.
    EXPECT_EQ(-1, settings->GetLevel("Other", 1));
    EXPECT_EQ(60, settings->GetPercent("TimeLeave", 1));
    EXPECT_EQ(0, settings->GetPercent("TimeLeave", 3));
    EXPECT_EQ(0, settings->GetPercent("TimeLeave", -1));
}

TEST_F(ClientDataTest, NoticesByIdAndByText) {
    // Notice 8 has no match text. Looking up empty text must still give 0, meaning no notice, and
    // not 8.
    folder.Write("data/clientdata/44.tsv", "Notice\tMatch\tPicture\n7\tThe gate opens\tGatePic\n8\t\tOther\n");
    folder.Reload();
    IClientDataTable44* notices = mgr->GetTable44();
    ASSERT_NE(nullptr, notices->Find(7));
    EXPECT_EQ("GatePic", notices->Find(7)->strPicture);
    EXPECT_EQ(7u, notices->FindByText("The gate opens"));
    EXPECT_EQ(0u, notices->FindByText("The gate closes"));
    EXPECT_EQ(0u, notices->FindByText(""));
    EXPECT_EQ(0u, notices->FindByText(nullptr));
}

TEST_F(ClientDataTest, PowerPicturesByLowestPowerReached) {
    // Rows in any order: the highest lowest power the value reaches wins.
    folder.Write("data/clientdata/46.tsv", "MinPower\tPicture\n5000\tPowerGold\n0\tPowerPlain\n1000\tPowerSilver\n");
    folder.Reload();
    IClientDataTable46* pictures = mgr->GetTable46();
    // Each bound belongs to its own row: 999 is still plain and 1000 is silver. A power of -1
    // reaches no row, not even the one at 0, and gets null.
    const struct {
        int power;
        const char* picture;
    } cases[] = {{-1, nullptr}, {0, "PowerPlain"}, {999, "PowerPlain"}, {1000, "PowerSilver"}, {4999, "PowerSilver"},
                 {5000, "PowerGold"}, {2000000000, "PowerGold"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.power);
        const char* name = pictures->GetName(c.power);
        if (!c.picture)
            EXPECT_EQ(nullptr, name);
        else
            EXPECT_STREQ(c.picture, name);
    }
}

TEST_F(ClientDataTest, LifeStagesByPercent) {
    // Both ends of a percent range count, so 50 falls in stage 2 and 100 in stage 1. Find takes no
    // percent and gives the first row of the type, here stage 1.
    folder.Write("data/clientdata/06.tsv",
                 "Type\tStage\tMinPercent\tMaxPercent\tLook\n900\t1\t51\t100\t0\n900\t2\t0\t50\t9001\n");
    folder.Reload();
    IClientDataTable06* stages = mgr->GetTable06();
    ASSERT_NE(nullptr, stages->Find(900));
    EXPECT_EQ(1, stages->Find(900)->nStage);
    ASSERT_NE(nullptr, stages->GetStage(900, 50));
    EXPECT_EQ(9001u, stages->GetStage(900, 50)->idLook);
    EXPECT_EQ(1, stages->GetStage(900, 100)->nStage);
    EXPECT_EQ(nullptr, stages->GetStage(900, 101));
    EXPECT_EQ(nullptr, stages->GetStage(901, 50));
}

TEST_F(ClientDataTest, BannedPatternsAreWideTexts) {
    // The file holds UTF-8 bytes, while the patterns come back as wide text, so the three bytes of
    // the first one become the single character U+574F.
    folder.Write("data/clientdata/52.tsv", std::string("Pattern\n") + u8"坏" + "\nGM\n");
    folder.Reload();
    const auto& patterns = mgr->GetTable52()->GetPatterns();
    ASSERT_EQ(2u, patterns.size());
    EXPECT_EQ(std::wstring(L"\u574F"), patterns[0]);
    EXPECT_EQ(std::wstring(L"GM"), patterns[1]);
}

TEST_F(ClientDataTest, TaskTableJoinsConditionsAndListsIds) {
    // The target columns are parallel lists joined by position. The first target is kind 1, index
    // 3, item 1050001, amount 4; the second is kind 2, item 7, amount 2, with no index given. The
    // second task leaves its cells blank and so has no targets.
    folder.Write("data/clientdata/task.tsv",
                 "Task\tType\tName\tMinLevel\tMaxLevel\tPreMode\tHasPre\tPreTask\tAcceptPath\tFinishPath\t"
                 "TargetKind\tTargetIndex\tTargetItem\tTargetAmount\tRepeatClass\tProfessionSort\n"
                 "1001\t12\tFirst steps\t1\t20\t1\t1\t900;901\t5001\t5002\t1;2\t3\t1050001;7\t4;2\t1\t3\n"
                 "1000\t1\tEarlier\t\t\t\t\t\t\t\t\t\t\t\t\t\n");
    folder.Write("data/clientdata/tasklist.tsv", "List\tKey\tTask\n3\t0\t1001;1000\n9\t77\t1000\n");
    folder.Write("data/clientdata/tasktype.tsv", "Type\tName\n12\tBeginner\n");
    folder.Reload();
    CTaskTable* tasks = mgr->QueryTaskData();
    ASSERT_EQ(2, tasks->GetAmount());
    EXPECT_EQ(1001u, tasks->GetRecord(0)->idTask) << "file order is table order";
    const CTaskInfo* task = tasks->Find(1001);
    ASSERT_NE(nullptr, task);
    EXPECT_EQ(12, task->usType);
    EXPECT_EQ("First steps", task->strName);
    EXPECT_EQ((std::vector<DWORD>{900, 901}), task->vecPreTask);
    EXPECT_EQ(5001u, task->idAcceptPath);
    EXPECT_EQ(3, task->ucProfessionSort);
    ASSERT_EQ(2, task->GetTargetAmount());
    const CTaskTarget first = task->GetTarget(0);
    EXPECT_EQ(1, first.sKind);
    EXPECT_EQ(3, first.usIndex);
    EXPECT_EQ(4, first.usAmount);
    const CTaskTarget second = task->GetTarget(1);
    EXPECT_EQ(2, second.sKind);
    EXPECT_EQ(0, second.usIndex) << "a shorter list reads 0";
    EXPECT_EQ(7u, second.idItemType);
    // A position past the last target gives a zeroed kind instead of failing.
    EXPECT_EQ(0, task->GetTarget(2).sKind);
    EXPECT_EQ(0, tasks->Find(1000)->GetTargetAmount());
    EXPECT_EQ(nullptr, tasks->Find(1002));

    // Without a second argument the row with key 0 answers. The ids keep the order of the cell,
    // 1001 before 1000, and are not sorted.
    EXPECT_EQ((std::vector<DWORD>{1001, 1000}), tasks->GetIdList(3));
    EXPECT_EQ((std::vector<DWORD>{1000}), tasks->GetIdList(9, 77));
    EXPECT_TRUE(tasks->GetIdList(9, 78).empty());
    EXPECT_TRUE(tasks->GetIdList(4).empty());
    EXPECT_STREQ("Beginner", tasks->GetTypeName(12));
    // Task 1000 has type 1, but no row names that type, so the answer is null.
    EXPECT_EQ(nullptr, tasks->GetTypeName(1));
}

TEST_F(ClientDataTest, TheCreatureWindowTablesAnswerClassesBubblesBookLinesNamesAndStarLevels) {
    folder.Reload();
    // With no rows loaded, the class reads 0, the bubble text is empty and never null here, and
    // the name is null, so callers must test each in its own way.
    EXPECT_EQ(0, mgr->GetTable11()->GetClass(1070013));
    EXPECT_STREQ("", mgr->GetTable12()->GetText(0));
    EXPECT_EQ(nullptr, mgr->GetTable36()->GetName(1001));
    folder.Write("data/clientdata/11.tsv", "Type\tClass\n1070013\t3\n");
    folder.Write("data/clientdata/12.tsv", "Key\tText\n0\tidle\n2\tstar\n");
    // The rows of category 1 are split by another category; they must still be gathered, in file
    // order.
    folder.Write("data/clientdata/34.tsv", "Category\tText\n1\tfirst\n2\tother\n1\tsecond\n");
    folder.Write("data/clientdata/36.tsv", "Key\tName\n1001\tTobin\n");
    folder.Write("data/clientdata/71.tsv", "Star\tLevel\n5\t2\n");
    folder.Reload();
    EXPECT_EQ(3, mgr->GetTable11()->GetClass(1070013));
    EXPECT_EQ(0, mgr->GetTable11()->GetClass(1070014));
    EXPECT_STREQ("star", mgr->GetTable12()->GetText(2));
    EXPECT_STREQ("", mgr->GetTable12()->GetText(1));
    // The stale entry checks that GetLines starts from an empty list. A category without rows must
    // also leave the list empty, not holding the previous answer.
    std::vector<const char*> lines{"stale"};
    ASSERT_EQ(2, mgr->GetTable34()->GetLines(1, lines));
    EXPECT_STREQ("first", lines[0]);
    EXPECT_STREQ("second", lines[1]);
    EXPECT_EQ(0, mgr->GetTable34()->GetLines(3, lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_STREQ("Tobin", mgr->GetTable36()->GetName(1001));
    EXPECT_EQ(2, mgr->GetTable71()->GetLevel(5));
    EXPECT_EQ(0, mgr->GetTable71()->GetLevel(6));
}

TEST_F(ClientDataTest, TheGuideLinesOfARowAndFlagComeInFileOrder) {
    // Row and flag select together. For row 6, flag 1 picks the first and last lines, skipping
    // both the other flag and the other row between them.
    folder.Write("data/clientdata/38.tsv", "Row\tFlag\tText\n6\t1\tfirst\n6\t2\tother flag\n0\t1\tother row\n"
                                           "6\t1\tsecond\n");
    folder.Reload();
    std::vector<std::string> lines{"stale"};
    ASSERT_TRUE(mgr->GetTable38()->GetLines(6, lines, 1));
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));
    ASSERT_TRUE(mgr->GetTable38()->GetLines(6, lines, 2));
    EXPECT_EQ(lines, (std::vector<std::string>{"other flag"}));
    // A miss returns false and also empties the list, so the lines of the call before do not
    // linger.
    EXPECT_FALSE(mgr->GetTable38()->GetLines(6, lines, 0));
    EXPECT_TRUE(lines.empty());
    // A negative row number is a plain miss.
    EXPECT_FALSE(mgr->GetTable38()->GetLines(-1, lines, 1));
}

}  // namespace
}  // namespace platform::data
